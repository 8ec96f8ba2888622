/*
 * Fills a ball's record from its asset data and gives the ball kind its list, which GuiManager
 * owns.
 */
#include "core/BallInfo.h"

#include "core/GuiManager.h"
#include "engine/platform/RecordReader.h"

namespace freekick {

BallInfo::Items& BallInfo::List() {
  return GuiManager::balls();
}

void BallInfo::Read(engine::RecordReader& reader, const std::string& name) {
  // Balls have no model index, so the shared fields come straight from ItemInfo, not through
  // ModelKind.
  ItemInfo::Read(reader, name);
  reader.Read("skinHD", skinHD);
  reader.Read("scoreFactor", scoreFactor);
  reader.Read("overShoot", overShoot);
  reader.ReadEnum("fx", fx,
                  {{"none", Effects::none},
                   {"fire", Effects::fire},
                   {"ghost", Effects::ghost},
                   {"ice", Effects::ice},
                   {"light", Effects::light},
                   {"gamma", Effects::gamma}});
}

}  // namespace freekick
