/*
 * Builds the customization panel hidden and wires it around one SelectionManager: the tabs, card
 * and arrows store their parts in its fields, and their buttons call its operations by name. The
 * 3D studio waits in a BuildOnFirstShow until the panel is first activated, then goes to the
 * components that show it and frame it. The order in which components are added to the panel
 * therefore matters, with the studio's builder first. Opening and closing only switch the panel on
 * and off; the studio, the map and the quests follow through components on it.
 */
#include "scenes/CustomizeScreen.h"

#include <array>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/PanelManager.h"
#include "meta/Phrase.h"
#include "meta/SincronizeEnable.h"
#include "scenes/BannerInset.h"
#include "scenes/BuildOnFirstShow.h"
#include "scenes/CustomizeLayout.h"
#include "scenes/CustomizeStudio.h"
#include "scenes/HideWhileShown.h"
#include "scenes/MetaKit.h"
#include "scenes/OrientationFit.h"
#include "scenes/UiKit.h"
#include "shop/SelectionManager.h"
#include "shop/ShowcaseSetter.h"

namespace freekick {
namespace {

using engine::GameObject;
using engine::Vector2;

constexpr int kCanvasOrder = 8;
// Tabs are 160 wide, so this step leaves gaps of 12, and six steps make a row of 1032.
constexpr float kTabStep = 172;
// The tab row's centre below the top edge, and its height, in canvas units.
constexpr float kTabsDown = 250, kTabsHeight = 170;
// A landscape canvas is this tall (OrientationFit).
constexpr float kLandscapeHeight = 1080;

// The member pointers say which SelectionManager fields receive the tab's two plates, so that one
// loop can fill them all. The operation is both the name bound to the button and the prefix of its
// elements' names; renaming one has to keep the SelectionManager's operation in step.
struct Tab {
  const char* operation;
  int phrase;
  const char* icon;
  GameObject* SelectionManager::*on;
  GameObject* SelectionManager::*off;
};

// In the order the tabs stand on screen.
constexpr std::array<Tab, SelectionManager::kKinds> kTabs = {{
    {"SetWear", 65, "Icons/Shirts/stripes_blue", &SelectionManager::wearOn, &SelectionManager::wearOff},
    {"SetShorts", 69, "Icons/Shorts/navy", &SelectionManager::shortsOn, &SelectionManager::shortsOff},
    {"SetBoots", 66, "Icons/Boots/blue_flash", &SelectionManager::bootsOn, &SelectionManager::bootsOff},
    {"SetBall", 67, "Icons/Balls/classic", &SelectionManager::ballOn, &SelectionManager::ballOff},
    {"SetPlayerSkin", 68, "Icons/Skins/tan", &SelectionManager::skinOn, &SelectionManager::skinOff},
    {"SetHat", 70, "Icons/Hats/cap_red", &SelectionManager::hatOn, &SelectionManager::hatOff},
}};

engine::Text& Caption(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 size, Vector2 at,
                      int fontSize, engine::Color color = engine::Color::White()) {
  engine::Text& text = ui::Label(ui::Element(parent, name, anchor, size, at), "", fontSize,
                                 engine::TextAnchor::MiddleCenter, color);
  text.SetFontStyle(engine::Text::FontStyle::Bold);
  return text;
}

void Tabs(GameObject& screen, SelectionManager& selection) {
  GameObject& row =
      ui::Element(screen, "CustomizeTabs", {0.5f, 1}, {kTabStep * 6, kTabsHeight}, {0, -kTabsDown});
  for (size_t i = 0; i < kTabs.size(); ++i) {
    const Tab& tab = kTabs[i];
    // Centres six tabs on the row: the first lands at -430, the last at 430. The 2.5 here and the
    // 6 in the row's width both change with the number of tabs.
    const float x = (static_cast<float>(i) - 2.5f) * kTabStep;
    GameObject& button = ui::Element(row, tab.operation, {0.5f, 0.5f}, {160, 160}, {x, 0});
    // Both plates fill the button, one over the other, and the selection gets pointers to both so
    // it can switch between them. The icon and caption are made after the plates so that they lie
    // on top.
    GameObject& off = ui::Stretch(button, std::string(tab.operation) + "Off");
    ui::SlicedImage(off, "UI/button_grey", 48, 0.6f);
    GameObject& on = ui::Stretch(button, std::string(tab.operation) + "On");
    ui::SlicedImage(on, "UI/button_orange", 48, 0.6f);
    GameObject& icon =
        ui::Element(button, std::string(tab.operation) + "Icon", {0.5f, 0.5f}, {96, 96}, {0, 14});
    ui::SpriteImage(icon, tab.icon).SetRaycastTarget(false);
    Caption(button, std::string(tab.operation) + "Caption", {0.5f, 0}, {160, 44}, {0, 26}, 28)
        .SetText(Phrase::Text(tab.phrase));
    auto& tap = button.AddComponent<engine::Button>();
    ui::TapSound(tap);
    tap.BindOperation(selection, tab.operation);
    selection.*tab.on = &on;
    selection.*tab.off = &off;
  }
}

GameObject& Card(GameObject& screen, SelectionManager& selection) {
  // The card sits on a full-screen layer that rises above the map's banner while one shows.
  GameObject& lift = ui::Stretch(screen, "ItemCardLift");
  LiftAboveBanner(screen, {&lift});
  GameObject& card = ui::Element(lift, "ItemCard", {0.5f, 0}, {1000, 470}, {0, 260});
  ui::SlicedImage(card, "UI/panel", 64, 1.1f);
  // The lights glow behind the name plate for two and three stars.
  GameObject& light1 = ui::Element(card, "ItemLight1", {0.5f, 1}, {300, 300}, {-300, -40});
  ui::SpriteImage(light1, "UI/glow", kit::kGold).SetRaycastTarget(false);
  GameObject& light2 = ui::Element(card, "ItemLight2", {0.5f, 1}, {300, 300}, {300, -40});
  ui::SpriteImage(light2, "UI/glow", kit::kGold).SetRaycastTarget(false);
  selection.light1 = &light1;
  selection.light2 = &light2;
  GameObject& plate = ui::Element(card, "ItemPlate", {0.5f, 1}, {640, 120}, {0, -30});
  ui::SlicedImage(plate, "UI/button_grey", 48, 0.8f).SetRaycastTarget(false);
  selection.nameLabel = &Caption(plate, "ItemName", {0.5f, 0.5f}, {600, 100}, {0, 4}, 52);
  for (int k = 0; k < 3; ++k) {
    // The stars go left to right, at -80, 0 and 80, and are stored in that order.
    GameObject& star = ui::Element(card, "ItemStar" + std::to_string(k), {0.5f, 1}, {70, 70},
                                   {(static_cast<float>(k) - 1) * 80, -135});
    ui::SpriteImage(star, "UI/star_on").SetRaycastTarget(false);
    selection.stars.push_back(&star);
  }
  // The description shares its strip of the card with the power-up's icon and amount, so showing
  // both at once would overlap them.
  GameObject& description = ui::Element(card, "ItemDescription", {0.5f, 0.5f}, {900, 110}, {0, 10});
  selection.descriptionLabel = &ui::Label(description, "", 40, engine::TextAnchor::MiddleCenter, kit::kInk);
  GameObject& icon = ui::Element(card, "ItemPowerUpIcon", {0.5f, 0.5f}, {100, 100}, {-90, 10});
  selection.icon = &ui::SpriteImage(icon, "UIReferences/target");
  selection.amountPowerUp =
      &Caption(card, "ItemPowerUpAmount", {0.5f, 0.5f}, {200, 100}, {60, 10}, 56, kit::kInk);

  GameObject& price = ui::Element(card, "ItemPrice", {0, 0}, {360, 110}, {230, 100});
  GameObject& priceIcon = ui::Element(price, "ItemPriceIcon", {0, 0.5f}, {90, 90}, {50, 0});
  selection.priceIcon = &ui::SpriteImage(priceIcon, "UIReferences/billetes");
  selection.priceLabel = &ui::Label(ui::Element(price, "ItemPriceValue", {0, 0.5f}, {240, 100}, {220, 0}), "",
                                    56, engine::TextAnchor::MiddleLeft, kit::kInk);
  selection.priceLabel->SetFontStyle(engine::Text::FontStyle::Bold);

  // Buy and Equip have the same size and place, so only one of them can usefully show at a time;
  // the selection is given both objects to choose between.
  engine::Button& buy =
      ui::SlicedButton(card, "Buy", "green", Phrase::Text(71), {1, 0}, {340, 130}, {-220, 100});
  buy.BindOperation(selection, "Buy");
  selection.buyButton = &buy.gameObject();
  engine::Button& equip = ui::SlicedButton(card, "Equip", "blue", "", {1, 0}, {340, 130}, {-220, 100});
  equip.BindOperation(selection, "Equip");
  selection.equipButton = &equip.gameObject();
  // SlicedButton names the label after its button, so the "Equip" above and the name looked up
  // here have to change together.
  selection.equipLabel =
      equip.gameObject().transform().Find("EquipLabel")->gameObject().GetComponent<engine::Text>();
  return card;
}

// Refers to the buttons themselves and not to any local, so the copy kept in the studio's builder
// still works after BuildCustomizeScreen has returned.
struct Arrows {
  engine::Button& left;
  engine::Button& right;
};

Arrows ArrowButtons(GameObject& screen, SelectionManager& selection) {
  engine::Button& left = ui::IconButton(screen, "Left", "UI/arrow_left", {0, 0.5f}, {150, 150}, {100, 120});
  engine::Button& right =
      ui::IconButton(screen, "Right", "UI/arrow_right", {1, 0.5f}, {150, 150}, {-100, 120});
  left.BindOperation(selection, "Left");
  right.BindOperation(selection, "Right");
  return {left, right};
}

// The studio behind the screen, wired to the parts of the screen that drive it.
void Studio(engine::World& world, SincronizeEnable& shown, CustomizeLayout& layout, const Arrows& arrows) {
  // This runs when the screen first opens, long after the scope in BuildCustomizeScreen has ended,
  // so it needs a scope of its own.
  engine::World::BuildScope build(world);
  const CustomizeStudio studio = BuildCustomizeStudio(world);
  // Both fields are empty until now. They are filled while the panel is waking, ahead of the
  // OnEnable calls that show the root and fit the camera's view to the orientation.
  shown.go = studio.root;
  layout.camera = studio.camera;
  // The boots wheel in the background turns a step with every arrow.
  ShowcaseSetter& showcase = *studio.showcase;
  arrows.left.onClick.Add(&showcase, [&showcase] { showcase.Left(); });
  arrows.right.onClick.Add(&showcase, [&showcase] { showcase.Right(); });
}

}  // namespace

void BuildCustomizeScreen(engine::World& world, GameObject& map, GameObject& quests, PanelManager& panels) {
  engine::World::BuildScope build(world);
  GameObject& canvas = ui::Canvas(world, "CustomizeCanvas", kCanvasOrder);
  canvas.AddComponent<OrientationFit>();
  GameObject& screen = ui::Stretch(canvas, "CustomizePanel");
  // Most visits to the map never open the screen, so its 3D studio is built when it first opens.
  auto& firstShow = screen.AddComponent<BuildOnFirstShow>();
  // Shown and hidden with the screen, before its selection resets the camera.
  auto& studioShown = screen.AddComponent<SincronizeEnable>();
  screen.AddComponent<HideWhileShown>().others = {&map, &quests};

  // What the landscape 3D view leaves: the right half, and the band behind the title and the tabs.
  GameObject& side = ui::Stretch(screen, "CustomizeSide");
  GameObject& half = ui::Stretch(side, "CustomizeSideHalf");
  engine::RectTransform::Of(half).SetAnchorMin({0.5f, 0});
  ui::Gradient(half, {0.03f, 0.06f, 0.16f, 1}, {0.08f, 0.16f, 0.36f, 1});
  // The band reaches from the top edge to the bottom of the tab row: 250 + 170 / 2 = 335 high,
  // with its centre 167.5 down. The anchors set below stretch it across the screen, and the width
  // of 0 then means no extra width.
  GameObject& band = ui::Element(side, "CustomizeSideTop", {0.5f, 1}, {0, kTabsDown + kTabsHeight / 2},
                                 {0, -(kTabsDown + kTabsHeight / 2) / 2});
  auto& bandRect = engine::RectTransform::Of(band);
  bandRect.SetAnchorMin({0, 1});
  bandRect.SetAnchorMax({1, 1});
  ui::Gradient(band, {0.03f, 0.06f, 0.16f, 1}, {0.05f, 0.1f, 0.25f, 1});
  GameObject& top = ui::Element(screen, "CustomizeTitleBar", {0.5f, 1}, {1080, 150}, {0, -75});
  ui::Gradient(top, {0.02f, 0.05f, 0.14f, 0.92f}, {0.06f, 0.12f, 0.30f, 0.85f});
  Caption(top, "CustomizeTitle", {0.5f, 0.5f}, {600, 110}, {0, 0}, 64).SetText(Phrase::Text(64));
  engine::Button& close =
      ui::IconButton(top, "CustomizePanelClose", "UI/close", {1, 0.5f}, {120, 120}, {-80, 0});
  GameObject* root = &screen;
  // The handler keeps a pointer to the panel, as it outlives this function.
  close.onClick.Add(root, [root] { root->SetActive(false); });

  auto& selection = screen.AddComponent<SelectionManager>();
  Tabs(screen, selection);
  auto& layout = screen.AddComponent<CustomizeLayout>();
  layout.card = &engine::RectTransform::Of(Card(screen, selection));
  const Arrows arrows = ArrowButtons(screen, selection);
  layout.rightArrow = &engine::RectTransform::Of(arrows.right.gameObject());
  layout.side = &side;
  // 1 - 335 / 1080 leaves the view about 0.69 of the height, ending where the band begins.
  layout.landscapeViewHeight = 1 - (kTabsDown + kTabsHeight / 2) / kLandscapeHeight;
  // Has to be set before the panel first wakes, since BuildOnFirstShow looks for its builder only
  // then. The captured references are to the world and to components on this same panel, while the
  // arrows are copied.
  firstShow.build = [&world, &studioShown, &layout, arrows] { Studio(world, studioShown, layout, arrows); };
  screen.SetActive(false);

  engine::Button& open =
      ui::SlicedButton(map, "CustomizeButton", "purple", Phrase::Text(6), {0, 0}, {330, 100}, {190, 290});
  open.onClick.Add(root, [root] { root->SetActive(true); });
  // The hint that promises the screen opens it.
  if (panels.customizeMsgPanel) {
    // The path follows the names of the hint's nested elements. If the hint, its OK element or the
    // button on it is absent, the screen still opens from the map's button.
    if (engine::Transform* ok = panels.customizeMsgPanel->transform().Find(
            "CustomizeMsgPanelFit/CustomizeMsgPanelWindow/CustomizeMsgPanelOk")) {
      if (auto* button = ok->gameObject().GetComponent<engine::Button>()) {
        button->onClick.Add(root, [root] { root->SetActive(true); });
      }
    }
  }
}

}  // namespace freekick
