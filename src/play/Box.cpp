/*
 * Gives box kinds their shared parts: it caches the components beside it, turns contact with the
 * ball into a call to Struck, and offers Break and Vanish for subclasses to combine.
 */
#include "play/Box.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "play/BoxContent.h"

namespace freekick {

void Box::Awake() {
  body_ = GetComponent<engine::Rigidbody>();
  collider_ = GetComponent<engine::BoxCollider>();
  audio_ = GetComponent<engine::AudioSource>();
  renderer_ = GetComponent<engine::MeshRenderer>();
}

// BoxContent keeps raw pointers and SetFrozen uses them unchecked, so the body must leave the list
// before it goes.
void Box::OnDestroy() {
  engine::Transform* parent = transform().parent();
  if (!parent || !body_) return;
  if (auto* content = parent->gameObject().GetComponent<BoxContent>()) {
    std::erase(content->boxes, body_);
  }
}

void Box::OnCollisionEnter(const engine::Collision& collision) {
  if (collision.gameObject && collision.gameObject->tag() == "Ball") Struck();
}

void Box::Break() {
  if (body_) body_->SetIsKinematic(true);
  if (collider_) collider_->SetEnabled(false);
  if (audio_) audio_->Play();
  // Only the renderer goes off; the object stays alive so that the sound can play.
  if (renderer_) renderer_->SetEnabled(false);
}

void Box::Vanish() {
  engine::Destroy(&gameObject(), kVanishDelay);
}

}  // namespace freekick
