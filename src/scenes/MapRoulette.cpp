#include "scenes/MapRoulette.h"

#include <array>
#include <string>
#include <string_view>

#include "core/FxSetter.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/PanelManager.h"
#include "meta/Phrase.h"
#include "meta/TicketSetter.h"
#include "rewards/MiniRoulette.h"
#include "rewards/MiniRouletteItem.h"
#include "rewards/PrizeInfo.h"
#include "rewards/Roulette.h"
#include "rewards/RouletteManager.h"
#include "rewards/RouletteReward.h"
#include "rewards/RouletteSound.h"
#include "rewards/RouletterMarker.h"
#include "scenes/KeepUpright.h"
#include "scenes/MapHud.h"
#include "scenes/MapPanels.h"
#include "scenes/MetaKit.h"
#include "scenes/RowLayout.h"
#include "scenes/TriangleMark.h"
#include "scenes/UiKit.h"
#include "scenes/WheelFace.h"

namespace freekick {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

// The wheel's sectors clockwise from the one under the pointer at rest, by prize record name.
constexpr std::array<std::string_view, 12> kSectors{"coins100", "lives1",   "ball",        "hardcoins5",
                                                    "badLuck",  "coins250", "boots",       "lives3",
                                                    "coins50",  "badLuck",  "hardcoins10", "coins500"};
constexpr std::array<Color, 4> kSectorColors{Color{0.86f, 0.20f, 0.24f, 1}, Color{0.13f, 0.45f, 0.80f, 1},
                                             Color{0.18f, 0.62f, 0.30f, 1}, Color{0.55f, 0.24f, 0.70f, 1}};
constexpr Color kBadLuckColor{0.22f, 0.22f, 0.26f, 1};

constexpr Vector2 kWindow{1000, 1000};
constexpr float kWheelRadius = 340;
constexpr Vector2 kWheelCentre{0, 30};
// Sector triggers and the pointer's trigger sit on this circle; the gaps between neighbouring triggers
// mean the pointer at rest overlaps only the sector it points at.
constexpr float kTriggerRadius = 0.8f * kWheelRadius;
constexpr float kSlot = 254;  // the mini roulette's slot width, its strip's step
constexpr float kTile = 220;
constexpr float kDepth = 100;  // the triggers' thickness across the flat UI

constexpr int kTitlePhrase = 94;
constexpr int kSpinPhrase = 95;
constexpr int kTapPhrase = 96;
constexpr int kPrizeTitlePhrase = 98;
constexpr int kCollectPhrase = 101;
constexpr int kMoreTicketsPhrase = 28;
constexpr int kButtonPhrase = 8;

void Trigger(GameObject& object, Vector2 size) {
  auto& box = object.AddComponent<engine::BoxCollider>();
  box.SetSize({size.x, size.y, kDepth});
  box.SetIsTrigger(true);
}

// The pointer's trigger rides a kinematic body: static triggers alone never meet each other.
template <class... Extra>
RouletterMarker& Marker(GameObject& pointer, const std::string& name, Vector2 position, Vector2 size) {
  GameObject& marker = ui::Element(pointer, name, {0.5f, 0.5f}, {0, 0}, position);
  auto& body = marker.AddComponent<engine::Rigidbody>();
  body.SetIsKinematic(true);
  body.SetUseGravity(false);
  Trigger(marker, size);
  (marker.AddComponent<Extra>(), ...);
  return marker.AddComponent<RouletterMarker>();
}

engine::AudioSource& Sound(GameObject& object, const char* clip) {
  auto& source = object.AddComponent<engine::AudioSource>();
  source.SetClip(engine::AudioClip::Load(clip));
  source.SetPlayOnAwake(false);
  object.AddComponent<FxSetter>();
  return source;
}

Color SectorColor(const PrizeInfo* prize, size_t sector) {
  if (prize && prize->prizeType == PrizeInfo::prizeTypes::badLuck) return kBadLuckColor;
  return kSectorColors[sector % kSectorColors.size()];
}

std::string SectorCaption(const PrizeInfo* prize) {
  if (!prize) return "";
  switch (prize->prizeType) {
    case PrizeInfo::prizeTypes::ball:
    case PrizeInfo::prizeTypes::boots:
    case PrizeInfo::prizeTypes::badLuck:
      return "";
    default:
      return std::to_string(prize->amount);
  }
}

// One sector: an object named with its number turned to its place, carrying the trigger the pointer
// reads (with the tick it plays as it passes) and the upright label of its prize.
void Sector(GameObject& wheel, size_t index, const PrizeInfo* prize) {
  GameObject& sector = ui::Element(wheel, std::to_string(index), {0.5f, 0.5f}, {0, 0});
  sector.transform().SetLocalEulerAngles({0, 0, -30.0f * static_cast<float>(index)});
  GameObject& trigger = ui::Element(sector, "SectorTrigger", {0.5f, 0.5f}, {0, 0}, {0, kTriggerRadius});
  Trigger(trigger, {0.3f * kWheelRadius, 0.2f * kWheelRadius});
  Sound(trigger, "Sound/roulette_tick");

  GameObject& label = ui::Element(sector, "SectorLabel", {0.5f, 0.5f}, {120, 130}, {0, 0.62f * kWheelRadius});
  label.AddComponent<KeepUpright>();
  if (!prize) return;
  const std::string caption = SectorCaption(prize);
  GameObject& icon =
      ui::Element(label, "SectorIcon", {0.5f, 0.5f}, {84, 84}, {0, caption.empty() ? 0.0f : 20.0f});
  ui::SpriteImage(icon, prize->icon).SetRaycastTarget(false);
  if (caption.empty()) return;
  GameObject& amount = ui::Element(label, "SectorAmount", {0.5f, 0.5f}, {120, 44}, {0, -44});
  engine::Text& text = ui::ShadowedLabel(amount, caption, 36, Color::White());
  text.SetRaycastTarget(false);
}

Roulette& Wheel(GameObject& body, RouletteManager& manager) {
  GameObject& holder = ui::Element(body, "RouletteWheelHolder", {0.5f, 0.5f}, {0, 0}, kWheelCentre);
  GameObject& wheel =
      ui::Element(holder, "RouletteWheel", {0.5f, 0.5f}, {2 * kWheelRadius, 2 * kWheelRadius});
  auto& face = wheel.AddComponent<WheelFace>();
  face.SetRaycastTarget(false);
  for (size_t i = 0; i < kSectors.size(); ++i) {
    const PrizeInfo* prize = PrizeInfo::Find(kSectors[i]);
    if (!prize) engine::Log::Warning("Roulette: no prize record " + std::string(kSectors[i]));
    manager.roulettePrizes.push_back(prize);
    face.sectorColors.push_back(SectorColor(prize, i));
    Sector(wheel, i, prize);
  }
  GameObject& pointer =
      ui::Element(holder, "RoulettePointer", {0.5f, 0.5f}, {70, 80}, {0, kWheelRadius + 10});
  pointer.AddComponent<TriangleMark>().SetColor(Color::White());
  manager.marker = &Marker<RouletteSound>(pointer, "RouletteMarker", {0, kTriggerRadius - kWheelRadius - 10},
                                          {0.04f * kWheelRadius, 0.1f * kWheelRadius});
  return wheel.AddComponent<Roulette>();
}

// One tile of the strip: a framed icon with three star marks and the trigger the pointer reads; `slot`
// names it.
void Tile(GameObject& strip, int slot, float x) {
  GameObject& tile = ui::Element(strip, std::to_string(slot), {0.5f, 0.5f}, {kTile, kTile}, {x, 0});
  ui::SlicedImage(tile, "UI/panel", 64, 0.6f, Color{1, 0.97f, 0.88f, 1}).SetRaycastTarget(false);
  Trigger(ui::Element(tile, "TileTrigger", {0.5f, 0.5f}, {0, 0}), {0.6f * kTile, 0.6f * kTile});
  auto& item = tile.AddComponent<MiniRouletteItem>();
  GameObject& icon = ui::Element(tile, "TileIcon", {0.5f, 0.5f}, {150, 150}, {0, 18});
  item.icon = &ui::SpriteImage(icon, "Icons/Prizes/ball");
  item.icon->SetRaycastTarget(false);
  for (int k = 0; k < 3; ++k) {
    GameObject& star =
        ui::Element(tile, "TileStar" + std::to_string(k), {0.5f, 0}, {46, 46}, {-50.0f + 50.0f * k, 34});
    engine::Image& image = ui::SpriteImage(star, "UI/star_on");
    image.SetRaycastTarget(false);
    item.starImages.push_back(&image);
  }
}

// The strip rests on whole slots from x = 0 and wraps from +6 slots to -6, so slot k sits at
// 6 - k slots: the pointer then reads slot 6 + x / slot. Copies of the first and last tiles twelve
// slots away keep the wrap out of sight, and read the same (the strip may rest at +6 slots, showing the
// copy of tile 0).
void MiniRouletteStrip(GameObject& body, RouletteManager& manager) {
  GameObject& mini = ui::Stretch(body, "MiniRoulette");
  ui::Panel(ui::Stretch(mini, "MiniRouletteShade"), Color{0, 0, 0, 0.45f});
  GameObject& frame = ui::Element(mini, "MiniRouletteFrame", {0.5f, 0.5f}, {940, 340}, kWheelCentre);
  ui::SlicedImage(frame, "UI/panel", 64, 1).SetRaycastTarget(false);
  GameObject& viewport = ui::Element(frame, "MiniRouletteView", {0.5f, 0.5f}, {880, 260});
  ui::Panel(viewport, Color{0.08f, 0.12f, 0.25f, 1}).SetRaycastTarget(false);
  viewport.AddComponent<engine::Mask>();
  GameObject& strip = ui::Element(viewport, "MiniRouletteStrip", {0.5f, 0.5f}, {0, 0});
  for (int k = 0; k < PrizeInfo::kMiniRouletteSize; ++k) Tile(strip, k, kSlot * static_cast<float>(6 - k));
  for (int k = 0; k <= 3; ++k) Tile(strip, k, kSlot * static_cast<float>(6 - k - 12));
  for (int k = 9; k < PrizeInfo::kMiniRouletteSize; ++k) Tile(strip, k, kSlot * static_cast<float>(18 - k));
  manager.miniRoulette = &strip.AddComponent<MiniRoulette>();
  manager.miniRoulette->maxPos = kSlot;

  GameObject& pointer = ui::Element(frame, "MiniRoulettePointer", {0.5f, 0.5f}, {60, 60}, {0, 160});
  pointer.AddComponent<TriangleMark>().SetColor(kit::kGold);
  manager.miniMarker = &Marker(pointer, "MiniRouletteMarker", {0, -160}, {20, 60});
  GameObject& caption = ui::Element(mini, "MiniRouletteCaption", {0.5f, 0.5f}, {900, 80}, {0, 270});
  ui::ShadowedLabel(caption, Phrase::Text(kTapPhrase), 52, Color::White());
  manager.miniRouletteObject = &mini;
  mini.SetActive(false);
}

void SpinControls(GameObject& body, RouletteManager& manager) {
  // Under the spin button, so it shows while the button is away for a spin.
  GameObject& tap = ui::Element(body, "RouletteTapHint", {0.5f, 0.5f}, {600, 100}, {0, -395});
  ui::Label(tap, Phrase::Text(kTapPhrase), 52, engine::TextAnchor::MiddleCenter, kit::kInk)
      .SetFontStyle(engine::Text::FontStyle::Bold);
  engine::Button& spin = ui::SlicedButton(body, "SpinRoulette", "green", Phrase::Text(kSpinPhrase),
                                          {0.5f, 0.5f}, {380, 120}, {0, -395});
  spin.BindOperation(manager, "SpinRoulette");
  manager.spinButton = &spin.gameObject();

  GameObject& count = ui::Element(body, "RouletteTickets", {0.5f, 0.5f}, {200, 90}, {330, -395});
  GameObject& icon = ui::Element(count, "RouletteTicketsIcon", {0, 0.5f}, {80, 80}, {40, 0});
  ui::SpriteImage(icon, "UI/ticket").SetRaycastTarget(false);
  GameObject& number = ui::Element(count, "RouletteTicketsCount", {1, 0.5f}, {110, 80}, {-55, 0});
  ui::Label(number, "", 50, engine::TextAnchor::MiddleLeft, kit::kInk)
      .SetFontStyle(engine::Text::FontStyle::Bold);
  number.AddComponent<TicketSetter>().prefix = "x";
}

void PrizePopUp(GameObject& screen) {
  Window w = BuildWindow(screen, "RoulettePrizePanel", {760, 700}, kPrizeTitlePhrase);
  auto& reward = screen.AddComponent<RouletteReward>();
  reward.popUpPanel = w.root;
  GameObject& icon = ui::Element(*w.body, "RoulettePrizeIcon", {0.5f, 0.5f}, {230, 230}, {0, 90});
  reward.icon = &ui::SpriteImage(icon, "Icons/Prizes/coins");
  reward.icon->SetPreserveAspect(true);
  reward.description = &BodyText(*w.body, "RoulettePrizeText", "", {640, 100}, {0, -90}, 64);
  reward.description->SetFontStyle(engine::Text::FontStyle::Bold);
  GameObject* root = w.root;
  // The extra button comes and goes: the row keeps whichever buttons show centred.
  GameObject& row = ui::Element(*w.body, "RoulettePrizeButtons", {0.5f, 0}, {700, 110}, {0, 80});
  row.AddComponent<RowLayout>().spacing = 30;
  engine::Button& collect = ui::SlicedButton(row, "RoulettePrizeCollect", "green",
                                             Phrase::Text(kCollectPhrase), {0.5f, 0.5f}, {300, 110}, {0, 0});
  collect.onClick.Add(root, [root] { root->SetActive(false); });
  engine::Button& more = ui::SlicedButton(row, "RouletteMoreTickets", "orange",
                                          Phrase::Text(kMoreTicketsPhrase), {0.5f, 0.5f}, {300, 110}, {0, 0});
  more.onClick.Add(root, [root] {
    root->SetActive(false);
    PanelManager::ShowTicketsPanel.Raise();
  });
  reward.rewardButton = &more.gameObject();
}

}  // namespace

