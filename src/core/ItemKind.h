#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/ItemInfo.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"

namespace freekick {

// What the six kinds share: the selection broadcast and the look-ups of the worn item. `Kind` names its
// selection event (SelectionEvent) and its catalog list (List). Every record of a kind is subscribed to
// the kind's selection event from its creation to its destruction, so selecting one item stores
// "worn" on each record of the kind: true on the one, false on the others.
template <class Kind>
class ItemKind : public ItemInfo {
 public:
  // The selection event carries the selected item's id.
  using EventHandlerId = engine::Event<const std::string&>;
  using Items = std::vector<std::unique_ptr<Kind>>;

  ItemKind() { Kind::SelectionEvent().Add(static_cast<ItemInfo*>(this), &ItemInfo::CheckSelectSkin); }
  ~ItemKind() override {
    Kind::SelectionEvent().Remove(static_cast<ItemInfo*>(this), &ItemInfo::CheckSelectSkin);
  }

  // Makes this item the worn one of its kind.
  void SelectItem() { NotifySelectItem(itemId); }
  static void NotifySelectItem(const std::string& id) { Kind::SelectionEvent().Raise(id); }

  // The first worn item in list order; null when none is.
  static Kind* GetSelected() {
    for (const std::unique_ptr<Kind>& item : Kind::List()) {
      if (item->selected()) return item.get();
    }
    return nullptr;
  }

  // Where the worn item stands in its list; 0 when nothing is worn.
  static int GetSelectedIndex() {
    const Kind* chosen = GetSelected();
    if (!chosen) {
      engine::Log::Warning("Catalog: no item of the kind is worn; using index 0");
      return 0;
    }
    const Items& items = Kind::List();
    for (size_t i = 0; i < items.size(); ++i) {
      if (items[i]->itemId == chosen->itemId) return static_cast<int>(i);
    }
    return 0;
  }
};

}  // namespace freekick
