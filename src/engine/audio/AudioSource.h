#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"

namespace engine {

class AudioClip;
class AudioSystem;

// Plays clips on its object. Whether it is playing follows real time: a clip that does not loop stops
// playing once its length has passed (slow motion does not stretch sounds). Muting keeps a sound
// playing silently. Disabling the source stops it; enabling it plays its clip when playOnAwake is set.
class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip() const { return clip_; }
  // The clip is prepared for the backend now (a window's mixer decodes it on its worker threads).
  void SetClip(std::shared_ptr<AudioClip> clip);

  // Plays the clip from its start (restarting it if it was playing).
  void Play();
  // Stops the clip and every one-shot.
  void Stop();
  void Pause();
  void UnPause();
  // Plays `clip` once over whatever plays, without changing the source's clip.
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
  bool isPlaying() const;
  // Seconds into the playing clip (wrapped for a loop).
  float time() const;

  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  float volume() const { return volume_; }
  void SetVolume(float volume);
  bool mute() const { return mute_; }
  void SetMute(bool mute);
  // 0 = 2D, 1 = fully 3D.
  float spatialBlend() const { return spatialBlend_; }
  void SetSpatialBlend(float blend);
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Voice {
    VoiceId id = 0;
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    float volumeScale = 1;
    double startedAt = 0;  // real time the playing began, moved on by pauses
    std::optional<double> pausedAt;
  };
  AudioSystem* system() const;
  Voice StartVoice(std::shared_ptr<AudioClip> clip, bool loop, float volumeScale, bool oneShot);
  bool Sounding(const Voice& v) const;
  double Elapsed(const Voice& v) const;
  float Effective(const Voice& v) const;
  void ApplyVolume();
  void Prune();

  std::shared_ptr<AudioClip> clip_;
  std::optional<Voice> main_;
  std::vector<Voice> oneShots_;
  bool loop_ = false;
  float volume_ = 1;
  bool mute_ = false;
  float spatialBlend_ = 0;
  bool playOnAwake_ = true;
};

}  // namespace engine
