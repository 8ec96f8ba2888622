#pragma once

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace freekick {

// The map's video gift buttons ("MapGift" followed by a number) in a column ("MapGifts", returned) whose
// lowest button sits at `position` off the lower-left corner of `parent`; each gift offers itself from
// its own star total on and goes once used, while the column stays.
engine::GameObject& BuildMapGifts(engine::GameObject& parent, engine::Vector2 position);

}  // namespace freekick
