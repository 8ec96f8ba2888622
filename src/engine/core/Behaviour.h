#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {

// A scripted component: routines, delayed calls by name and the operation table. The table maps
// names to member operations; delayed calls, animation events and authored button bindings all
// call operations through it.
class Behaviour : public Component {
 public:
  using Operation = std::function<void()>;

  ~Behaviour() override;

  Coroutine StartCoroutine(Routine routine);
  void StopCoroutine(Coroutine routine);
  void StopAllCoroutines();

  void Invoke(std::string_view operation, float delaySeconds);
  void InvokeRepeating(std::string_view operation, float delaySeconds, float repeatRate);
  void CancelInvoke(std::string_view operation);
  void CancelInvoke();
  bool IsInvoking(std::string_view operation) const;
  bool IsInvoking() const;

  void RegisterOperation(std::string name, Operation op) { operations_[std::move(name)] = std::move(op); }
  template <class T>
  void RegisterOperation(std::string name, void (T::*member)()) {
    T* self = static_cast<T*>(this);
    operations_[std::move(name)] = [self, member] { (self->*member)(); };
  }
  bool HasOperation(std::string_view name) const;
  // Runs the named operation; logs and returns false when there is none.
  bool CallOperation(std::string_view name);

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, Operation, Hash, std::equal_to<>> operations_;
};

}  // namespace engine
