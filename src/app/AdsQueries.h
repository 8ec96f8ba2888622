#pragma once

namespace freekick {

// The adverts' queries (`adsInitialized`, `sheetVersion`, `mediation LIST`, `bannerNetwork`, `adWait`,
// `houseAdIndex`, `houseAdVisible`) and event lines (`ad` for every advert shown, `adReward` for every
// reward).
void RegisterAdsQueries();

}  // namespace freekick
