/*
 * Reads and writes the player's balances in the save store and holds one lazily loaded list per
 * item kind. The add functions go through the setters, so they save and notify in the same way.
 * Each kind's list sits in a static slot that Get fills, Set replaces and Unload empties.
 * Replacing or unloading a list destroys its records, so item pointers taken from it earlier must
 * not be used afterwards.
 */
#include "core/GuiManager.h"

#include <algorithm>
#include <optional>

#include "core/SerializationManager.h"
#include "engine/core/Saturating.h"
#include "engine/platform/Assets.h"

namespace freekick {
namespace {

// A kind's list: absent until first accessed, then loaded once from the kind's asset folder.
template <class Kind>
struct Catalog {
  static std::optional<typename Kind::Items>& Slot() {
    // Never destroyed at exit: a record leaves its kind's selection event when destroyed, and by then
    // that static event may be gone.
    static auto* list = new std::optional<typename Kind::Items>();
    return *list;
  }

  static typename Kind::Items& Get() {
    std::optional<typename Kind::Items>& list = Slot();
    if (list) return *list;
    // Engaged before any record is read, so an empty folder also counts as loaded and is not read
    // again.
    list.emplace();
    for (const engine::Assets::Record& record : engine::Assets::LoadRecordFolder(Kind::kAssetFolder)) {
      engine::RecordReader reader(record.data(), record.file);
      // Constructing the item already subscribes it to its kind's selection event. Moving the
      // unique_ptr, here or when the vector grows, leaves the item at the address that event
      // holds.
      auto item = std::make_unique<Kind>();
      item->Read(reader, record.name);
      list->push_back(std::move(item));
    }
    return *list;
  }
  // A list set here counts as loaded, so Get leaves the asset folder alone until Unload.
  static void Set(typename Kind::Items items) { Slot() = std::move(items); }
  static void Unload() { Slot().reset(); }
};

template <class Items>
ItemInfo* FindIn(const Items& items, std::string_view assetName) {
  for (const auto& item : items) {
    if (item->assetName == assetName) return item.get();
  }
  return nullptr;
}

}  // namespace

int GuiManager::coins() {
  return SerializationManager::ReadFileInt("coins", 0);
}

void GuiManager::AddCoins(int amount) {
  // A balance of 2147483600 plus 100 is stored as 2147483647.
  SetCoins(engine::Mathf::SaturatingAdd(coins(), amount));
}

void GuiManager::SetCoins(int value) {
  SerializationManager::SaveFile("coins", value);
  NotifyChangeCoins();
}

int GuiManager::hardCoins() {
  return SerializationManager::ReadFileInt("hardCoins", 0);
}

void GuiManager::AddHardCoins(int amount) {
  SetHardCoins(engine::Mathf::SaturatingAdd(hardCoins(), amount));
}

void GuiManager::SetHardCoins(int value) {
  SerializationManager::SaveFile("hardCoins", value);
  NotifyChangeHardCoins();
}

int GuiManager::lives() {
  // With nothing saved yet the player has all 10 lives; a stored 14 reads as 10, a stored -3 as 0.
  return std::clamp(SerializationManager::ReadFileInt("lives", maxLives), 0, maxLives);
}

void GuiManager::SetLives(int value) {
  SerializationManager::SaveFile("lives", std::clamp(value, 0, maxLives));
  NotifyChangeLives();
}

BootInfo::Items& GuiManager::boots() {
  return Catalog<BootInfo>::Get();
}
void GuiManager::SetBoots(BootInfo::Items list) {
  Catalog<BootInfo>::Set(std::move(list));
}
BallInfo::Items& GuiManager::balls() {
  return Catalog<BallInfo>::Get();
}
void GuiManager::SetBalls(BallInfo::Items list) {
  Catalog<BallInfo>::Set(std::move(list));
}
EquipationInfo::Items& GuiManager::equipations() {
  return Catalog<EquipationInfo>::Get();
}
void GuiManager::SetEquipations(EquipationInfo::Items list) {
  Catalog<EquipationInfo>::Set(std::move(list));
}
SkinInfo::Items& GuiManager::skins() {
  return Catalog<SkinInfo>::Get();
}
void GuiManager::SetSkins(SkinInfo::Items list) {
  Catalog<SkinInfo>::Set(std::move(list));
}
HatInfo::Items& GuiManager::hats() {
  return Catalog<HatInfo>::Get();
}
void GuiManager::SetHats(HatInfo::Items list) {
  Catalog<HatInfo>::Set(std::move(list));
}
ShortsInfo::Items& GuiManager::shorts() {
  return Catalog<ShortsInfo>::Get();
}
void GuiManager::SetShorts(ShortsInfo::Items list) {
  Catalog<ShortsInfo>::Set(std::move(list));
}

void GuiManager::UnloadLists() {
  Catalog<BootInfo>::Unload();
  Catalog<BallInfo>::Unload();
  Catalog<EquipationInfo>::Unload();
  Catalog<SkinInfo>::Unload();
  Catalog<HatInfo>::Unload();
  Catalog<ShortsInfo>::Unload();
}

ItemInfo* GuiManager::FindItem(std::string_view assetName) {
  // The whole array is built before the loop starts, so each call searches all six kinds and loads
  // the lists still absent. When two kinds share a name the earlier one wins, balls before boots.
  for (ItemInfo* item :
       {FindIn(balls(), assetName), FindIn(boots(), assetName), FindIn(equipations(), assetName),
        FindIn(skins(), assetName), FindIn(hats(), assetName), FindIn(shorts(), assetName)}) {
    if (item) return item;
  }
  return nullptr;
}

}  // namespace freekick
