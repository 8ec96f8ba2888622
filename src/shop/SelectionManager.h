#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace freekick {

class ItemInfo;

// The customization screen: six tabs, one per kind of equipment, each with a browsing index that wraps,
// the card of the browsed item, and Buy and Equip. While the player browses, the index events make the
// model preview the browsed item; a tab switch or leaving the screen puts the worn items back on.
class SelectionManager : public engine::Behaviour {
 public:
  enum class Elements { Equipation = 0, Boots = 1, Ball = 2, Skin = 3, Shorts = 4, Hat = 5 };
  static constexpr int kKinds = 6;
  using EventHandlerIndex = engine::Event<int>;

  // Raised with the new browsing index when a write of the index property asked for another value.
  static inline EventHandlerIndex OnChangeBall;
  static inline EventHandlerIndex OnChangeWear;
  static inline EventHandlerIndex OnChangeBoots;
  static inline EventHandlerIndex OnChangeSkin;
  static inline EventHandlerIndex OnChangeHat;
  static inline EventHandlerIndex OnChangeShorts;

  // Browsing indexes: they outlive the screen and the scene, and are reset to the worn items whenever
  // the screen opens or changes tab.
  static inline int currentBallR = 0;
  static inline int currentWearR = 0;
  static inline int currentBootsR = 0;
  static inline int currentPlayerSkinR = 0;
  static inline int currentHatR = 0;
  static inline int currentShortsR = 0;

  static int currentBall() { return currentBallR; }
  static int currentWear() { return currentWearR; }
  static int currentBoots() { return currentBootsR; }
  static int currentPlayerSkin() { return currentPlayerSkinR; }
  static int currentHat() { return currentHatR; }
  static int currentShorts() { return currentShortsR; }
  static void SetCurrentBall(int value);
  static void SetCurrentWear(int value);
  static void SetCurrentBoots(int value);
  static void SetCurrentPlayerSkin(int value);
  static void SetCurrentHat(int value);
  static void SetCurrentShorts(int value);

  // The kind's wiring, by element.
  static int Index(Elements kind);
  static void SetIndex(Elements kind, int value);
  static int Count(Elements kind);
  static ItemInfo* Item(Elements kind, int index);
  static const char* AnalyticsWord(Elements kind);
  // The asset folder's name ("Balls", ...) of each kind, and back.
  static const char* FolderOf(Elements kind);
  static bool FromFolder(const std::string& folder, Elements& kind);

  Elements currentElement = Elements::Skin;
  engine::Text* nameLabel = nullptr;
  engine::Text* descriptionLabel = nullptr;
  engine::Image* priceIcon = nullptr;
  engine::Text* priceLabel = nullptr;
  engine::Text* equipLabel = nullptr;
  engine::GameObject* buyButton = nullptr;
  engine::GameObject* equipButton = nullptr;
  std::vector<engine::GameObject*> stars;
  engine::GameObject* light1 = nullptr;
  engine::GameObject* light2 = nullptr;
  engine::Image* icon = nullptr;
  engine::Text* amountPowerUp = nullptr;
  engine::GameObject *ballOn = nullptr, *ballOff = nullptr;
  engine::GameObject *bootsOn = nullptr, *bootsOff = nullptr;
  engine::GameObject *wearOn = nullptr, *wearOff = nullptr;
  engine::GameObject *skinOn = nullptr, *skinOff = nullptr;
  engine::GameObject *hatOn = nullptr, *hatOff = nullptr;
  engine::GameObject *shortsOn = nullptr, *shortsOff = nullptr;

  void SetWear() { SetTab(Elements::Equipation); }
  void SetBoots() { SetTab(Elements::Boots); }
  void SetBall() { SetTab(Elements::Ball); }
  void SetPlayerSkin() { SetTab(Elements::Skin); }
  void SetShorts() { SetTab(Elements::Shorts); }
  void SetHat() { SetTab(Elements::Hat); }
  void Left();
  void Right();
  void Equip();
  void Buy();

  // The card of item `index` of the active kind; nothing when the index is outside its list.
  void SetSkin(int index);
  void SetStars(int s);
  void SetItemButtons();
  static void InitIndex();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetTab(Elements kind);
  void Browse(int step);
  // "A" for the first ten items of a kind, "B" after them.
  std::string Category(const char* verb, int index) const;
  static EventHandlerIndex& IndexEvent(Elements kind);
};

}  // namespace freekick
