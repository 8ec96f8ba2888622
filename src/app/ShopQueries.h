#pragma once

namespace freekick {

// Scenario queries of the shop and the customization screen: selected KIND (the worn item's index),
// owned KIND INDEX (True/False), browse KIND (the browsing index), analytics (the last event as
// category|action|label|value), analyticsCount CATEGORY (events of that category since the start) and
// ballSkin (the texture of the ball on screen) and showcase (currentMat currentIndex, then the texture
// index of each slot, comma-separated).
void RegisterShopQueries();

}  // namespace freekick
