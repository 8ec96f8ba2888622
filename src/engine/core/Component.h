#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class World;
class Collider;
struct Collision;

// A part of a game object with the engine's lifecycle:
// Awake once (the first time its object is active in hierarchy), OnEnable each time it becomes live
// (enabled and active in hierarchy), Start once before its first Update, Update/FixedUpdate/LateUpdate
// while live, OnDisable each time it stops being live (also on destruction), OnDestroy once when
// destroyed if it woke.
class Component : public Object {
 public:
  // The per-frame hooks; the world visits a component only for those its class overrides.
  enum Hook : std::uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4, kOnGUI = 8 };

  Component() = default;
  ~Component() override = default;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  World& world() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  // Enabled and its object active in hierarchy: the callbacks run.
  bool isActiveAndEnabled() const { return live_; }
  bool isDestroyed() const { return destroyed_; }

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  // Lifecycle and messages. Public so engine systems (physics, UI) can deliver them.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnGUI() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnApplicationPause(bool) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class GameObject;
  friend class World;

  GameObject* gameObject_ = nullptr;
  // Creation order in its world; Start runs in this order.
  std::uint64_t sequence_ = 0;
  std::uint8_t hooks_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;
  bool started_ = false;
  bool destroyed_ = false;
  bool pendingRefresh_ = false;
};

}  // namespace engine
