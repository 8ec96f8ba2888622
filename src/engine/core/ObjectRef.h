#pragma once

#include "engine/core/Object.h"

namespace engine {

// What a callback captures instead of a raw pointer to an object it does not own: get() is null
// once the object is destroyed, so a late call can tell its target is gone.
//   button.onClick.Add(&owner, [panel = ObjectRef(panel)] { if (auto* p = panel.get()) p->Show(); });
template <class T>
class ObjectRef {
 public:
  ObjectRef() = default;
  explicit ObjectRef(T* object)
      : object_(object), life_(object ? object->lifeToken() : Object::LifeToken{}) {}
  explicit ObjectRef(T& object) : ObjectRef(&object) {}

  T* get() const { return life_.expired() ? nullptr : object_; }
  explicit operator bool() const { return get() != nullptr; }

 private:
  T* object_ = nullptr;
  Object::LifeToken life_;
};

}  // namespace engine
