#include "scenes/MapGifts.h"

#include <iterator>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "rewards/MapVideoReward.h"
#include "scenes/MetaKit.h"
#include "scenes/UiKit.h"

namespace freekick {
namespace {

struct Gift {
  const char* name;
  int requiredStars;
};
// Authored: one gift once the first levels are done, a second further on. Names must not contain each
// other, as the used list is searched by containment.
constexpr Gift kGifts[] = {{"MapGift1", 3}, {"MapGift2", 20}};
constexpr float kSide = 170;
constexpr float kStep = 200;

}  // namespace

engine::GameObject& BuildMapGifts(engine::GameObject& parent, engine::Vector2 position) {
  constexpr int count = static_cast<int>(std::size(kGifts));
  const float height = kSide + kStep * (count - 1);
  engine::GameObject& column = ui::Element(parent, "MapGifts", {0, 0}, {kSide, height},
                                           {position.x, position.y - kSide / 2 + height / 2});
  float y = kSide / 2;
  for (const Gift& gift : kGifts) {
    engine::GameObject& holder = ui::Element(column, gift.name, {0.5f, 0}, {kSide, kSide}, {0, y});
    engine::Button& button =
        ui::IconButton(holder, std::string(gift.name) + "Button", "UIReferences/videoRewardLives",
                       {0.5f, 0.5f}, {kSide, kSide}, {0, 0});
    ui::Pulse(button.gameObject(), 0.94f, 1.06f, 0.8f);
    holder.AddComponent<MapVideoReward>().requiredStars = gift.requiredStars;
    y += kStep;
  }
  return column;
}

}  // namespace freekick
