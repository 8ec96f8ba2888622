/*
 * Keeps an item's owned and worn flags in the save store, not in the object, and reads the fields
 * common to all kinds. The authored start values serve only as defaults until a flag is first
 * saved.
 */
#include "core/ItemInfo.h"

#include "core/SerializationManager.h"
#include "engine/platform/RecordReader.h"

namespace freekick {

bool ItemInfo::unlock() const {
  return SerializationManager::ReadFileBool(itemId + "_unlock", unlockedAtStart);
}

void ItemInfo::SetUnlock(bool value) {
  SerializationManager::SaveFile(itemId + "_unlock", value);
  if (value) CheckCustomize.Raise();
}

bool ItemInfo::selected() const {
  // An item marked as worn at the start but not unlocked then does not count as worn.
  return SerializationManager::ReadFileBool(itemId + "_selected", unlockedAtStart && selectedAtStart);
}

void ItemInfo::SetSelected(bool value) {
  SerializationManager::SaveFile(itemId + "_selected", value);
  if (value) NotifyChangedItemSelected();
}

void ItemInfo::CheckSelectSkin(const std::string& id) {
  SetSelected(id == itemId);
}

void ItemInfo::Read(engine::RecordReader& reader, const std::string& name) {
  assetName = name;
  reader.Read("itemId", itemId);
  reader.Read("itemName", itemName);
  reader.Read("itemDescription", itemDescription);
  reader.Read("starAmount", starAmount);
  reader.Read("unlockedAtStart", unlockedAtStart);
  reader.Read("selectedAtStart", selectedAtStart);
  reader.Read("icon", icon);
  reader.Read("skin", skin);
  reader.Read("priceInSC", priceInSC);
  reader.Read("priceInHC", priceInHC);
  // Without ids, two items would share the keys "_unlock" and "_selected" and so each other's
  // state.
  if (itemId.empty()) reader.Fault("itemId", "missing: the item's saved state would have no key");
}

}  // namespace freekick
