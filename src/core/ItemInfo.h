#pragma once

#include <string>

#include "engine/core/Event.h"

namespace engine {
class RecordReader;
}

namespace freekick {

// What every equipment item has: an authored record plus two persistent flags kept in the save store
// under the item's id, owned ("<itemId>_unlock") and worn ("<itemId>_selected"). Records are loaded once
// (GuiManager's lists) and stay where they were made: events hold their addresses.
class ItemInfo {
 public:
  ItemInfo() = default;
  virtual ~ItemInfo() = default;
  ItemInfo(const ItemInfo&) = delete;
  ItemInfo& operator=(const ItemInfo&) = delete;

  std::string itemId;
  std::string itemName;
  std::string itemDescription;
  int starAmount = 1;
  bool unlockedAtStart = false;
  bool selectedAtStart = false;
  std::string icon;  // sprite asset path
  std::string skin;  // texture asset path
  int priceInSC = 0;
  int priceInHC = 0;
  // The record's file name without ".json": other records refer to an item by it.
  std::string assetName;

  bool unlock() const;
  // Saving true raises CheckCustomize; saving false raises nothing.
  void SetUnlock(bool value);
  bool selected() const;
  // Saving true raises OnChangedItemSelected; saving false raises nothing.
  void SetSelected(bool value);

  // Handler of the kind's selection event: this item is worn exactly when the id is its own.
  void CheckSelectSkin(const std::string& id);

  // Some item became worn.
  static inline engine::Event<> OnChangedItemSelected;
  static void NotifyChangedItemSelected() { OnChangedItemSelected.Raise(); }

  // The panel flow's CheckCustomize (an item was unlocked). It is declared here because the catalog sits
  // below the panel flow; PanelManager::CheckCustomize names this same event.
  static inline engine::Event<> CheckCustomize;

  // The fields every kind shares, then the kind's own.
  virtual void Read(engine::RecordReader& reader, const std::string& name);
};

}  // namespace freekick
