#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Random.h"

namespace engine {
class RecordReader;
}

namespace freekick {

class ItemInfo;

// One sector's prize of the roulette, an authored record of the "Prizes" folder. Lives, coins and hard
// coins go to the wallet; boots and a ball are won through the mini roulette; bad luck is nothing.
class PrizeInfo {
 public:
  enum class prizeTypes { lives = 0, coins = 1, hardcoins = 2, boots = 3, ball = 4, badLuck = 5 };
  using EventHadler = engine::Event<>;
  using Prizes = std::vector<std::unique_ptr<PrizeInfo>>;
  static constexpr std::string_view kAssetFolder = "Prizes";
  static constexpr int kMiniRouletteSize = 12;

  prizeTypes prizeType = prizeTypes::badLuck;
  std::string icon;  // sprite asset path
  int amount = 0;
  // The record's file name without ".json": the wheel's layout names its sectors' prizes by it.
  std::string assetName;

  // The item won on the mini roulette.
  static inline ItemInfo* currentItem = nullptr;
  // The mini roulette's items were rebuilt: its tiles redraw.
  static inline EventHadler OnSetSkin;
  static void NotifySetSkin() { OnSetSkin.Raise(); }

  void GetPrize() const;
  // Rebuild the roulette manager's mini roulette from the catalog's boots or balls.
  static void FillBoots();
  static void FillBalls();
  // Unlocks currentItem (again, if it was owned already).
  static void GetItem();

  // Twelve items of `catalog`: 9 of one star, 2 of two, 1 of three, each drawn with replacement, then
  // shuffled. A star count the catalog lacks is drawn from the nearest one it has, lower first; from a
  // catalog without any item of 1 to 3 stars the list is empty.
  static std::vector<ItemInfo*> DrawMiniRoulette(const std::vector<ItemInfo*>& catalog);

  // Every position is swapped once with a position drawn from the whole list.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    const int count = static_cast<int>(list.size());
    for (int index = 0; index < count; ++index) {
      const int j = engine::Random::Range(0, count);
      std::swap(list[index], list[j]);
    }
  }

  // The enumeration member's name, as the records and the scenario lines spell it.
  static const char* TypeName(prizeTypes type);

  // The folder's records in file-name order, loaded on first access and kept.
  static Prizes& prizes();
  static const PrizeInfo* Find(std::string_view assetName);
  // Forgets the records so the next access loads them again (tests).
  static void Unload();

  void Read(engine::RecordReader& reader, const std::string& name);
};

}  // namespace freekick
