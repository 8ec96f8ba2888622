/*
 * Reads a boots record, with ModelKind supplying the shared fields and the model index, and takes
 * the list from GuiManager.
 */
#include "core/BootInfo.h"

#include "core/GuiManager.h"
#include "engine/platform/RecordReader.h"

namespace freekick {

BootInfo::Items& BootInfo::List() {
  return GuiManager::boots();
}

void BootInfo::Read(engine::RecordReader& reader, const std::string& name) {
  ModelKind::Read(reader, name);
  reader.Read("coinsFactor", coinsFactor);
  reader.Read("overShoot", overShoot);
}

}  // namespace freekick
