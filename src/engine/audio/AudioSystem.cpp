/*
 * Gives each sound of a world its voice id, passes it to the backend picked when the system was
 * made, and counts plays by clip name. Start numbers the voice, hands it to the backend, then logs
 * the outcome.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/MixerAudioBackend.h"
#include "engine/core/World.h"

namespace engine {
namespace {
bool g_useMixer = false;
}

void AudioSystem::UseMixerBackend(bool use) {
  if (use && !g_useMixer) MixerAudioBackend::LoadLibraryAhead();
  g_useMixer = use;
}

AudioSystem::AudioSystem(World& world) : world_(world) {
  if (g_useMixer) backend_ = MixerAudioBackend::Open();
  if (!backend_) backend_ = std::make_unique<NullAudioBackend>();
}

AudioSystem::~AudioSystem() = default;

double AudioSystem::now() const {
  return world_.clock().realtime;
}

size_t AudioSystem::PlayCount(std::string_view clipName) const {
  return std::count_if(log_.begin(), log_.end(), [&](const PlayRecord& r) { return r.clip == clipName; });
}

size_t AudioSystem::TotalPlays(std::string_view clipName) const {
  const auto it = totals_.find(clipName);
  return it == totals_.end() ? 0 : it->second;
}

VoiceId AudioSystem::Start(const AudioClip& clip, bool loop, float volume, PlayRecord record) {
  // Numbering starts at 1, leaving 0 free to mean no voice, as the mixer's channel owners use it.
  const VoiceId voice = ++nextVoice_;
  record.started = backend_->Start(voice, clip, loop, volume);
  record.time = now();
  ++totals_[record.clip];
  log_.push_back(std::move(record));
  if (log_.size() > kPlayLogSize) log_.pop_front();
  return voice;
}

}  // namespace engine
