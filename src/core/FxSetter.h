#pragma once

#include "core/AudioSetter.h"
#include "core/SettingsManager.h"

namespace freekick {

// The sound-effects switch of an effects source.
class FxSetter : public AudioSetter {
 protected:
  bool setting() const override { return SettingsManager::fx(); }
  engine::Event<>& changed() const override { return SettingsManager::OnChangeFx; }
};

}  // namespace freekick
