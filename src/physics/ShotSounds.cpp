/*
 * Turns shot events into sound effects. While enabled it listens to the shot controller and the
 * keeper, and three flags silence repeats. A launch clears all three, which arms the net and wall
 * sounds for the ball in flight and the whistle for the next turn.
 */
#include "physics/ShotSounds.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collision.h"
#include "physics/GoalKeeper.h"
#include "physics/Shoot.h"
#include "physics/SoundManager.h"

namespace freekick {
namespace {

void Play(SOUND_NAME name) {
  if (SoundManager::share) SoundManager::share->playSoundSFX(name);
}

}  // namespace

void ShotSounds::OnEnable() {
  Shoot::EventDidPrepareNewTurn.Add(this, &ShotSounds::NewTurn);
  Shoot::EventShoot.Add(this, &ShotSounds::Kick);
  Shoot::EventOnCollisionEnter.Add(this, &ShotSounds::BallHit);
  GoalKeeper::EventBallHitGK.Add(this, &ShotSounds::KeeperSave);
}

void ShotSounds::OnDisable() {
  // Mirrors OnEnable pair by pair, so disabling and enabling again does not leave a handler
  // attached twice.
  Shoot::EventDidPrepareNewTurn.Remove(this, &ShotSounds::NewTurn);
  Shoot::EventShoot.Remove(this, &ShotSounds::Kick);
  Shoot::EventOnCollisionEnter.Remove(this, &ShotSounds::BallHit);
  GoalKeeper::EventBallHitGK.Remove(this, &ShotSounds::KeeperSave);
}

void ShotSounds::NewTurn() {
  if (whistled_) return;
  whistled_ = true;
  Play(SOUND_NAME::Whistle);
}

void ShotSounds::Kick() {
  heardNet_ = false;
  heardWall_ = false;
  whistled_ = false;
  Play(SOUND_NAME::Shoot);
}

void ShotSounds::KeeperSave() {
  Play(SOUND_NAME::GoalKeeper_Catch);
}

void ShotSounds::BallHit(const engine::Collision& collision) {
  if (!collision.gameObject) return;
  const std::string& tag = collision.gameObject->tag();
  // Net and wall keep separate flags, so a ball that clips the wall and then reaches the net
  // sounds both.
  if (tag == "Net" && !heardNet_) {
    heardNet_ = true;
    Play(SOUND_NAME::Ball_Hit_Net);
  } else if (tag == "Wall" && !heardWall_) {
    heardWall_ = true;
    Play(SOUND_NAME::Ball_Hit_Player_Wall);
  }
}

}  // namespace freekick
