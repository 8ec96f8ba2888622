#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct AnimationClip;

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

// Calls the named operation on the animator's object (every behaviour there that has it) when the
// state's normalised time passes `normalizedTime`.
struct AnimationEvent {
  float normalizedTime = 0;
  std::string operation;
};

struct AnimatorCondition {
  enum Mode { If, IfNot, Greater, Less, Equals, NotEqual };
  std::string parameter;
  Mode mode = If;
  float threshold = 0;
};

// `from` empty or "Any" leaves any state. All conditions must hold, and with `hasExitTime` the state's
// normalised time must also have reached `exitTime`. `duration` is a cross-fade in seconds.
struct AnimatorTransition {
  std::string from;
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;
  float duration = 0;
};

// `length` is in seconds at speed 1; a state without a clip still runs its time and its events.
struct AnimatorState {
  std::string name;
  std::shared_ptr<AnimationClip> clip;
  float length = 1;
  bool loop = false;
  float speed = 1;
  std::vector<AnimationEvent> events;
};

// Authored state machine data, shared by every animator that uses it.
struct AnimatorController {
  std::vector<std::pair<std::string, AnimatorParameterType>> parameters;
  std::vector<AnimatorState> states;
  std::string defaultState;  // empty: the first state
  std::vector<AnimatorTransition> transitions;

  // Index of the named state, or -1.
  int FindState(std::string_view name) const;
  int defaultStateIndex() const;
};

// `normalizedTime` is not wrapped: its integer part counts the loops played (and a finished
// non-looping state reads 1 or more). `length` is the state's duration in seconds at its own speed.
struct AnimatorStateInfo {
  std::string name;
  float length = 0;
  float normalizedTime = 0;
  bool loop = false;
  bool IsName(std::string_view stateName) const { return name == stateName; }
};

}  // namespace engine
