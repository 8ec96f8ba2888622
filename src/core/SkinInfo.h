#pragma once

#include "core/ModelKind.h"

namespace freekick {

// A skin tone: the body model and the tone family of its body variants.
class SkinInfo : public ModelKind<SkinInfo> {
 public:
  enum class skins { white = 0, black = 1, brown = 2 };

  skins skinColor = skins::white;

  static inline EventHandlerId OnSelectSkin;
  static EventHandlerId& SelectionEvent() { return OnSelectSkin; }
  static Items& List();
  static constexpr std::string_view kAssetFolder = "Skins";

  void Read(engine::RecordReader& reader, const std::string& name) override;
};

}  // namespace freekick
