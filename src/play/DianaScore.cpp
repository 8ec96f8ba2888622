/*
 * Adds points for each contact with a ball, plays the sound and spawns the effect. OnHitDiana is
 * raised last, so its listeners already see the new score.
 */
#include "play/DianaScore.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics/Collision.h"
#include "play/GameManager.h"

namespace freekick {

void DianaScore::Awake() {
  aus = GetComponent<engine::AudioSource>();
}

void DianaScore::OnCollisionEnter(const engine::Collision& collision) {
  // Any tag that contains "Ball" counts, unlike the exact match in Box.
  if (!collision.gameObject || collision.gameObject->tag().find("Ball") == std::string::npos) return;
  GameManager::SetCurrentScore(GameManager::currentScore() + score);
  if (aus) aus->Play();
  if (fxPrefab) {
    engine::GameObject& fx =
        engine::Instantiate(fxPrefab, transform().position(), glm::identity<engine::Quaternion>());
    fx.transform().SetLocalScale(engine::Vec3::one);
  }
  OnHitDiana.Raise();
}

}  // namespace freekick
