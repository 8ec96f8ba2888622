/*
 * Builds the map's top and bottom bars out of code and hands back pointers to what the scene still
 * has to wire. Balance chips are made first as plain shapes with a button, then get the component
 * that fills in their number. Taps on lives, coins and hard coins raise panel events here, while
 * the tickets, play, endless and settings buttons leave without a click action for the caller to
 * add.
 */
#include "scenes/MapHud.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "meta/BlinkerTicTac.h"
#include "meta/ClockManager.h"
#include "meta/CoinsSetter.h"
#include "meta/HardCoinsSetter.h"
#include "meta/LivesSetter.h"
#include "meta/PanelManager.h"
#include "meta/Phrase.h"
#include "meta/ShowWithLives.h"
#include "meta/StarsSetter.h"
#include "meta/TicketSetter.h"
#include "meta/TimeEvent.h"
#include "meta/TweenAnimation.h"
#include "meta/UnlimitedSetter.h"
#include "scenes/MetaKit.h"
#include "scenes/UiKit.h"

namespace freekick {
namespace {

using engine::GameObject;
using engine::Vector2;

// With a step of 210 the 190-wide chips stand 20 apart, and the five of them make a row 4 * 210 +
// 190 = 1030 wide.
constexpr Vector2 kChip{190, 84};
constexpr float kChipStep = 210;

GameObject& Bar(GameObject& canvas, const std::string& name, bool top, float height) {
  GameObject& bar = ui::Stretch(canvas, name);
  engine::RectTransform& rect = engine::RectTransform::Of(bar);
  // Both anchors lie on the same screen edge and span its full width, so a size delta of 0 means
  // as wide as the canvas. The pivot on that edge makes the height grow inwards.
  rect.SetAnchors({0, top ? 1.0f : 0.0f}, {1, top ? 1.0f : 0.0f});
  rect.SetPivot({0.5f, top ? 1.0f : 0.0f});
  rect.SetSizeDelta({0, height});
  rect.SetAnchoredPosition({0, 0});
  const engine::Color dark{0.02f, 0.05f, 0.14f, 0.92f}, light{0.06f, 0.12f, 0.30f, 0.85f};
  // The dark end is at the screen's edge on both bars, hence the swapped colours.
  ui::Gradient(bar, top ? light : dark, top ? dark : light);
  return bar;
}

// A balance chip: a dark pill, the currency's icon over its left end and the number. Returns the text
// element's object; the chip itself is a button.
GameObject& Chip(GameObject& bar, const std::string& name, const std::string& icon, float x, bool plus,
                 engine::Button** button) {
  GameObject& chip = ui::Element(bar, name, {0.5f, 0.5f}, kChip, {x, -6});
  ui::SlicedImage(chip, "UI/progress_back", 24, 1.6f, engine::Color{0.75f, 0.8f, 1, 1});
  auto& tap = chip.AddComponent<engine::Button>();
  ui::TapSound(tap);
  // Callers that need no tap action, like the stars, pass null.
  if (button) *button = &tap;
  // Measured from the chip's middle, the icon covers -120 to -42 and the "+" 46 to 92. The 84-wide
  // value at x 2 covers -40 to 44, which leaves 2 on each side; changing one of these sizes means
  // moving the others.
  GameObject& iconObject = ui::Element(chip, name + "Icon", {0, 0.5f}, {78, 78}, {14, 2});
  ui::SpriteImage(iconObject, icon).SetRaycastTarget(false);
  // Between the icon and the "+", when there is one.
  GameObject& value = plus ? ui::Element(chip, name + "Value", {0.5f, 0.5f}, {84, 64}, {2, 0})
                           : ui::Element(chip, name + "Value", {0.5f, 0.5f}, {96, 64}, {18, 0});
  engine::Text& text = ui::Label(value, "", 38);
  text.SetFontStyle(engine::Text::FontStyle::Bold);
  // Long values ("FULL", big balances) shrink inside the gap between the icon and the "+".
  text.SetResizeTextForBestFit(true);
  text.SetResizeTextRange(20, 38);
  if (plus) {
    GameObject& more = ui::Element(chip, name + "Plus", {1, 0.5f}, {46, 46}, {-26, 0});
    ui::SpriteImage(more, "UI/badge", engine::Color{0.4f, 1, 0.45f, 1}).SetRaycastTarget(false);
    ui::Label(ui::Stretch(more, "PlusSign"), "+", 38).SetFontStyle(engine::Text::FontStyle::Bold);
  }
  // Callers hang their setter on this object beside the text, and reach the chip as its parent.
  return value;
}

// The "+ gain" pop-up under a balance: floats down out of the bar and closes itself a second after it
// opens.
engine::Text& GainPopUp(GameObject& value, const std::string& name) {
  // Relies on `value` being what Chip returned, a direct child of the chip.
  GameObject& chip = value.transform().parent()->gameObject();
  GameObject& popUp = ui::Element(chip, name, {0.5f, 0}, {200, 60}, {10, -40});
  engine::Text& text = ui::Label(popUp, "", 46, engine::TextAnchor::MiddleCenter, kit::kGold);
  text.SetFontStyle(engine::Text::FontStyle::Bold);
  auto& rise = popUp.AddComponent<TweenAnimation>();
  rise.animationType = TweenAnimation::AnimationType::LocalMove;
  // Read only after the element has been placed, as both ends of the move are taken from it. The
  // move lasts 0.8 of the 1.0 second the pop-up is open, so the gain rests at its lowest point
  // before it closes.
  const engine::Vector3 home = popUp.transform().localPosition();
  rise.startValue = home;
  rise.endValue = home + engine::Vector3{0, -50, 0};
  rise.duration = 0.8f;
  auto& close = popUp.AddComponent<TimeEvent>();
  close.time = 1.0f;
  close.invokeAt = TimeEvent::magicMethods::OnEnable;
  close.OnTimeEnd.Add(&popUp, [&popUp] { popUp.SetActive(false); });
  // Hidden last, with everything wired, so that showing it later starts the OnEnable timer.
  popUp.SetActive(false);
  return text;
}

void Counters(GameObject& bar, MapBars& bars) {
  // Reused for several chips: each call given &tap overwrites it, so a chip's click action must be
  // added before the next such call.
  engine::Button* tap = nullptr;
  GameObject& lives = Chip(bar, "Lives", "UIReferences/vidas", -2 * kChipStep, true, &tap);
  auto& clock = lives.AddComponent<ClockManager>();
  clock.clockName = "livesClock";
  clock.mins = 30;
  lives.AddComponent<LivesSetter>();
  tap->onClick.Add(tap, [] { PanelManager::ShowLivesPanel.Raise(); });
  // The refill "+" blinks in as the map opens.
  auto& blink = lives.AddComponent<BlinkerTicTac>();
  blink.speed = 0.6f;
  // The "+" is found by the name Chip gives it, the chip's name followed by "Plus". The result is
  // used unchecked, so the lives chip has to keep both its name and its "+".
  blink.item = &lives.transform().parent()->Find("LivesPlus")->gameObject();

  GameObject& stars = Chip(bar, "Stars", "UI/star_on", -kChipStep, false, nullptr);
  stars.AddComponent<StarsSetter>().label = stars.GetComponent<engine::Text>();

  GameObject& coins = Chip(bar, "Coins", "UIReferences/billetes", 0, true, &tap);
  coins.AddComponent<CoinsSetter>().extraCoins = &GainPopUp(coins, "CoinsGain");
  tap->onClick.Add(tap, [] { PanelManager::ShowCoinsPanel.Raise(); });

  GameObject& hardCoins = Chip(bar, "HardCoins", "UIReferences/balonoro", kChipStep, true, &tap);
  hardCoins.AddComponent<HardCoinsSetter>().extraCoins = &GainPopUp(hardCoins, "HardCoinsGain");
  tap->onClick.Add(tap, [] { PanelManager::ShowHardCoinsPanel.Raise(); });

  // This button goes straight into the returned struct instead of `tap`, as its action is not set
  // here.
  GameObject& tickets = Chip(bar, "Tickets", "UI/ticket", 2 * kChipStep, true, &bars.ticketsCounter);
  tickets.AddComponent<TicketSetter>();
}

}  // namespace

MapBars BuildMapBars(GameObject& canvas, LevelInfo* endlessLevel) {
  MapBars bars;
  bars.top = &Bar(canvas, "TopBar", true, kTopBar);
  // Also fills in bars.ticketsCounter.
  Counters(*bars.top, bars);

  bars.bottom = &Bar(canvas, "BottomBar", false, kBottomBar);
  bars.endless = &ui::SlicedButton(*bars.bottom, "Endless", "purple", Phrase::Text(10), {0.5f, 0.5f},
                                   {300, 120}, {-360, 0});
  bars.endless->gameObject().AddComponent<UnlimitedSetter>().level = endlessLevel;

  bars.play =
      &ui::SlicedButton(*bars.bottom, "Play", "green", Phrase::Text(4), {0.5f, 0.5f}, {340, 150}, {0, 8});
  GameObject& pulse = ui::Element(bars.play->gameObject(), "PlayPulse", {0.5f, 0.5f}, {400, 210});
  // First among the button's children, so the glow is drawn behind the label. At 400 by 210 it
  // reaches 30 beyond the 340 by 150 button on each side.
  pulse.transform().SetSiblingIndex(0);
  ui::SpriteImage(pulse, "UI/glow", engine::Color{0.6f, 1, 0.6f, 0.8f}).SetRaycastTarget(false);
  ui::Pulse(pulse, 0.9f, 1.05f, 0.8f);
  // The play button glows only while a life is left.
  bars.play->gameObject().AddComponent<ShowWithLives>().goes = {&pulse};

  bars.settings =
      &ui::IconButton(*bars.bottom, "Settings", "UI/Buttons/settings", {0.5f, 0.5f}, {130, 130}, {380, 0});
  return bars;
}

}  // namespace freekick
