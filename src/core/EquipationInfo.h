#pragma once

#include "core/ModelKind.h"

namespace freekick {

// A shirt: its model and the body variant shown with it (per skin tone family).
class EquipationInfo : public ModelKind<EquipationInfo> {
 public:
  int subSkinIndex = 0;

  static inline EventHandlerId OnSelectEquipation;
  static EventHandlerId& SelectionEvent() { return OnSelectEquipation; }
  static Items& List();
  static constexpr std::string_view kAssetFolder = "Equipations";

  void Read(engine::RecordReader& reader, const std::string& name) override;
};

}  // namespace freekick
