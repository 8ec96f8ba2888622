/*
 * Builds tweens and hands them to the animation system, keeping only a weak handle to each. The
 * factories reduce every kind of tween to two closures, one that captures the start value and one
 * that applies eased progress, and Start wraps them in a TweenState linked to its owner. The
 * chained setters then write straight into that shared state, and become no-ops once it is gone.
 */
#include "engine/anim/Tween.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/TweenState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {
template <class T>
T LerpUnclamped(const T& a, const T& b, float t) {
  // Progress may leave [0, 1]: from 0 to 10, an overshooting ease that yields 1.1 gives 11.
  return a + (b - a) * t;
}
}  // namespace

Tween Tween::Start(Transform* target, const Object* owner, float seconds, std::function<void()> capture,
                   std::function<void(float)> apply) {
  // A transform tween runs in its target's own world; a value tween has no target and takes the
  // current one.
  World* world = target ? &target->gameObject().world() : World::Current();
  if (!world) {
    Log::Warning("Tween not started: there is no world");
    return {};
  }
  auto state = std::make_shared<TweenState>(seconds, std::move(capture), std::move(apply));
  if (target) {
    state->target = &target->gameObject();
    state->Link(target->gameObject());
  }
  if (owner) state->Link(*owner);
  // Recorded before AddTween so that the system can tell which frame the tween was made in.
  state->bornFrame = world->clock().frameCount;
  world->System<AnimationSystem>().AddTween(state);
  return Tween(state);
}

namespace {
using Getter = Vector3 (Transform::*)() const;
using Setter = void (Transform::*)(const Vector3&);
}  // namespace

Tween Tween::VectorTween(Transform& transform, Vector3 to, float seconds, Getter get, Setter set) {
  // The start value lives on the heap because both closures need it: the first writes it when the
  // tween begins, the second reads it on every step.
  auto from = std::make_shared<Vector3>();
  // The raw pointer relies on the link Start makes to the game object: TweenState checks its links
  // before it calls either closure.
  Transform* t = &transform;
  return Start(
      t, nullptr, seconds, [t, from, get] { *from = (t->*get)(); },
      [t, from, to, set](float e) { (t->*set)(LerpUnclamped(*from, to, e)); });
}

Tween Tween::Move(Transform& transform, Vector3 to, float seconds) {
  return VectorTween(transform, to, seconds, &Transform::position, &Transform::SetPosition);
}

Tween Tween::MoveLocal(Transform& transform, Vector3 to, float seconds) {
  return VectorTween(transform, to, seconds, &Transform::localPosition, &Transform::SetLocalPosition);
}

Tween Tween::Scale(Transform& transform, Vector3 to, float seconds) {
  return VectorTween(transform, to, seconds, &Transform::localScale, &Transform::SetLocalScale);
}

Tween Tween::Float(const Object& owner, float from, float to, float seconds,
                   std::function<void(float)> apply) {
  // The start value is already given, so the capture closure stays empty and TweenState skips it.
  return Start(nullptr, &owner, seconds, {}, [from, to, apply = std::move(apply)](float e) {
    if (apply) apply(LerpUnclamped(from, to, e));
  });
}

Tween Tween::Color(const Object& owner, engine::Color from, engine::Color to, float seconds,
                   std::function<void(engine::Color)> apply) {
  return Start(nullptr, &owner, seconds, {}, [from, to, apply = std::move(apply)](float e) {
    if (!apply) return;
    apply(engine::Color(LerpUnclamped(from.r, to.r, e), LerpUnclamped(from.g, to.g, e),
                        LerpUnclamped(from.b, to.b, e), LerpUnclamped(from.a, to.a, e)));
  });
}

Tween& Tween::SetDelay(float seconds) {
  // This is the time still to wait, which Advance counts down, so setting it on a running tween
  // holds the tween for that long.
  if (auto s = state_.lock()) s->delay = seconds;
  return *this;
}

Tween& Tween::SetEase(Ease ease) {
  if (auto s = state_.lock()) s->ease = ease;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (auto s = state_.lock()) s->onComplete = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  if (auto s = state_.lock()) s->onUpdate = std::move(callback);
  return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
  if (auto s = state_.lock()) s->ignoreTimeScale = ignore;
  return *this;
}

Tween& Tween::SetLoops(int loops, bool yoyo) {
  if (auto s = state_.lock()) {
    // Every negative count becomes -1, which Advance never decrements, so the tween repeats
    // without end.
    s->loops = loops < 0 ? -1 : loops;
    s->yoyo = yoyo;
  }
  return *this;
}

Tween& Tween::SetLink(const Object& object) {
  if (auto s = state_.lock()) s->Link(object);
  return *this;
}

void Tween::Kill(bool complete) {
  // The locked pointer keeps the state alive through Finish, even if a callback makes the system
  // drop it.
  if (auto s = state_.lock()) s->Finish(complete);
}

bool Tween::isActive() const {
  auto s = state_.lock();
  // Links are tested too, since a destroyed object marks the tween finished only at its next
  // Advance.
  return s && !s->finished() && !s->linkBroken();
}

void Tween::KillAll(Transform& transform) {
  // A world without an animation system has no tweens to stop, so the system is looked up rather
  // than created.
  if (auto* system = transform.gameObject().world().FindSystem<AnimationSystem>()) {
    system->KillTweens(&transform.gameObject());
  }
}

}  // namespace engine
