#pragma once

#include "core/AudioSetter.h"
#include "core/SettingsManager.h"

namespace freekick {

// The music switch of a music source.
class MusicSetter : public AudioSetter {
 protected:
  bool setting() const override { return SettingsManager::music(); }
  engine::Event<>& changed() const override { return SettingsManager::OnChangeMusic; }
};

}  // namespace freekick
