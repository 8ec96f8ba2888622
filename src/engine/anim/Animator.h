#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorParameters.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

// Plays a controller's states on this object and its named children. The animation system updates
// every live animator once a frame on game time, after the delayed calls.
//
// Each update: the state's time advances by frame time x animator speed x state speed / length; the
// events whose normalised time was passed fire once per pass, in time order (a looping state passes
// each of them once per loop, also when one frame covers several); then the first transition that
// holds is taken (transitions from any state are tried first); then the pose is applied. Speed 0
// holds the pose and fires nothing, but a transition on conditions alone can still be taken.
class Animator : public Component {
 public:
  using Component::Update;

  void SetController(std::shared_ptr<const AnimatorController> controller);
  std::shared_ptr<const AnimatorController> controller() const { return controller_; }

  // A trigger stays set until a transition uses it or it is reset.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const { return parameters_.GetFloat(name); }
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const { return parameters_.GetInteger(name); }
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const { return parameters_.GetBool(name); }
  const AnimatorParameters& parameters() const { return parameters_; }

  float speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }

  // Enters the state at once at the given normalised time (an unknown name is logged and ignored).
  void Play(std::string_view state, float normalizedTime = 0);
  // Enters the state and blends the parts from their current pose over `seconds`.
  void CrossFade(std::string_view state, float seconds, float normalizedTime = 0);
  bool HasState(std::string_view state) const;
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;

  // Finds the animated parts again by their paths (after parts were added or replaced).
  void Rebind();

  // Called by the animation system; public for tests.
  void Update(float dt);

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Binding {
    Transform* transform = nullptr;
    Object::LifeToken life;
    bool valid() const { return transform && !life.expired(); }
  };
  struct Snapshot {
    Binding part;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
  };

  const AnimatorState* currentState() const;
  void EnterState(int index, double normalizedTime, float blendSeconds);
  bool FireEvents(const AnimatorState& state, double from, double to, bool includeFrom);
  bool ExitTimeReached(const AnimatorState& state, const AnimatorTransition& t, double from, double to,
                       bool includeFrom) const;
  bool TryTransitions(double from, double to, bool includeFrom);
  bool TransitionHolds(const AnimatorTransition& t, double from, double to, bool includeFrom) const;
  const std::vector<Binding>& BindingsFor(int stateIndex);
  Binding Bind(const std::string& path, const std::string& clipName);
  void TakeSnapshot(int stateIndex);
  void ApplyPose();
  void ApplyBlend();
  void WarnParameter(std::string_view name);

  std::shared_ptr<const AnimatorController> controller_;
  AnimatorParameters parameters_;
  int state_ = -1;
  double time_ = 0;
  bool entryPending_ = false;  // the entry time itself still counts for events and exit times
  float speed_ = 1;
  std::uint64_t generation_ = 0;  // bumped on every state change, so events can tell they were overtaken
  std::vector<std::vector<Binding>> bindings_;
  std::vector<bool> bound_;
  std::vector<Snapshot> blendFrom_;
  float blendSeconds_ = 0;
  float blendElapsed_ = 0;
  std::vector<std::string> warned_;
};

}  // namespace engine
