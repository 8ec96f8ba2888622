#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "assetgen/Canvas.h"
#include "assetgen/Generator.h"
#include "assetgen/Sound.h"

namespace assetgen {

// Each family adds the jobs that make its assets.
void AddCurrencySprites(Generator& g);
void AddHudSprites(Generator& g);
void AddUiPieces(Generator& g);
void AddButtonIcons(Generator& g);
void AddItemIcons(Generator& g);
void AddPrizeAndQuestIcons(Generator& g);
void AddPitchTextures(Generator& g);
void AddBallTextures(Generator& g);
void AddKitTextures(Generator& g);
void AddStadiumTextures(Generator& g);
void AddPropTextures(Generator& g);
void AddEffectSounds(Generator& g);
void AddCrowdSounds(Generator& g);
void AddUiSounds(Generator& g);
void AddMusicLoops(Generator& g);
void AddHouseAdPictures(Generator& g);

// The common job of the picture families: a transparent square canvas of `size`, drawn by
// `draw`, given the house drop shadow and written as `path` with the given kind.
void AddPicture(Generator& g, const std::string& path, const std::string& kind, int size,
                std::function<void(Canvas&, float size)> draw, const std::string& note = "");
// The same for a picture that is not square; `draw` gets the height as its size.
void AddPicture(Generator& g, const std::string& path, const std::string& kind, int width, int height,
                std::function<void(Canvas&, float size)> draw, const std::string& note = "");

// Sound jobs: each writes make() as "Sound/<name>.wav".
struct SoundJob {
  const char* name;
  Sound (*make)();
};
void AddSounds(Generator& g, std::initializer_list<SoundJob> sounds, bool loops = false);

// How every one-shot sound ends: a little room around it (when `wet` > 0), nothing below
// `highPass` Hz, its peak at `peak`, and silence at both ends.
Sound Polish(Sound s, float peak, float wet, float room = 0.55f, float tail = 0.4f, float highPass = 25);

}  // namespace assetgen
