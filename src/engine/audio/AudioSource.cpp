/*
 * Turns play requests on a component into voices of the world's AudioSystem and judges from the
 * world's real-time clock, not from the backend, whether each still sounds. StartVoice makes both
 * the single main voice, which Play replaces, and the one-shots that overlap it. Volume and mute
 * changes are passed on to voices already started, and disabling the source stops them.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

AudioSystem* AudioSource::system() const {
  return world().FindSystem<AudioSystem>();
}

// A paused voice is measured up to its pause: started at 10 and paused at 12, it still gives 2 at
// 20.
double AudioSource::Elapsed(const Voice& v) const {
  return v.pausedAt.value_or(world().clock().realtime) - v.startedAt;
}

bool AudioSource::Sounding(const Voice& v) const {
  return v.loop || Elapsed(v) < v.clip->length();
}

// The product is clamped because the scale may exceed 1: volume 0.5 at scale 3 gives 1, not 1.5.
float AudioSource::Effective(const Voice& v) const {
  return mute_ ? 0.0f : std::clamp(volume_ * v.volumeScale, 0.0f, 1.0f);
}

AudioSource::Voice AudioSource::StartVoice(std::shared_ptr<AudioClip> clip, bool loop, float volumeScale,
                                           bool oneShot) {
  AudioSystem& audio = world().System<AudioSystem>();
  Voice v{0, std::move(clip), loop, volumeScale, world().clock().realtime, std::nullopt};
  // The clip was moved into the voice, so its name is read from there. The time is left 0 for
  // AudioSystem::Start to fill in.
  AudioSystem::PlayRecord record{0,       v.clip->name(), gameObject().name(),   loop,
                                 oneShot, mute_,          volume_ * volumeScale, spatialBlend_};
  v.id = audio.Start(*v.clip, loop, Effective(v), std::move(record));
  return v;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  clip_ = std::move(clip);
  // The world's audio system is made here if need be: the first scene sets its sources' clips before
  // anything plays, and a clip not prepared then would start only once decoded after its first play.
  if (clip_) world().System<AudioSystem>().Prepare(*clip_);
}

void AudioSource::Play() {
  if (!clip_) {
    Log::Warningf("AudioSource on \"{}\" has no clip to play", name());
    return;
  }
  if (!isActiveAndEnabled()) {
    Log::Warningf("AudioSource on \"{}\" is disabled and cannot play", name());
    return;
  }
  // The new voice gets an id of its own, so the old one must be halted or both would sound.
  if (main_) system()->Stop(main_->id);
  main_ = StartVoice(clip_, loop_, 1, false);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!clip || !isActiveAndEnabled()) {
    Log::Warningf("AudioSource on \"{}\": one-shot not played ({})", name(), clip ? "disabled" : "no clip");
    return;
  }
  // Dropping ended one-shots here keeps the list from growing with every shot.
  Prune();
  oneShots_.push_back(StartVoice(std::move(clip), false, volumeScale, true));
}

void AudioSource::Stop() {
  if (AudioSystem* audio = system()) {
    if (main_) audio->Stop(main_->id);
    for (const Voice& v : oneShots_) audio->Stop(v.id);
  }
  main_.reset();
  oneShots_.clear();
}

void AudioSource::Pause() {
  if (!main_ || main_->pausedAt || !Sounding(*main_)) return;
  main_->pausedAt = world().clock().realtime;
  if (AudioSystem* audio = system()) audio->Pause(main_->id);
}

void AudioSource::UnPause() {
  if (!main_ || !main_->pausedAt) return;
  // Moving the start by the length of the pause keeps the position: start 10, pause 12 and resume
  // at 20 give start 18, so 2 seconds have elapsed.
  main_->startedAt += world().clock().realtime - *main_->pausedAt;
  main_->pausedAt.reset();
  if (AudioSystem* audio = system()) audio->Resume(main_->id);
}

void AudioSource::Prune() {
  AudioSystem* audio = system();
  auto ended = [&](const Voice& v) {
    if (Sounding(v)) return false;
    if (audio) audio->Stop(v.id);
    return true;
  };
  oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(), ended), oneShots_.end());
}

bool AudioSource::isPlaying() const {
  // Sounding can stay true for a paused voice, so the pause is checked separately.
  if (main_ && !main_->pausedAt && Sounding(*main_)) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(), [this](const Voice& v) { return Sounding(v); });
}

float AudioSource::time() const {
  if (!main_) return 0;
  const double elapsed = Elapsed(*main_);
  const double length = main_->clip->length();
  // fmod by zero would give NaN. With length 2 and 5 seconds elapsed, a loop is at 1 and a single
  // play at 2.
  if (length <= 0) return 0;
  return static_cast<float>(main_->loop ? std::fmod(elapsed, length) : std::min(elapsed, length));
}

void AudioSource::ApplyVolume() {
  AudioSystem* audio = system();
  if (!audio) return;
  if (main_) audio->SetVolume(main_->id, Effective(*main_));
  for (const Voice& v : oneShots_) audio->SetVolume(v.id, Effective(v));
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  ApplyVolume();
}

void AudioSource::SetSpatialBlend(float blend) {
  spatialBlend_ = std::clamp(blend, 0.0f, 1.0f);
}

void AudioSource::OnEnable() {
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

}  // namespace engine
