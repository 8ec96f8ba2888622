/*
 * Keeps a browsing index for each kind of item, draws the card of the browsed item and carries out
 * Buy and Equip. Switches on the kind lead to its record type, stored index and event, so the rest
 * is written once for six kinds. Left and Right go through SetIndex, whose event redraws the card
 * through SetSkin; a tab change draws it directly. Opening the screen or changing tab first resets
 * the indexes to the worn items. Indexes and events are static, so the player's model can follow
 * the same browsing.
 */
#include "shop/SelectionManager.h"

#include <array>

#include "core/GuiManager.h"
#include "core/SerializationManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/PanelManager.h"
#include "meta/Phrase.h"
#include "services/AnalyticsManager.h"
#include "shop/CamPointsManager.h"

namespace freekick {
namespace {

using Elements = SelectionManager::Elements;

// Calls `f` with a null pointer of the kind's record type, so one body serves the six kinds.
template <class F>
decltype(auto) WithKind(Elements kind, F&& f) {
  // The pointer only carries the type and must not be dereferenced. `f` has to return the same
  // type for the six records, since decltype(auto) allows one return type.
  switch (kind) {
    case Elements::Equipation:
      return f(static_cast<EquipationInfo*>(nullptr));
    case Elements::Boots:
      return f(static_cast<BootInfo*>(nullptr));
    case Elements::Ball:
      return f(static_cast<BallInfo*>(nullptr));
    case Elements::Skin:
      return f(static_cast<SkinInfo*>(nullptr));
    case Elements::Shorts:
      return f(static_cast<ShortsInfo*>(nullptr));
    case Elements::Hat:
      break;
  }
  return f(static_cast<HatInfo*>(nullptr));
}

// Gives a reference so that SetIndex can write through it; its pairs must match those of
// IndexEvent, or a write would announce the wrong kind.
int& Stored(Elements kind) {
  switch (kind) {
    case Elements::Equipation:
      return SelectionManager::currentWearR;
    case Elements::Boots:
      return SelectionManager::currentBootsR;
    case Elements::Ball:
      return SelectionManager::currentBallR;
    case Elements::Skin:
      return SelectionManager::currentPlayerSkinR;
    case Elements::Shorts:
      return SelectionManager::currentShortsR;
    case Elements::Hat:
      break;
  }
  return SelectionManager::currentHatR;
}

void SelectItemOf(Elements kind, int index) {
  WithKind(kind, [index](auto* tag) {
    using Kind = std::remove_pointer_t<decltype(tag)>;
    auto& items = Kind::List();
    if (index >= 0 && index < static_cast<int>(items.size())) items[index]->SelectItem();
  });
}

int SelectedIndexOf(Elements kind) {
  return WithKind(kind, [](auto* tag) { return std::remove_pointer_t<decltype(tag)>::GetSelectedIndex(); });
}

void Send(const std::string& category, const std::string& action) {
  if (AnalyticsManager::instance) AnalyticsManager::instance->SendEvent(category, action, "", -1);
}

std::string RemoveAll(std::string text, std::string_view what) {
  return Phrase::ReplaceAll(std::move(text), what, "");
}

void Show(engine::GameObject* object, bool on) {
  if (object) object->SetActive(on);
}

constexpr std::array<Elements, SelectionManager::kKinds> kInitOrder = {
    Elements::Ball, Elements::Boots, Elements::Equipation, Elements::Skin, Elements::Hat, Elements::Shorts};

}  // namespace

SelectionManager::EventHandlerIndex& SelectionManager::IndexEvent(Elements kind) {
  switch (kind) {
    case Elements::Equipation:
      return OnChangeWear;
    case Elements::Boots:
      return OnChangeBoots;
    case Elements::Ball:
      return OnChangeBall;
    case Elements::Skin:
      return OnChangeSkin;
    case Elements::Shorts:
      return OnChangeShorts;
    case Elements::Hat:
      break;
  }
  return OnChangeHat;
}

int SelectionManager::Index(Elements kind) {
  return Stored(kind);
}

void SelectionManager::SetIndex(Elements kind, int value) {
  int& stored = Stored(kind);
  // Compared before wrapping, so a wrap that lands on the stored index still announces it.
  const bool changed = value != stored;
  const int n = Count(kind);
  // Any overshoot lands on the far end, not on a remainder: with 5 items, -1 gives 4, 5 gives 0,
  // and 7 gives 0 too.
  if (value < 0) {
    value = n - 1;
  } else if (value >= n) {
    value = 0;
  }
  stored = value;
  // Raised after the store, so a listener that reads Index sees the new value. In a one-item list,
  // stepping from 0 asks for 1, wraps to 0 and still raises.
  if (changed) IndexEvent(kind).Raise(stored);
}

void SelectionManager::SetCurrentBall(int value) {
  SetIndex(Elements::Ball, value);
}
void SelectionManager::SetCurrentWear(int value) {
  SetIndex(Elements::Equipation, value);
}
void SelectionManager::SetCurrentBoots(int value) {
  SetIndex(Elements::Boots, value);
}
void SelectionManager::SetCurrentPlayerSkin(int value) {
  SetIndex(Elements::Skin, value);
}
void SelectionManager::SetCurrentHat(int value) {
  SetIndex(Elements::Hat, value);
}
void SelectionManager::SetCurrentShorts(int value) {
  SetIndex(Elements::Shorts, value);
}

int SelectionManager::Count(Elements kind) {
  return WithKind(
      kind, [](auto* tag) { return static_cast<int>(std::remove_pointer_t<decltype(tag)>::List().size()); });
}

ItemInfo* SelectionManager::Item(Elements kind, int index) {
  // The return type is written out because nullptr and the item pointer would otherwise be deduced
  // as two different types.
  return WithKind(kind, [index](auto* tag) -> ItemInfo* {
    auto& items = std::remove_pointer_t<decltype(tag)>::List();
    if (index < 0 || index >= static_cast<int>(items.size())) return nullptr;
    return items[index].get();
  });
}

const char* SelectionManager::AnalyticsWord(Elements kind) {
  // Ordered by the numeric values of Elements, which index it.
  static constexpr std::array<const char*, kKinds> words = {"wear", "boot", "ball", "skin", "shorts", "hat"};
  return words[static_cast<int>(kind)];
}

const char* SelectionManager::FolderOf(Elements kind) {
  return WithKind(kind, [](auto* tag) { return std::remove_pointer_t<decltype(tag)>::kAssetFolder.data(); });
}

bool SelectionManager::FromFolder(const std::string& folder, Elements& kind) {
  for (int k = 0; k < kKinds; ++k) {
    if (folder == FolderOf(static_cast<Elements>(k))) {
      kind = static_cast<Elements>(k);
      return true;
    }
  }
  return false;
}

void SelectionManager::Awake() {
  RegisterOperation("SetWear", &SelectionManager::SetWear);
  RegisterOperation("SetBoots", &SelectionManager::SetBoots);
  RegisterOperation("SetBall", &SelectionManager::SetBall);
  RegisterOperation("SetPlayerSkin", &SelectionManager::SetPlayerSkin);
  RegisterOperation("SetShorts", &SelectionManager::SetShorts);
  RegisterOperation("SetHat", &SelectionManager::SetHat);
  RegisterOperation("Left", &SelectionManager::Left);
  RegisterOperation("Right", &SelectionManager::Right);
  RegisterOperation("Buy", &SelectionManager::Buy);
  RegisterOperation("Equip", &SelectionManager::Equip);
}

void SelectionManager::OnEnable() {
  // Both run before the subscription: the first card is drawn by SetPlayerSkin directly, not by
  // the index events that the reset may raise.
  InitIndex();
  SetPlayerSkin();
  for (int k = 0; k < kKinds; ++k) IndexEvent(static_cast<Elements>(k)).Add(this, &SelectionManager::SetSkin);
}

void SelectionManager::OnDisable() {
  // Makes the player's figure drop a previewed item and put on the worn ones; the indexes
  // themselves are reset at the next opening.
  ItemInfo::NotifyChangedItemSelected();
  for (int k = 0; k < kKinds; ++k) {
    IndexEvent(static_cast<Elements>(k)).Remove(this, &SelectionManager::SetSkin);
  }
}

void SelectionManager::InitIndex() {
  for (Elements kind : kInitOrder) SetIndex(kind, SelectedIndexOf(kind));
}

void SelectionManager::SetItemButtons() {
  // Positions follow the values of Elements, because `k` is compared with the current tab's
  // number.
  const std::array<std::pair<engine::GameObject*, engine::GameObject*>, kKinds> marks = {
      std::pair{wearOn, wearOff}, {bootsOn, bootsOff},   {ballOn, ballOff},
      {skinOn, skinOff},          {shortsOn, shortsOff}, {hatOn, hatOff}};
  for (int k = 0; k < kKinds; ++k) {
    const bool active = static_cast<int>(currentElement) == k;
    Show(marks[k].first, active);
    Show(marks[k].second, !active);
  }
  InitIndex();
  ItemInfo::NotifyChangedItemSelected();
}

void SelectionManager::SetTab(Elements kind) {
  currentElement = kind;
  SetItemButtons();
  // Has to come after SetItemButtons: its reset can raise events of other kinds, and SetSkin then
  // looks their index up in the current tab's list. This last call leaves the right card on show.
  SetSkin(Index(kind));
  if (CamPointsManager::instance) CamPointsManager::instance->SetPointCam(static_cast<int>(kind));
}

void SelectionManager::Browse(int step) {
  // With no items, SetIndex would turn -1 into -1 again and store it.
  if (Count(currentElement) == 0) return;
  SetIndex(currentElement, Index(currentElement) + step);
}

void SelectionManager::Left() {
  Browse(-1);
}

void SelectionManager::Right() {
  Browse(1);
}

void SelectionManager::SetSkin(int index) {
  const ItemInfo* item = Item(currentElement, index);
  if (!item) return;
  if (nameLabel) nameLabel->SetText(item->itemName);
  // "Notes 10" is reduced to "10" for display; the checks below use the full description, since
  // the word in it picks the icon. When both words occur, Notes wins.
  const std::string description = RemoveAll(RemoveAll(item->itemDescription, "Notes "), "Score ");
  if (descriptionLabel) descriptionLabel->SetText(description);
  const char* powerUp = nullptr;
  if (item->itemDescription.find("Notes") != std::string::npos) {
    powerUp = "UIReferences/billetes";
  } else if (item->itemDescription.find("Score") != std::string::npos) {
    powerUp = "UIReferences/target";
  }
  if (powerUp && icon) icon->SetSprite(engine::Sprite::Load(powerUp));
  if (icon) Show(&icon->gameObject(), powerUp != nullptr);
  if (amountPowerUp) {
    Show(&amountPowerUp->gameObject(), powerUp != nullptr);
    if (powerUp) amountPowerUp->SetText(description);
  }
  if (descriptionLabel) Show(&descriptionLabel->gameObject(), powerUp == nullptr);

  // The lock decides which of the two buttons shows, so they do not appear together.
  Show(equipButton, item->unlock());
  Show(buyButton, !item->unlock());
  if (equipLabel) equipLabel->SetText(Phrase::Text(item->selected() ? 63 : 62));
  // A positive hard coin price takes precedence over the coin price; Buy makes the same choice, so
  // the price shown is the one charged.
  const bool forHardCoins = item->priceInHC > 0;
  if (priceLabel) priceLabel->SetText(std::to_string(forHardCoins ? item->priceInHC : item->priceInSC));
  if (priceIcon) {
    priceIcon->SetSprite(
        engine::Sprite::Load(forHardCoins ? "UIReferences/balonoro" : "UIReferences/billetes"));
  }
  SetStars(item->starAmount);
}

void SelectionManager::SetStars(int s) {
  for (size_t k = 0; k < stars.size(); ++k) Show(stars[k], static_cast<int>(k) < s);
  engine::Color plate;
  bool first = false, second = false;
  switch (s) {
    case 3:
      plate = {1, 0, 1, 1};
      first = second = true;
      break;
    case 2:
      plate = {1, 0, 0, 1};
      first = true;
      break;
    case 1:
      plate = {0.5f, 0.5f, 0.5f, 1};
      break;
    default:
      return;
  }
  if (nameLabel && nameLabel->transform().parent()) {
    if (auto* image = nameLabel->transform().parent()->gameObject().GetComponent<engine::Image>()) {
      image->SetColor(plate);
    }
  }
  Show(light1, first);
  Show(light2, second);
}

std::string SelectionManager::Category(const char* verb, int index) const {
  // On the hat tab, Buy with index 9 gives "Buy hat A" and with index 10 "Buy hat B".
  return std::string(verb) + " " + AnalyticsWord(currentElement) + " " + (index < 10 ? "A" : "B");
}

void SelectionManager::Equip() {
  const int index = Index(currentElement);
  const ItemInfo* item = Item(currentElement, index);
  if (!item) return;
  SelectItemOf(currentElement, index);
  // Redrawn by hand because the selection changed while the index did not, so no index event
  // refreshes the equip label.
  SetSkin(index);
  Send(Category("Equip", index), item->itemName);
}

void SelectionManager::Buy() {
  // Needs a name: an unnamed Batch would be destroyed at the end of this statement instead of at
  // the end of the function, after Equip.
  const SerializationManager::Batch purchase;  // the price, the unlock and the wearing share one folder flush
  const int index = Index(currentElement);
  ItemInfo* item = Item(currentElement, index);
  if (!item) return;
  if (item->priceInHC <= 0) {
    // The balance is checked before anything is written, so a short one only opens the offer
    // panel; a balance equal to the price is enough.
    if (GuiManager::coins() < item->priceInSC) {
      PanelManager::ShowCoinsPanel.Raise();
      return;
    }
    GuiManager::SetCoins(GuiManager::coins() - item->priceInSC);
  } else {
    if (GuiManager::hardCoins() < item->priceInHC) {
      PanelManager::ShowHardCoinsPanel.Raise();
      return;
    }
    GuiManager::SetHardCoins(GuiManager::hardCoins() - item->priceInHC);
  }
  item->SetUnlock(true);
  Send(Category("Buy", index), item->itemName);
  // Equip reads the same tab and index again, so a bought item is worn at once, and its redraw
  // swaps the Buy button for Equip.
  Equip();
}

}  // namespace freekick
