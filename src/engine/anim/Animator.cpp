/*
 * Plays one controller state at a time and moves the object's parts to match. Update advances the
 * normalised time, fires the events passed, tries the transitions and poses last, so the pose
 * shown is that of the state the step ended in. EnterState starts a state: it takes the blend
 * snapshot, resets the timing and raises a generation number by which a running event loop notices
 * the switch. Track targets are looked up once per state and kept until Rebind.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {
// A frame that covers more loops than this (a huge time step) fires the events of the last ones only.
constexpr long kMaxLoopsPerUpdate = 64;

// The lower end is normally left out, so an event on a frame boundary fires once: 0.5 belongs to
// the step 0.4 to 0.5, not to 0.5 to 0.6. The first step after entry includes it, or an event at
// the start time would be missed.
bool InRange(double v, double from, double to, bool includeFrom) {
  return (includeFrom ? v >= from : v > from) && v <= to;
}
}  // namespace

void Animator::OnEnable() {
  world().System<AnimationSystem>().Add(*this);
}

void Animator::OnDisable() {
  if (auto* system = world().FindSystem<AnimationSystem>()) system->Remove(*this);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  // Setting the same controller again leaves the state, time and parameters running.
  if (controller == controller_) return;
  controller_ = std::move(controller);
  blendFrom_.clear();
  state_ = -1;
  if (!controller_) return;
  parameters_.Reset(*controller_);
  Rebind();
  EnterState(controller_->defaultStateIndex(), 0, 0);
}

void Animator::Rebind() {
  // Bindings are indexed by state, so they must be reset before a state of a new controller is
  // entered. A part added after its state was bound stays unfound until this runs.
  const size_t count = controller_ ? controller_->states.size() : 0;
  bindings_.assign(count, {});
  bound_.assign(count, false);
}

void Animator::WarnParameter(std::string_view name) {
  // Each name is logged once, so a parameter set every frame does not flood the log.
  if (std::find(warned_.begin(), warned_.end(), name) != warned_.end()) return;
  warned_.emplace_back(name);
  Log::Warningf("Animator on \"{}\": no parameter \"{}\" of that type", gameObject().name(), name);
}

void Animator::SetTrigger(std::string_view name) {
  if (!parameters_.SetTrigger(name, true)) WarnParameter(name);
}
void Animator::ResetTrigger(std::string_view name) {
  if (!parameters_.SetTrigger(name, false)) WarnParameter(name);
}
void Animator::SetFloat(std::string_view name, float value) {
  if (!parameters_.SetFloat(name, value)) WarnParameter(name);
}
void Animator::SetInteger(std::string_view name, int value) {
  if (!parameters_.SetInteger(name, value)) WarnParameter(name);
}
void Animator::SetBool(std::string_view name, bool value) {
  if (!parameters_.SetBool(name, value)) WarnParameter(name);
}

bool Animator::HasState(std::string_view state) const {
  return controller_ && controller_->FindState(state) >= 0;
}

void Animator::Play(std::string_view state, float normalizedTime) {
  CrossFade(state, 0, normalizedTime);
}

void Animator::CrossFade(std::string_view state, float seconds, float normalizedTime) {
  const int index = controller_ ? controller_->FindState(state) : -1;
  if (index < 0) {
    Log::Warningf("Animator on \"{}\": no state \"{}\"", gameObject().name(), state);
    return;
  }
  // A negative start becomes 0; a start above 1 is kept and, in a looping state, means a later
  // pass.
  EnterState(index, std::max(0.0f, normalizedTime), seconds);
}

const AnimatorState* Animator::currentState() const {
  return controller_ && state_ >= 0 ? &controller_->states[state_] : nullptr;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
  const AnimatorState* s = currentState();
  if (!s) return {};
  // A length of 2 at speed -4 gives 0.5. The animator's own speed is not counted, and a state
  // speed of 0 gives the plain length instead of a division by zero.
  const float length = s->speed != 0 ? s->length / std::fabs(s->speed) : s->length;
  return {s->name, length, static_cast<float>(time_), s->loop};
}

void Animator::EnterState(int index, double normalizedTime, float blendSeconds) {
  blendFrom_.clear();
  // Captures the parts as they stand now, perhaps halfway through another blend, so an interrupted
  // blend goes on from what is shown.
  if (blendSeconds > 0) TakeSnapshot(index);
  state_ = index;
  time_ = normalizedTime;
  entryPending_ = true;
  blendSeconds_ = blendSeconds;
  blendElapsed_ = 0;
  ++generation_;
}

void Animator::Update(float dt) {
  if (!currentState()) return;
  // An event may swap the controller; this keeps the state being read alive until the update ends.
  const std::shared_ptr<const AnimatorController> hold = controller_;
  const AnimatorState& state = *currentState();
  // Normalised time per second: length 2 with both speeds 1 gives 0.5, so a dt of 0.1 adds 0.05. A
  // length of 0 stops the time.
  const double rate = state.length > 0 ? static_cast<double>(speed_) * state.speed / state.length : 0.0;
  const double from = time_;
  const double to = std::max(0.0, from + dt * rate);
  time_ = to;
  const bool includeFrom = entryPending_;
  // Events fire on forward steps only. A still or backward step leaves the entry pending, so the
  // start is included in the first forward step.
  const bool forward = to > from;
  if (forward) entryPending_ = false;

  // On false an event destroyed the animator or entered another state. The times from and to
  // belong to the state left, so no transition is tried with them; the new state is only posed.
  if (forward && !FireEvents(state, from, to, includeFrom)) {
    if (!isDestroyed()) ApplyPose();
    return;
  }
  // A transition just taken keeps its blend time at 0, so this frame still shows the snapshot
  // pose.
  if (!TryTransitions(from, to, includeFrom && forward)) blendElapsed_ += dt * std::fabs(speed_);
  ApplyPose();
}

bool Animator::FireEvents(const AnimatorState& state, double from, double to, bool includeFrom) {
  if (state.events.empty()) return true;
  const std::uint64_t generation = generation_;
  // Starting one pass early catches an event at 1.0 of the pass before: with from = 2.0 included,
  // pass 1 places it at exactly 2.0.
  long first = state.loop ? std::max(0L, static_cast<long>(std::floor(from)) - 1) : 0;
  const long last = state.loop ? static_cast<long>(std::floor(to)) : 0;
  first = std::max(first, last - kMaxLoopsPerUpdate);
  std::vector<const AnimationEvent*> due;
  for (long loop = first; loop <= last; ++loop) {
    due.clear();
    for (const AnimationEvent& e : state.events) {
      if (InRange(loop + static_cast<double>(e.normalizedTime), from, to, includeFrom)) due.push_back(&e);
    }
    // Passes run in order and events are sorted within each, so they fire in time order; events at
    // equal times keep their listed order.
    std::stable_sort(due.begin(), due.end(), [](const AnimationEvent* a, const AnimationEvent* b) {
      return a->normalizedTime < b->normalizedTime;
    });
    for (const AnimationEvent* e : due) {
      const std::string operation = e->operation;  // the event may replace the controller that holds it
      if (!gameObject().SendMessage(operation)) {
        Log::Warningf("Animation event \"{}\" has no receiver on \"{}\"", operation, gameObject().name());
      }
      // Checked after each event, because the remaining ones belong to a state that may have been
      // left.
      if (isDestroyed() || generation_ != generation) return false;
    }
  }
  return true;
}

bool Animator::ExitTimeReached(const AnimatorState& state, const AnimatorTransition& t, double from,
                               double to, bool includeFrom) const {
  if (!t.hasExitTime) return true;
  // Time runs on past 1 without a loop, so this stays true and a condition met later can still
  // leave the state.
  if (!state.loop) return to >= t.exitTime;
  // Looping: the exit time of any pass counts when this update passed it.
  const double e = t.exitTime;
  // Needed for exit times above 1: with e = 2.5 a step from 0.4 to 0.6 would pass the floor test
  // below, far too early.
  if (to < e) return false;
  if (includeFrom && std::floor(from - e) == from - e) return true;
  // True when the step crosses e in some pass: with e = 0.75, going from 1.7 to 1.8 takes the
  // floor from 0 to 1.
  return std::floor(to - e) > std::floor(from - e);
}

bool Animator::TransitionHolds(const AnimatorTransition& t, double from, double to, bool includeFrom) const {
  if (t.hasExitTime && !ExitTimeReached(*currentState(), t, from, to, includeFrom)) return false;
  for (const AnimatorCondition& c : t.conditions) {
    if (!parameters_.Holds(c)) return false;
  }
  return true;
}

bool Animator::TryTransitions(double from, double to, bool includeFrom) {
  const AnimatorController& c = *controller_;
  const std::string& current = c.states[state_].name;
  // Transitions from any state are tried first and so win over those from the current state;
  // within a pass the first match in list order wins.
  for (int pass = 0; pass < 2; ++pass) {
    const bool fromAny = pass == 0;
    for (const AnimatorTransition& t : c.transitions) {
      const bool any = t.from.empty() || t.from == "Any";
      if (any != fromAny || (!any && t.from != current)) continue;
      // Without conditions a transition from any state would fire every frame.
      if (any && t.conditions.empty()) continue;
      // A transition from any state re-enters the current one only when a trigger asks for it.
      if (any && t.to == current && !parameters_.UsesTrigger(t)) continue;
      if (!TransitionHolds(t, from, to, includeFrom)) continue;
      const int target = c.FindState(t.to);
      if (target < 0) {
        Log::Warningf("Animator on \"{}\": transition to unknown state \"{}\"", gameObject().name(), t.to);
        continue;
      }
      // Reached only by the transition taken, so one that was checked and rejected uses up no
      // trigger.
      parameters_.ConsumeTriggers(t);
      EnterState(target, 0, t.duration);
      return true;
    }
  }
  return false;
}

Animator::Binding Animator::Bind(const std::string& path, const std::string& clipName) {
  Transform* t = path.empty() ? &transform() : transform().Find(path);
  if (!t) {
    Log::Warningf("Animator on \"{}\": clip \"{}\" moves \"{}\", which is not there", gameObject().name(),
                  clipName, path);
    // The empty binding keeps the track's place, since ApplyPose pairs tracks and bindings by
    // index.
    return {};
  }
  return {t, t->gameObject().lifeToken()};
}

const std::vector<Animator::Binding>& Animator::BindingsFor(int index) {
  if (!bound_[index]) {
    // Marked even when a part is missing or there is no clip, so the lookups and their warnings
    // are not repeated every frame.
    bound_[index] = true;
    if (const auto& clip = controller_->states[index].clip) {
      for (const KeyframeTrack& track : clip->tracks)
        bindings_[index].push_back(Bind(track.path, clip->name));
    }
  }
  return bindings_[index];
}

void Animator::TakeSnapshot(int index) {
  const auto& clip = controller_->states[index].clip;
  if (!clip) return;
  // A copy, because the posed parts added below must not enter the kept list, which has to match
  // the tracks one to one.
  std::vector<Binding> parts = BindingsFor(index);
  for (const std::string& path : clip->posedParts) parts.push_back(Bind(path, clip->name));
  for (const Binding& b : parts) {
    if (!b.valid()) continue;
    // A part with both a position and a rotation track is listed twice; a second snapshot would
    // apply the blend twice.
    const bool seen = std::any_of(blendFrom_.begin(), blendFrom_.end(),
                                  [&](const Snapshot& s) { return s.part.transform == b.transform; });
    if (seen) continue;
    const Transform& t = *b.transform;
    blendFrom_.push_back({b, t.localPosition(), t.localRotation(), t.localScale()});
  }
}

void Animator::ApplyPose() {
  const AnimatorState* state = currentState();
  if (!state || !state->clip) return;
  const AnimationClip& clip = *state->clip;
  // A loop samples the fraction, so 2.25 becomes 0.25; other states hold their end pose from 1 on.
  const double wrapped = state->loop ? time_ - std::floor(time_) : std::min(time_, 1.0);
  const float t = static_cast<float>(wrapped);
  const std::vector<Binding>& parts = BindingsFor(state_);
  for (size_t i = 0; i < clip.tracks.size(); ++i) {
    if (!parts[i].valid()) continue;
    const KeyframeTrack& track = clip.tracks[i];
    const Vector3 v = track.Sample(t);
    Transform& target = *parts[i].transform;
    switch (track.property) {
      case AnimatedProperty::Position:
        target.SetLocalPosition(v);
        break;
      case AnimatedProperty::Rotation:
        target.SetLocalRotation(QuatFromEuler(v));
        break;
      case AnimatedProperty::Scale:
        target.SetLocalScale(v);
        break;
    }
  }
  if (clip.pose) clip.pose(transform(), t, parameters_);
  // Runs last, because it mixes the finished clip pose now in the transforms with the snapshot.
  ApplyBlend();
}

void Animator::ApplyBlend() {
  if (blendFrom_.empty()) return;
  if (blendElapsed_ >= blendSeconds_) {
    blendFrom_.clear();
    return;
  }
  // The clip's share of the mix: 0.1 into a blend of 0.4 gives 0.25, a quarter of the way from the
  // snapshot to the clip's pose.
  const float w = blendElapsed_ / blendSeconds_;
  for (const Snapshot& s : blendFrom_) {
    if (!s.part.valid()) continue;
    Transform& t = *s.part.transform;
    t.SetLocalPosition(s.position + (t.localPosition() - s.position) * w);
    t.SetLocalRotation(glm::slerp(s.rotation, t.localRotation(), w));
    t.SetLocalScale(s.scale + (t.localScale() - s.scale) * w);
  }
}

}  // namespace engine