void BuildMapRoulette(GameObject& map, PanelManager& panels, engine::Button& ticketsCounter) {
  engine::World::BuildScope build(map.world());
  // The screen that holds the tickets offers is the roulette's: the panel flow tells by it whether an
  // item was won while the roulette was open.
  GameObject& screen = panels.ticketsPanel->transform().parent()->gameObject();
  Sound(screen, "Sound/bad_luck");
  auto& manager = screen.AddComponent<RouletteManager>();
  const Window window = BuildWindow(screen, "RoulettePanel", kWindow, kTitlePhrase);
  manager.roulette = &Wheel(*window.body, manager);
  SpinControls(*window.body, manager);
  MiniRouletteStrip(*window.body, manager);
  PrizePopUp(screen);
  panels.ticketsPanel->transform().SetAsLastSibling();

  GameObject* panel = window.root;
  GameObject* shown = &screen;
  window.close->onClick.Add(shown, [shown] { shown->SetActive(false); });
  auto open = [shown, panel] {
    panel->SetActive(true);
    shown->SetActive(true);
  };
  ticketsCounter.onClick.Add(shown, open);
  engine::Button& button = ui::SlicedButton(map, "RouletteButton", "purple", Phrase::Text(kButtonPhrase),
                                            {0, 0}, {330, 100}, {190, kBottomBar + 200});
  button.onClick.Add(shown, open);
}

}  // namespace freekick
