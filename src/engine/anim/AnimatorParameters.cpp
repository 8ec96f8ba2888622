/*
 * Keeps one animator's parameter values as doubles in a list searched by name, whatever their
 * declared type. Reset builds the list from a controller, and Set and Get then demand the exact
 * type. Holds compares the bare number without looking at the type, while UsesTrigger and
 * ConsumeTriggers pick out the triggers among a transition's conditions.
 */
#include "engine/anim/AnimatorParameters.h"

namespace engine {

void AnimatorParameters::Reset(const AnimatorController& controller) {
  std::vector<Parameter> next;
  next.reserve(controller.parameters.size());
  for (const auto& [name, type] : controller.parameters) {
    Parameter p{name, type, 0};
    // Find still searches the old list here, because parameters_ is replaced only after the loop.
    // Triggers restart at 0, so one left set cannot carry over into the new controller.
    const int old = Find(name);
    if (old >= 0 && parameters_[old].type == type && type != AnimatorParameterType::Trigger) {
      p.value = parameters_[old].value;
    }
    next.push_back(std::move(p));
  }
  parameters_ = std::move(next);
}

int AnimatorParameters::Find(std::string_view name) const {
  for (size_t i = 0; i < parameters_.size(); ++i) {
    if (parameters_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

bool AnimatorParameters::Set(std::string_view name, AnimatorParameterType type, double value) {
  const int i = Find(name);
  if (i < 0 || parameters_[i].type != type) return false;
  parameters_[i].value = value;
  return true;
}

double AnimatorParameters::Get(std::string_view name, AnimatorParameterType type) const {
  const int i = Find(name);
  return i >= 0 && parameters_[i].type == type ? parameters_[i].value : 0;
}

bool AnimatorParameters::Holds(const AnimatorCondition& c) const {
  const int i = Find(c.parameter);
  if (i < 0) return false;
  const double v = parameters_[i].value;
  switch (c.mode) {
    case AnimatorCondition::If:
      return v != 0;
    case AnimatorCondition::IfNot:
      return v == 0;
    case AnimatorCondition::Greater:
      return v > c.threshold;
    case AnimatorCondition::Less:
      return v < c.threshold;
    // The comparison is exact: an Int of 3 equals a threshold of 3.0f, and a Float set to 0.1f
    // equals 0.1f, since both widen to the same double.
    case AnimatorCondition::Equals:
      return v == c.threshold;
    case AnimatorCondition::NotEqual:
      return v != c.threshold;
  }
  return false;
}

bool AnimatorParameters::UsesTrigger(const AnimatorTransition& t) const {
  for (const AnimatorCondition& c : t.conditions) {
    const int i = Find(c.parameter);
    if (i >= 0 && parameters_[i].type == AnimatorParameterType::Trigger) return true;
  }
  return false;
}

void AnimatorParameters::ConsumeTriggers(const AnimatorTransition& t) {
  for (const AnimatorCondition& c : t.conditions) {
    const int i = Find(c.parameter);
    // The condition's mode is not looked at, so a trigger tested with IfNot is cleared as well.
    if (i >= 0 && parameters_[i].type == AnimatorParameterType::Trigger) parameters_[i].value = 0;
  }
}

}  // namespace engine
