/*
 * Plays one of two crowd clips each time a shot is reported, through the audio source on its own
 * object. It listens only while enabled, and the last score seen carries over from report to
 * report.
 */
#include "play/AudienceAudio.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "physics/GoalDetermine.h"
#include "play/GameManager.h"

namespace freekick {

void AudienceAudio::Awake() {
  aus = GetComponent<engine::AudioSource>();
}

void AudienceAudio::OnEnable() {
  GoalDetermine::EventFinishShoot.Add(this, &AudienceAudio::Goal);
}

void AudienceAudio::OnDisable() {
  GoalDetermine::EventFinishShoot.Remove(this, &AudienceAudio::Goal);
}

void AudienceAudio::Goal(bool isGoal, Area) {
  const int score = GameManager::currentScore();
  // Points without a goal still cheer: with lastScore 100 and a current score of 200, isGoal false
  // picks clipGood.
  PlaySound(isGoal || lastScore < score ? clipGood : clipEvil);
  lastScore = score;
}

void AudienceAudio::PlaySound(std::shared_ptr<engine::AudioClip> clip) {
  if (!aus) return;
  aus->SetClip(std::move(clip));
  aus->Play();
}

}  // namespace freekick
