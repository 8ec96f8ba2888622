#pragma once

#include "core/ModelKind.h"

namespace freekick {

// A pair of shorts: which model the player wears.
class ShortsInfo : public ModelKind<ShortsInfo> {
 public:
  // Named as the skin tones' event, but a list of its own.
  static inline EventHandlerId OnSelectSkin;
  static EventHandlerId& SelectionEvent() { return OnSelectSkin; }
  static Items& List();
  static constexpr std::string_view kAssetFolder = "Shorts";
};

}  // namespace freekick
