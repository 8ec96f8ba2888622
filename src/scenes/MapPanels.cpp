/*
 * Builds the map's modal panels in code and hands their parts to the components that run them.
 * BuildMapPanels creates the PanelManager on the canvas, then adds offers, hints, settings, reward
 * pop-up and message box in an order that decides which draws over which. The windows among them
 * come from BuildWindow, which returns a closed panel with pointers to its root, body, title and
 * close button; the builders then fill the body while it is still hidden. Offer buttons get no
 * handler here, whereas close and OK buttons hide the panel's root.
 */
#include "scenes/MapPanels.h"

#include "core/SettingsManager.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "meta/MsgSetter.h"
#include "meta/PanelManager.h"
#include "meta/Phrase.h"
#include "meta/RewardMsg.h"
#include "meta/TimeEvent.h"
#include "meta/TweenAnimation.h"
#include "scenes/AdsSetup.h"
#include "scenes/BackClose.h"
#include "scenes/FitToScreen.h"
#include "scenes/LivesOfferTexts.h"
#include "scenes/MetaKit.h"
#include "scenes/UiKit.h"
#include "shop/TicketsPriceSetter.h"

namespace freekick {
namespace {

using engine::GameObject;
using engine::Vector2;

// Adds two tweens that run side by side on the same object: the scale overshoots 1 and settles in
// 0.28 s, while the fade ends sooner, at 0.18 s, so the overshoot is seen at full opacity. The
// CanvasGroup lets the fade cover the window with all its children.
void PopIn(GameObject& window) {
  auto& scale = window.AddComponent<TweenAnimation>();
  scale.startValue = {0.82f, 0.82f, 1};
  scale.endValue = {1, 1, 1};
  scale.duration = 0.28f;
  scale.ease = engine::Ease::OutBack;
  window.AddComponent<engine::CanvasGroup>();
  auto& fade = window.AddComponent<TweenAnimation>();
  fade.animationType = TweenAnimation::AnimationType::Fade;
  fade.startValue = {0, 0, 0};
  fade.endValue = {1, 1, 1};
  fade.duration = 0.18f;
}

// The exchanges' buttons; the shop binds them by name (scenes/MapShop).
engine::Button& ShopButton(GameObject& window, const std::string& name, const std::string& colour,
                           const std::string& caption, Vector2 position, Vector2 size = {680, 130}) {
  // Anchored at the window's centre, so positions count from there and negative y goes down. No
  // click handler is added, and renaming a button breaks the binding by name.
  return ui::SlicedButton(window, name, colour, caption, {0.5f, 0.5f}, size, position);
}

GameObject& OfferLives(GameObject& canvas) {
  Window w = BuildWindow(canvas, "LivesPanel", {900, 920}, 20);
  GameObject& heart = ui::Element(*w.body, "LivesPanelHeart", {0.5f, 0.5f}, {200, 200}, {0, 220});
  ui::SpriteImage(heart, "UIReferences/vidas");
  // LivesOfferTexts gets both the title and the body text, so the phrases set here are starting
  // values that it can replace.
  auto& texts = w.root->AddComponent<LivesOfferTexts>();
  texts.title = w.title;
  texts.body = &BodyText(*w.body, "LivesPanelText", Phrase::Text(21), {760, 150}, {0, 62});
  ShopButton(*w.body, "LivesForCoins", "orange", Phrase::Text(22), {0, -90});
  ShopButton(*w.body, "LivesUnlimited", "purple", Phrase::Text(23), {0, -235}, {680, 150});
  ShopButton(*w.body, "LivesVideo", "green", Phrase::Text(16), {0, -368}, {420, 110});
  return *w.root;
}

GameObject& OfferCoins(GameObject& canvas) {
  Window w = BuildWindow(canvas, "CoinsPanel", {900, 760}, 24);
  GameObject& icon = ui::Element(*w.body, "CoinsPanelIcon", {0.5f, 0.5f}, {220, 220}, {0, 170});
  ui::SpriteImage(icon, "UIReferences/billetes");
  BodyText(*w.body, "CoinsPanelText", Phrase::Text(25), {760, 150}, {0, -20});
  // Two buttons 280 wide at x = -150 and 150 cover -290 to -10 and 10 to 290, which leaves a gap
  // of 20 between them.
  ShopButton(*w.body, "CoinsForHardCoins", "orange", Phrase::Text(206), {-150, -210}, {280, 120});
  ShopButton(*w.body, "CoinsVideo", "green", Phrase::Text(16), {150, -210}, {280, 120});
  return *w.root;
}

GameObject& OfferHardCoins(GameObject& canvas) {
  Window w = BuildWindow(canvas, "HardCoinsPanel", {900, 700}, 26);
  GameObject& icon = ui::Element(*w.body, "HardCoinsPanelIcon", {0.5f, 0.5f}, {220, 220}, {0, 140});
  ui::SpriteImage(icon, "UIReferences/balonoro");
  BodyText(*w.body, "HardCoinsPanelText", Phrase::Text(27), {760, 120}, {0, -40});
  ShopButton(*w.body, "HardCoinsVideo", "green", Phrase::Text(16), {0, -200}, {420, 120});
  return *w.root;
}

// One pack of tickets: its name, its price (a label that follows the purchases) and the pay icon.
void TicketPack(GameObject& window, const std::string& name, int phrase, TicketsPriceSetter::prices price,
                const std::string& payIcon, float y) {
  // The button's own caption stays empty because the name, price and icon are separate children,
  // each anchored to the left or right edge. Coins packs are orange; both hard-coin prices give
  // blue.
  engine::Button& buy = ShopButton(
      window, name, price == TicketsPriceSetter::prices::Coins ? "orange" : "blue", "", {0, y}, {700, 120});
  GameObject& label = ui::Element(buy.gameObject(), name + "Name", {0, 0.5f}, {300, 80}, {180, 4});
  ui::Label(label, Phrase::Text(phrase), 44, engine::TextAnchor::MiddleLeft)
      .SetFontStyle(engine::Text::FontStyle::Bold);
  GameObject& cost = ui::Element(buy.gameObject(), name + "Price", {1, 0.5f}, {200, 80}, {-190, 4});
  // Starts blank: the TicketsPriceSetter added below supplies the text for the price kind it is
  // given.
  ui::Label(cost, "", 48, engine::TextAnchor::MiddleRight).SetFontStyle(engine::Text::FontStyle::Bold);
  cost.AddComponent<TicketsPriceSetter>().price = price;
  GameObject& icon = ui::Element(buy.gameObject(), name + "PayIcon", {1, 0.5f}, {80, 80}, {-60, 4});
  ui::SpriteImage(icon, payIcon).SetRaycastTarget(false);
}

// The window's root must stay a direct child of `container`: BuildMapRoulette finds the roulette's
// screen by taking the parent of the tickets panel.
GameObject& OfferTickets(GameObject& container) {
  Window w = BuildWindow(container, "TicketsPanel", {900, 880}, 28);
  BodyText(*w.body, "TicketsPanelText", Phrase::Text(29), {760, 110}, {0, 250});
  TicketPack(*w.body, "Tickets1", 209, TicketsPriceSetter::prices::Coins, "UIReferences/billetes", 90);
  TicketPack(*w.body, "Tickets5", 210, TicketsPriceSetter::prices::HardCoins, "UIReferences/balonoro", -50);
  TicketPack(*w.body, "Tickets10", 211, TicketsPriceSetter::prices::HardCoins2, "UIReferences/balonoro",
             -190);
  ShopButton(*w.body, "TicketsVideo", "green", Phrase::Text(16), {0, -330}, {420, 110});
  return *w.root;
}

// The hints share title phrase 212 and differ in text and icon. `name` prefixes the names of the
// child objects, so it should be unique on the canvas.
GameObject& Hint(GameObject& canvas, const std::string& name, int phrase, const std::string& icon) {
  Window w = BuildWindow(canvas, name, {860, 640}, 212);
  GameObject& picture = ui::Element(*w.body, name + "Icon", {0.5f, 0.5f}, {190, 190}, {0, 120});
  ui::SpriteImage(picture, icon);
  BodyText(*w.body, name + "Text", Phrase::Text(phrase), {740, 170}, {0, -60});
  engine::Button& ok =
      ui::SlicedButton(*w.body, name + "Ok", "green", Phrase::Text(15), {0.5f, 0}, {300, 110}, {0, 70});
  // `w` is a local that dies on return, so the handler captures a copy of the root pointer and not
  // the Window.
  GameObject* root = w.root;
  ok.onClick.Add(root, [root] { root->SetActive(false); });
  return *w.root;
}

// MsgSetter sits on the holder, which stays active, and not on the panel, which BuildWindow leaves
// inactive. The component therefore keeps running while the box it controls is hidden.
void MessageBox(GameObject& canvas) {
  GameObject& holder = ui::Stretch(canvas, "MsgBox");
  Window w = BuildWindow(holder, "MsgPanel", {840, 520}, 207);
  engine::Text& text = BodyText(*w.body, "MsgText", "", {720, 220}, {0, 20}, 48);
  engine::Button& ok =
      ui::SlicedButton(*w.body, "MsgOk", "green", Phrase::Text(15), {0.5f, 0}, {300, 110}, {0, 70});
  GameObject* root = w.root;
  ok.onClick.Add(root, [root] { root->SetActive(false); });
  auto& setter = holder.AddComponent<MsgSetter>();
  setter.MsgPanel = w.root;
  setter.msg = &text;
}

// The Toggle is on the 110-unit box, not on the row, so the label beside it is no part of the
// control. The caller connects the returned toggle to its setting.
engine::Toggle& SettingToggle(GameObject& window, const std::string& name, int phrase, float y) {
  GameObject& row = ui::Element(window, name, {0.5f, 0.5f}, {700, 120}, {0, y});
  ui::Label(ui::Element(row, name + "Label", {0, 0.5f}, {480, 100}, {250, 0}), Phrase::Text(phrase), 50,
            engine::TextAnchor::MiddleLeft, kit::kInk);
  GameObject& box = ui::Element(row, name + "Box", {1, 0.5f}, {110, 110}, {-60, 0});
  ui::SpriteImage(box, "UIReferences/noCheck");
  GameObject& check = ui::Stretch(box, name + "Check");
  engine::Image& mark = ui::SpriteImage(check, "UIReferences/check");
  // The mark covers the box completely; without this it would take the pointer in place of the
  // box's own image.
  mark.SetRaycastTarget(false);
  auto& toggle = box.AddComponent<engine::Toggle>();
  toggle.SetGraphic(&mark);
  return toggle;
}

GameObject& SettingsPanel(GameObject& canvas) {
  Window w = BuildWindow(canvas, "SettingsPanel", {860, 700}, 84);
  auto& settings = w.body->AddComponent<SettingsManager>();
  settings.musicToggle = &SettingToggle(*w.body, "Music", 85, 150);
  settings.fxToggle = &SettingToggle(*w.body, "Fx", 86, 10);
  settings.precisionToggle = &SettingToggle(*w.body, "Precision", 87, -130);
  // The toggles report by name, as the settings screen's authored bindings do.
  settings.musicToggle->onValueChanged.Add(&settings, [&settings](bool) { settings.ChangeMusic(); });
  // The new value is dropped: the Change methods take no argument, so SettingsManager has to work
  // out the state itself from the toggles it was given above.
  settings.fxToggle->onValueChanged.Add(&settings, [&settings](bool) { settings.ChangeFx(); });
  settings.precisionToggle->onValueChanged.Add(&settings, [&settings](bool) { settings.ChangeMode(); });
  BuildAdmanPanel(canvas, *w.body);
  return *w.root;
}

}  // namespace

// Children are added back to front: shade, fitted area, window, then ribbon and close button on
// the window. The root comes back inactive, so a caller must activate it to show the panel, and
// hiding the root hides the shade too.
Window BuildWindow(GameObject& parent, const std::string& name, Vector2 size, int titlePhrase) {
  Window w;
  w.root = &ui::Stretch(parent, name);
  ui::Panel(ui::Stretch(*w.root, name + "Shade"), kit::kShade);
  // The title ribbon stands out above the window and the close button beside it; both must stay on
  // screen in either orientation.
  GameObject& fit = ui::Stretch(*w.root, name + "Fit");
  // Counts the parts that stick out: the close button reaches 40 past the right edge and the
  // ribbon about 98 above the top. A 900 x 920 window asks for 1000 x 1180. Moving either part
  // further out means raising these margins.
  fit.AddComponent<FitToScreen>().size = {size.x + 100, size.y + 260};
  w.body = &ui::Element(fit, name + "Window", {0.5f, 0.5f}, size, {0, -20});
  ui::SlicedImage(*w.body, "UI/panel", 64, 1.2f);
  PopIn(*w.body);
  GameObject& ribbon = ui::Element(*w.body, name + "Title", {0.5f, 1}, {700, 175}, {0, 10});
  ui::SpriteImage(ribbon, "UI/ribbon").SetRaycastTarget(false);
  GameObject& caption = ui::Stretch(ribbon, name + "TitleText");
  // The insets keep the text off the ribbon's ends: 700 - 2 * 90 leaves 520 units of width, and
  // the 24 at the bottom lifts the text above the ribbon's middle.
  engine::RectTransform::Of(caption).SetOffsetMin({90, 24});
  engine::RectTransform::Of(caption).SetOffsetMax({-90, 0});
  w.title = &ui::Label(caption, Phrase::Text(titlePhrase), 56);
  w.title->SetFontStyle(engine::Text::FontStyle::Bold);
  // Long titles ("No goal this time", other languages) shrink to stay on one line of the ribbon.
  w.title->SetHorizontalOverflow(engine::Text::HorizontalOverflow::Overflow);
  // Best fit picks a size from 30 to 56, so a short title keeps the full 56 set above.
  w.title->SetResizeTextForBestFit(true);
  w.title->SetResizeTextRange(30, 56);
  w.close = &ui::IconButton(*w.body, name + "Close", "UI/close", {1, 1}, {120, 120}, {-20, -20});
  GameObject* root = w.root;
  // Callers may add further handlers to this button, as BuildMapRoulette does to hide its whole
  // screen as well.
  w.close->onClick.Add(root, [root] { root->SetActive(false); });
  w.root->AddComponent<BackClose>().button = w.close;
  w.root->SetActive(false);
  return w;
}

// `text` may be empty for a block filled in later, as the message box does through the returned
// reference.
engine::Text& BodyText(GameObject& window, const std::string& name, const std::string& text, Vector2 size,
                       Vector2 position, int fontSize) {
  GameObject& go = ui::Element(window, name, {0.5f, 0.5f}, size, position);
  return ui::Label(go, text, fontSize, engine::TextAnchor::MiddleCenter, kit::kInk);
}

// The holder stays active and carries RewardMsg, while the pop-up under it is switched on and off.
// RewardMsg gets the pop-up, its icon and its amount text, so the picture and blank amount set
// here are placeholders.
void BuildRewardPopUp(GameObject& canvas) {
  GameObject& holder = ui::Stretch(canvas, "Rewards");
  GameObject& popUp = ui::Element(holder, "RewardPopUp", {0.5f, 0.5f}, {620, 420}, {0, 200});
  ui::SlicedImage(popUp, "UI/panel", 64, 1, engine::Color{1, 0.97f, 0.85f, 1}).SetRaycastTarget(false);
  PopIn(popUp);
  GameObject& caption = ui::Element(popUp, "RewardCaption", {0.5f, 1}, {560, 80}, {0, -70});
  ui::Label(caption, Phrase::Text(208), 50, engine::TextAnchor::MiddleCenter, kit::kInk)
      .SetFontStyle(engine::Text::FontStyle::Bold);
  GameObject& icon = ui::Element(popUp, "RewardIcon", {0.5f, 0.5f}, {170, 170}, {-110, -30});
  engine::Image& image = ui::SpriteImage(icon, "UIReferences/billetes");
  image.SetRaycastTarget(false);
  GameObject& amount = ui::Element(popUp, "RewardAmount", {0.5f, 0.5f}, {260, 120}, {110, -30});
  engine::Text& text = ui::Label(amount, "", 90, engine::TextAnchor::MiddleLeft, kit::kInk);
  text.SetFontStyle(engine::Text::FontStyle::Bold);
  auto& close = popUp.AddComponent<TimeEvent>();
  close.time = 2;
  // The countdown is tied to enabling, so the pop-up has to be shown through SetActive for the two
  // seconds to start.
  close.invokeAt = TimeEvent::magicMethods::OnEnable;
  close.OnTimeEnd.Add(&popUp, [&popUp] { popUp.SetActive(false); });
  popUp.SetActive(false);
  auto& reward = holder.AddComponent<RewardMsg>();
  reward.parent = &popUp;
  reward.icon = &image;
  reward.amountText = &text;
}

// Call it once per canvas, since it adds a PanelManager and objects with fixed names. The settings
// panel is handed out through `settings` and not stored in the manager.
PanelManager& BuildMapPanels(GameObject& canvas, GameObject*& settings) {
  auto& manager = canvas.AddComponent<PanelManager>();
  // The tickets panel lives in the roulette's screen, which src/scenes/MapRoulette.cpp fills. An offer
  // the player cannot pay opens the missing currency's panel over it, so the currencies come after.
  GameObject& roulette = ui::Stretch(canvas, "RouletteScreen");
  manager.ticketsPanel = &OfferTickets(roulette);
  // With its screen inactive, the tickets panel stays hidden even when it is activated itself;
  // both must be active for it to show.
  roulette.SetActive(false);
  manager.livesPanel = &OfferLives(canvas);
  manager.coinsPanel = &OfferCoins(canvas);
  manager.hardCoinsPanel = &OfferHardCoins(canvas);
  manager.customizeMsgPanel = &Hint(canvas, "CustomizeMsgPanel", 30, "Icons/Shirts/stripes_blue");
  manager.rouletteMsgPanel = &Hint(canvas, "RouletteMsgPanel", 31, "UI/ticket");
  manager.changeControlMsgPanel = &Hint(canvas, "ChangeControlMsgPanel", 32, "UIReferences/target");
  settings = &SettingsPanel(canvas);
  BuildRewardPopUp(canvas);
  // Built last, so a message is drawn over the panels created before it on this canvas.
  MessageBox(canvas);
  return manager;
}

}  // namespace freekick
