#pragma once

#include "engine/core/Behaviour.h"

namespace engine {
class AudioSource;
class BoxCollider;
class MeshRenderer;
class Rigidbody;
struct Collision;
}  // namespace engine

namespace freekick {

// A box of a box group (a child of the group's root), with a rigid body, a box collider, an audio source
// and a mesh renderer. Each kind reacts to the ball's contact in its own way.
class Box : public engine::Behaviour {
 public:
  static constexpr float kVanishDelay = 2.5f;

  void Awake() override;
  void OnDestroy() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 protected:
  // The ball struck the box.
  virtual void Struck() {}
  // Stops the box where it is, takes its collider away, sounds it and hides it.
  void Break();
  // Leaves the scene once the break has played.
  void Vanish();

  engine::Rigidbody* body_ = nullptr;
  engine::BoxCollider* collider_ = nullptr;
  engine::AudioSource* audio_ = nullptr;
  engine::MeshRenderer* renderer_ = nullptr;
};

}  // namespace freekick
