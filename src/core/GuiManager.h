#pragma once

#include "core/BallInfo.h"
#include "core/BootInfo.h"
#include "core/EquipationInfo.h"
#include "core/HatInfo.h"
#include "core/ShortsInfo.h"
#include "core/SkinInfo.h"
#include "engine/core/Event.h"

namespace freekick {

// The wallet and the catalog. The three balances live in the save store and are read on every access;
// each write saves at once, then raises its change event, so a listener reads the new value. There is
// no add or spend: callers read a balance and write the sum or difference. The six item lists are
// loaded from their asset folders on first access and kept for the life of the app.
class GuiManager {
 public:
  static constexpr int maxLives = 10;

  static int coins();
  static void SetCoins(int value);
  // Adds (or with a negative amount takes) coins, held at the largest int instead of wrapping.
  static void AddCoins(int amount);
  static int hardCoins();
  static void SetHardCoins(int value);
  static void AddHardCoins(int amount);
  // Clamped to 0..maxLives on read as on write, whatever the file holds.
  static int lives();
  // Stored clamped to 0 .. maxLives.
  static void SetLives(int value);

  static inline engine::Event<> OnChangeCoins;
  static inline engine::Event<> OnChangeHardCoins;
  static inline engine::Event<> OnChangeLives;
  static void NotifyChangeCoins() { OnChangeCoins.Raise(); }
  static void NotifyChangeHardCoins() { OnChangeHardCoins.Raise(); }
  static void NotifyChangeLives() { OnChangeLives.Raise(); }

  static BootInfo::Items& boots();
  static void SetBoots(BootInfo::Items list);
  static BallInfo::Items& balls();
  static void SetBalls(BallInfo::Items list);
  static EquipationInfo::Items& equipations();
  static void SetEquipations(EquipationInfo::Items list);
  static SkinInfo::Items& skins();
  static void SetSkins(SkinInfo::Items list);
  static HatInfo::Items& hats();
  static void SetHats(HatInfo::Items list);
  static ShortsInfo::Items& shorts();
  static void SetShorts(ShortsInfo::Items list);

  // Forgets the six lists so the next access loads them again (a restart of the app, in tests).
  static void UnloadLists();
  // The item of any kind whose record file is named `assetName`; null when there is none.
  static ItemInfo* FindItem(std::string_view assetName);
};

}  // namespace freekick
