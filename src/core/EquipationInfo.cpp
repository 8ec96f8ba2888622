/*
 * Reads a shirt record, adding the body variant to what ModelKind reads, and takes the list from
 * GuiManager.
 */
#include "core/EquipationInfo.h"

#include "core/GuiManager.h"
#include "engine/platform/RecordReader.h"

namespace freekick {

EquipationInfo::Items& EquipationInfo::List() {
  return GuiManager::equipations();
}

void EquipationInfo::Read(engine::RecordReader& reader, const std::string& name) {
  ModelKind::Read(reader, name);
  reader.Read("subSkinIndex", subSkinIndex);
}

}  // namespace freekick
