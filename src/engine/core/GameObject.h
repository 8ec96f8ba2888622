#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class World;

// Whether T (or a class between it and Component) overrides a hook. A hook it cannot name (declared
// private) counts as overridden.
#define ENGINE_INHERITS_HOOK(T, name) \
  requires { requires std::is_same_v<decltype(&T::name), void (Component::*)()>; }
template <class T>
constexpr std::uint8_t HooksOf() {
  std::uint8_t hooks = 0;
  if constexpr (!ENGINE_INHERITS_HOOK(T, FixedUpdate)) hooks |= Component::kFixedUpdate;
  if constexpr (!ENGINE_INHERITS_HOOK(T, Update)) hooks |= Component::kUpdate;
  if constexpr (!ENGINE_INHERITS_HOOK(T, LateUpdate)) hooks |= Component::kLateUpdate;
  if constexpr (!ENGINE_INHERITS_HOOK(T, OnGUI)) hooks |= Component::kOnGUI;
  return hooks;
}
#undef ENGINE_INHERITS_HOOK

// A named node of the scene: tag, layer, own active flag, one transform and its components.
// Created through World::CreateGameObject; owned by the world.
class GameObject : public Object {
 public:
  GameObject(World& world, std::string name);
  ~GameObject() override;

  World& world() const { return *world_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  // Active and every parent active.
  bool activeInHierarchy() const;
  void SetActive(bool active);
  bool isDestroyed() const { return destroyed_; }
  bool keptAcrossScenes() const { return kept_; }

  // Adds a component; outside a build scope it wakes at once if the object is active.
  template <class T, class... A>
  T& AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto owned = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *owned;
    Attach(std::move(owned), HooksOf<T>());
    return ref;
  }

  // The first live component of type T. Answers are remembered per object (misses too) until a
  // component is added or destroyed, so hot paths pay for the cast once, not every frame.
  template <class T>
  T* GetComponent() const {
    const void* key = TypeKey<T>();
    for (const TypedLookup& known : typedLookups_) {
      if (known.type == key) return static_cast<T*>(known.found);
    }
    T* found = nullptr;
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroyed()) {
        found = t;
        break;
      }
    }
    typedLookups_.push_back({key, const_cast<void*>(static_cast<const void*>(found))});
    return found;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroyed()) out.push_back(t);
    }
    return out;
  }
  // This object first, then its children depth-first; inactive objects only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const Transform* child : transform_.children()) {
      if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent()) {
      if (T* c = t->gameObject().GetComponent<T>()) return c;
    }
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls the named operation on every behaviour of this object that has it.
  bool SendMessage(std::string_view operation);

 private:
  friend class World;
  friend class Transform;

  struct TypedLookup {
    const void* type;
    void* found;
  };
  // One address per type, without comparing type names.
  template <class T>
  static const void* TypeKey() {
    static const char key = 0;
    return &key;
  }
  void ForgetTypedLookups() { typedLookups_.clear(); }

  void Attach(std::unique_ptr<Component> component, std::uint8_t hooks);
  void OnHierarchyChanged(bool wasActiveInHierarchy);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (const Transform* child : transform_.children()) child->gameObject().CollectInChildren(out, includeInactive);
  }

  World* world_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool destroyed_ = false;
  bool kept_ = false;
  bool staged_ = false;  // made by a staged build not yet switched to
  size_t registryIndex_ = 0;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  mutable std::vector<TypedLookup> typedLookups_;
};

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return gameObject_->GetComponentInParent<T>();
}

}  // namespace engine
