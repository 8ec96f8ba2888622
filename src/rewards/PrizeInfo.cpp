/*
 * Loads the wheel's prize records, grants them and draws the items of the mini roulette. Lives,
 * coins and hard coins are added to the balance at once. Boots and ball prizes instead put a new
 * draw into RouletteManager and raise OnSetSkin for the tiles; the item is unlocked later, when
 * GetItem acts on the static currentItem.
 */
#include "rewards/PrizeInfo.h"

#include <array>
#include <optional>

#include "core/GuiManager.h"
#include "engine/core/Log.h"
#include "engine/platform/Assets.h"
#include "engine/platform/RecordReader.h"
#include "rewards/RouletteManager.h"

namespace freekick {
namespace {

// The optional tells "not loaded yet" from "loaded but empty", so an empty folder isn't read again
// on each access.
std::optional<PrizeInfo::Prizes>& Loaded() {
  static std::optional<PrizeInfo::Prizes> prizes;
  return prizes;
}

// The pointers don't own the items and stay valid only as long as the catalog keeps them.
template <class Items>
std::vector<ItemInfo*> Pointers(const Items& items) {
  std::vector<ItemInfo*> out;
  for (const auto& item : items) out.push_back(item.get());
  return out;
}

void StoreMiniRoulette(std::vector<ItemInfo*> items) {
  RouletteManager* manager = RouletteManager::instance;
  if (!manager) {
    engine::Log::Warning("Roulette: no roulette manager to hold the mini roulette's items");
    return;
  }
  manager->miniRoulettePrizes = std::move(items);
}

}  // namespace

void PrizeInfo::GetPrize() const {
  switch (prizeType) {
    case prizeTypes::lives:
      GuiManager::SetLives(GuiManager::lives() + amount);
      break;
    case prizeTypes::coins:
      GuiManager::SetCoins(GuiManager::coins() + amount);
      break;
    case prizeTypes::hardcoins:
      GuiManager::SetHardCoins(GuiManager::hardCoins() + amount);
      break;
    case prizeTypes::boots:
      // The list is filled before the event is raised, because the tiles read it from the manager
      // in their handler.
      FillBoots();
      NotifySetSkin();
      break;
    case prizeTypes::ball:
      FillBalls();
      NotifySetSkin();
      break;
    case prizeTypes::badLuck:
      break;
  }
}

void PrizeInfo::FillBoots() {
  StoreMiniRoulette(DrawMiniRoulette(Pointers(GuiManager::boots())));
}

void PrizeInfo::FillBalls() {
  StoreMiniRoulette(DrawMiniRoulette(Pointers(GuiManager::balls())));
}

void PrizeInfo::GetItem() {
  if (currentItem) currentItem->SetUnlock(true);
}

std::vector<ItemInfo*> PrizeInfo::DrawMiniRoulette(const std::vector<ItemInfo*>& catalog) {
  std::array<std::vector<ItemInfo*>, 3> pools;
  for (ItemInfo* item : catalog) {
    // Items with any other star count can't appear on the mini roulette.
    if (item->starAmount >= 1 && item->starAmount <= 3) pools[item->starAmount - 1].push_back(item);
  }
  // The pool a star count draws from: its own, else the nearest filled one, lower first.
  auto poolFor = [&pools](int stars) -> const std::vector<ItemInfo*>* {
    // With no two-star items, a draw for 2 tries 2, then 1, then 3. Distances 0 to 2 reach every
    // pool from any start.
    for (int distance = 0; distance < 3; ++distance) {
      for (int s : {stars - distance, stars + distance}) {
        if (s >= 1 && s <= 3 && !pools[s - 1].empty()) return &pools[s - 1];
      }
    }
    return nullptr;
  };
  std::vector<ItemInfo*> list;
  constexpr std::array<std::pair<int, int>, 3> kMix{{{1, 9}, {2, 2}, {3, 1}}};
  for (const auto& [stars, draws] : kMix) {
    const std::vector<ItemInfo*>* pool = poolFor(stars);
    // No pool here means that all three are empty, so this happens on the first round and a partly
    // filled list is never returned.
    if (!pool) {
      engine::Log::Warning("Roulette: the catalog has no item of 1 to 3 stars for the mini roulette");
      return {};
    }
    if (pool != &pools[stars - 1]) {
      engine::Log::Warning("Roulette: no item of " + std::to_string(stars) +
                           " stars; the mini roulette draws from the nearest star count");
    }
    for (int d = 0; d < draws; ++d) {
      // Draws are independent: a single one-star item would take all nine of its slots.
      list.push_back((*pool)[engine::Random::Range(0, static_cast<int>(pool->size()))]);
    }
  }
  // Until now the list is ordered by stars, with slots 0 to 8 from the first pool, 9 and 10 from
  // the second and 11 from the third.
  Shuffle(list);
  return list;
}

const char* PrizeInfo::TypeName(prizeTypes type) {
  switch (type) {
    case prizeTypes::lives:
      return "lives";
    case prizeTypes::coins:
      return "coins";
    case prizeTypes::hardcoins:
      return "hardcoins";
    case prizeTypes::boots:
      return "boots";
    case prizeTypes::ball:
      return "ball";
    case prizeTypes::badLuck:
      return "badLuck";
  }
  return "";
}

PrizeInfo::Prizes& PrizeInfo::prizes() {
  std::optional<Prizes>& loaded = Loaded();
  if (loaded) return *loaded;
  // Marks the records as loaded before the folder is read, so even a folder without records counts
  // as done.
  loaded.emplace();
  for (const engine::Assets::Record& record : engine::Assets::LoadRecordFolder(kAssetFolder)) {
    engine::RecordReader reader(record.data(), record.file);
    // Each record has its own allocation, so pointers from Find survive the vector's growth.
    auto prize = std::make_unique<PrizeInfo>();
    prize->Read(reader, record.name);
    loaded->push_back(std::move(prize));
  }
  return *loaded;
}

// Loads the records on first use; an unknown name gives null.
const PrizeInfo* PrizeInfo::Find(std::string_view assetName) {
  for (const std::unique_ptr<PrizeInfo>& prize : prizes()) {
    if (prize->assetName == assetName) return prize.get();
  }
  return nullptr;
}

void PrizeInfo::Unload() {
  // Destroys the records, so pointers obtained earlier from Find or prizes() dangle afterwards.
  Loaded().reset();
}

void PrizeInfo::Read(engine::RecordReader& reader, const std::string& name) {
  assetName = name;
  reader.ReadEnum("prizeType", prizeType,
                  {{"lives", prizeTypes::lives},
                   {"coins", prizeTypes::coins},
                   {"hardcoins", prizeTypes::hardcoins},
                   {"boots", prizeTypes::boots},
                   {"ball", prizeTypes::ball},
                   {"badLuck", prizeTypes::badLuck}});
  reader.Read("icon", icon);
  reader.Read("amount", amount);
}

}  // namespace freekick
