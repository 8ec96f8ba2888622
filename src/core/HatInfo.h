#pragma once

#include "core/ModelKind.h"

namespace freekick {

// A hat: which model the player wears.
class HatInfo : public ModelKind<HatInfo> {
 public:
  // Named as the skin tones' event, but a list of its own.
  static inline EventHandlerId OnSelectSkin;
  static EventHandlerId& SelectionEvent() { return OnSelectSkin; }
  static Items& List();
  static constexpr std::string_view kAssetFolder = "Hats";
};

}  // namespace freekick
