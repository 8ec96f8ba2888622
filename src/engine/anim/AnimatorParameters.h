#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"

namespace engine {

// The values of one animator's parameters. Setters refuse names the controller does not declare and
// values of another type (they return false; the animator logs it).
class AnimatorParameters {
 public:
  // Takes the controller's parameter list; a parameter of the same name and type keeps its value.
  void Reset(const AnimatorController& controller);

  bool SetFloat(std::string_view name, float value) { return Set(name, AnimatorParameterType::Float, value); }
  bool SetInteger(std::string_view name, int value) { return Set(name, AnimatorParameterType::Int, value); }
  bool SetBool(std::string_view name, bool value) {
    return Set(name, AnimatorParameterType::Bool, value ? 1 : 0);
  }
  bool SetTrigger(std::string_view name, bool set) {
    return Set(name, AnimatorParameterType::Trigger, set ? 1 : 0);
  }

  // Unknown names and other types read as 0 / false.
  float GetFloat(std::string_view name) const {
    return static_cast<float>(Get(name, AnimatorParameterType::Float));
  }
  int GetInteger(std::string_view name) const {
    return static_cast<int>(Get(name, AnimatorParameterType::Int));
  }
  bool GetBool(std::string_view name) const { return Get(name, AnimatorParameterType::Bool) != 0; }
  bool IsTriggerSet(std::string_view name) const { return Get(name, AnimatorParameterType::Trigger) != 0; }
  bool Has(std::string_view name) const { return Find(name) >= 0; }

  // A condition on an unknown parameter never holds.
  bool Holds(const AnimatorCondition& condition) const;
  bool UsesTrigger(const AnimatorTransition& transition) const;
  // Clears the triggers a transition's conditions name: taking a transition uses them up.
  void ConsumeTriggers(const AnimatorTransition& transition);

 private:
  struct Parameter {
    std::string name;
    AnimatorParameterType type;
    double value = 0;
  };
  int Find(std::string_view name) const;
  bool Set(std::string_view name, AnimatorParameterType type, double value);
  double Get(std::string_view name, AnimatorParameterType type) const;

  std::vector<Parameter> parameters_;
};

}  // namespace engine
