/*
 * Ties skin tones to the list GuiManager holds, and reads the tone on top of the fields the base
 * class reads.
 */
#include "core/SkinInfo.h"

#include "core/GuiManager.h"
#include "engine/platform/RecordReader.h"

namespace freekick {

SkinInfo::Items& SkinInfo::List() {
  return GuiManager::skins();
}

void SkinInfo::Read(engine::RecordReader& reader, const std::string& name) {
  ModelKind::Read(reader, name);
  reader.ReadEnum("skinColor", skinColor,
                  {{"white", skins::white}, {"black", skins::black}, {"brown", skins::brown}});
}

}  // namespace freekick
