/*
 * Breaks the box in a coroutine spread over several frame ends: the shards are scattered and
 * freed, then pushed outwards, then given gravity, and last the box is scheduled for removal.
 */
#include "play/CrystalBox.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

namespace freekick {

void CrystalBox::Explode() {
  StartCoroutine(Shatter());
}

engine::Routine CrystalBox::Shatter() {
  if (body_) body_->SetUseGravity(false);
  if (collider_) collider_->SetEnabled(false);
  for (engine::Rigidbody* shard : fragments) {
    shard->transform().SetLocalPosition({engine::Random::Range(-0.1f, 0.1f),
                                         engine::Random::Range(0.05f, 0.1f),
                                         engine::Random::Range(0.05f, 0.1f)});
    // Gravity stays off until the push has been applied, so the shards do not drop first.
    shard->SetUseGravity(false);
    // Kinematic bodies ignore forces, so the shards must be released before ApplyExplosion.
    shard->SetIsKinematic(false);
    // Shards rest inside the whole box without colliding, so they neither push it nor stop the ball.
    if (auto* collider = shard->GetComponent<engine::BoxCollider>()) collider->SetEnabled(true);
  }
  co_await engine::WaitForEndOfFrame();
  if (audio_) audio_->Play();
  ApplyExplosion(fragments);
  co_await engine::WaitForEndOfFrame();
  for (engine::Rigidbody* shard : fragments) shard->SetUseGravity(true);
  co_await engine::WaitForEndOfFrame();
  // Vanish only starts a delayed destroy, which leaves the shards time to fall.
  Vanish();
}

}  // namespace freekick
