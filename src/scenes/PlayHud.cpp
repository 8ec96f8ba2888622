#include "scenes/PlayHud.h"

#include <string>
#include <vector>

#include "ads/OnEnableShowAd.h"
#include "core/MuteControl.h"
#include "core/Sentences.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "meta/Phrase.h"
#include "physics/Shoot.h"
#include "play/ClockInGame.h"
#include "play/DistanceSetter.h"
#include "play/HudSetter.h"
#include "play/PlusScore.h"
#include "play/StarSound.h"
#include "scenes/BackClose.h"
#include "scenes/BackKey.h"
#include "scenes/LoseTexts.h"
#include "scenes/MapPanels.h"
#include "scenes/MetaKit.h"
#include "scenes/OrientationAnchor.h"
#include "scenes/OrientationFit.h"
#include "scenes/PopUpAnimation.h"
#include "scenes/ResultReveal.h"
#include "scenes/RowLayout.h"
#include "scenes/UiKit.h"

namespace freekick {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr Color kBar{0.05f, 0.1f, 0.08f, 0.75f};
constexpr Color kGold{1.0f, 0.82f, 0.2f, 1};
constexpr Color kDim{0, 0, 0, 0.55f};

// A text that shows a phrase of the phrase file once the dictionary is ready; `fallback` until then.
engine::Text& PhraseLabel(GameObject& object, int id, const std::string& fallback, int size,
                          Color color = Color::White()) {
  engine::Text& text = ui::Label(object, fallback, size, engine::TextAnchor::MiddleCenter, color);
  object.AddComponent<Sentences>().idPhrase = id;
  return text;
}

engine::Image& Icon(GameObject& object, const std::string& sprite) {
  auto& image = object.AddComponent<engine::Image>();
  image.SetSprite(engine::Sprite::Load(sprite));
  image.SetPreserveAspect(true);
  image.SetRaycastTarget(false);
  return image;
}

// A counter holder: its icon on the holder itself, the number in a child text.
engine::Text& Counter(GameObject& canvas, const std::string& name, const std::string& sprite, Vector2 anchor,
                      float side) {
  GameObject& holder = ui::Element(canvas, name, anchor, {300, 120});
  Icon(holder, sprite);
  GameObject& number = ui::Element(holder, name + "Text", {0.5f, 0.5f}, {170, 110}, {side * 210.0f, 0});
  return ui::Label(number, "", 64,
                   side < 0 ? engine::TextAnchor::MiddleRight : engine::TextAnchor::MiddleLeft);
}

engine::Image& StarBar(GameObject& parent, int index) {
  GameObject& holder = ui::Element(parent, "StarBarHolder" + std::to_string(index), {0.5f, 0.5f}, {200, 28},
                                   {-210.0f + 210.0f * static_cast<float>(index), -70});
  ui::Panel(holder, kDim);
  auto& fill = ui::Panel(ui::Stretch(holder, "StarBar" + std::to_string(index)), kGold);
  fill.SetType(engine::Image::Type::Filled);
  fill.SetFillMethod(engine::Image::FillMethod::Horizontal);
  fill.SetFillAmount(0);
  return fill;
}

engine::Toggle& Star(GameObject& parent, const std::string& name, float x) {
  GameObject& star = ui::Element(parent, name, {0.5f, 0.5f}, {170, 170}, {x, 0});
  Icon(star, "UI/star_off");
  GameObject& on = ui::Stretch(star, name + "On");
  auto& toggle = star.AddComponent<engine::Toggle>();
  toggle.SetGraphic(&Icon(on, "UI/star_on"));
  toggle.SetInteractable(false);
  return toggle;
}

// A threshold line: its text, and as its first child the check mark.
engine::Text& TargetLine(GameObject& parent, const std::string& name, float y) {
  GameObject& line = ui::Element(parent, name, {0.5f, 0.5f}, {640, 90}, {40, y});
  GameObject& mark = ui::Element(line, name + "Check", {0, 0.5f}, {80, 80}, {-60, 0});
  Icon(mark, "UIReferences/noCheck");
  return ui::Label(line, "", 50, engine::TextAnchor::MiddleLeft, kit::kInk);
}

// A reward line: an icon and the amount text, which the result screen shows or hides with its line.
engine::Text& RewardLine(GameObject& parent, const std::string& name, const std::string& sprite, float x,
                         float y) {
  GameObject& line = ui::Element(parent, name, {0.5f, 0.5f}, {260, 110}, {x, y});
  ui::SlicedImage(line, "UI/progress_back", 24, 1.2f, engine::Color{0.55f, 0.62f, 0.9f, 1})
      .SetRaycastTarget(false);
  Icon(ui::Element(line, name + "Icon", {0, 0.5f}, {100, 100}, {50, 0}), sprite);
  engine::Text& text = ui::Label(ui::Element(line, name + "Text", {1, 0.5f}, {150, 100}, {-75, 0}), "0", 60,
                                 engine::TextAnchor::MiddleLeft);
  text.SetFontStyle(engine::Text::FontStyle::Bold);
  return text;
}

// The phrases are read as the screen is built (the dictionary loads at boot); without one the text
// shows `fallback`.
void PhraseOrFallback(engine::Text& text, const std::string& fallback) {
  if (text.text().empty()) text.SetText(fallback);
}

// A screen in the map's window style: shade, framed window popping in, title ribbon. The close button
// stays only where closing means going on (the pause).
Window PlayWindow(GameObject& canvas, const std::string& name, Vector2 size, int titlePhrase,
                  const std::string& title, bool closes) {
  Window w = BuildWindow(canvas, name, size, titlePhrase);
  PhraseOrFallback(*w.title, title);
  if (!closes) w.close->gameObject().SetActive(false);
  return w;
}

// A button in the map's style whose caption is a phrase, bound to an operation of the HUD.
engine::Button& PhraseButton(GameObject& parent, const std::string& name, const std::string& colour,
                             int phrase, const std::string& caption, Vector2 size, Vector2 position,
                             HudSetter& hud, const char* operation) {
  engine::Button& button =
      ui::SlicedButton(parent, name, colour, Phrase::Text(phrase), {0.5f, 0}, size, position);
  PhraseOrFallback(*button.GetComponentInChildren<engine::Text>(true), caption);
  button.BindOperation(hud, operation);
  return button;
}

// Map and Restart side by side at the bottom of a window; returns the Map button.
engine::Button& ExitButtons(GameObject& window, HudSetter& hud, const std::string& prefix) {
  engine::Button& menu =
      PhraseButton(window, prefix + "Menu", "blue", 52, "Map", {330, 130}, {-185, 110}, hud, "Menu");
  PhraseButton(window, prefix + "Restart", "orange", 51, "Restart", {330, 130}, {185, 110}, hud, "Restart");
  return menu;
}

// Stars and threshold lines, shared by both result screens; the first line sits at `firstLine`.
void ResultParts(GameObject& window, const std::string& prefix, float firstLine,
                 std::vector<engine::Toggle*>& stars, std::vector<engine::Text*>& lines) {
  GameObject& row = ui::Element(window, prefix + "Stars", {0.5f, 1}, {700, 200}, {0, -230});
  for (int i = 0; i < 3; ++i) {
    stars.push_back(
        &Star(row, prefix + "Star" + std::to_string(i), -220.0f + 220.0f * static_cast<float>(i)));
    engine::Text& line =
        TargetLine(window, prefix + "Target" + std::to_string(i), firstLine - 90.0f * static_cast<float>(i));
    line.gameObject().SetActive(false);
    lines.push_back(&line);
  }
}

// The result screens end only by leaving: the back key takes the way to the map.
void BackToMap(const Window& w, engine::Button& menu) {
  w.root->GetComponent<BackClose>()->button = &menu;
}

}  // namespace

HudSetter& BuildPlayHud(engine::World& world, ClockInGame& clock, engine::Animator& kicker) {
  GameObject& canvas = ui::Canvas(world, "HudCanvas", 10);
  canvas.AddComponent<OrientationFit>();
  GameObject& root = world.CreateGameObject("Hud");
  auto& hud = root.AddComponent<HudSetter>();
  hud.clock = &clock;

  // The top bar: shots on the left, score and star bars in the middle, time and pause on the right.
  // Across the whole width in either orientation.
  GameObject& bar = ui::Element(canvas, "TopBar", {0.5f, 1}, {1080, 250}, {0, -125});
  engine::RectTransform::Of(bar).SetAnchors({0, 1}, {1, 1});
  engine::RectTransform::Of(bar).SetSizeDelta({0, 250});
  ui::Panel(bar, kBar);
  hud.shoots = &Counter(canvas, "ShootsLabel", "UIReferences/balones", {0.12f, 0.955f}, 1);
  hud.shootsLabel = &hud.shoots->transform().parent()->gameObject();
  hud.time = &Counter(canvas, "TimeLabel", "UIReferences/tiempo", {0.12f, 0.955f}, 1);
  hud.timeLabel = &hud.time->transform().parent()->gameObject();
  GameObject& scoreBox = ui::Element(canvas, "ScoreBox", {0.5f, 1}, {640, 230}, {0, -115});
  PhraseLabel(ui::Element(scoreBox, "ScoreCaption", {0.5f, 1}, {400, 60}, {0, -40}), 46, "Score", 42);
  hud.score = &ui::Label(ui::Element(scoreBox, "Score", {0.5f, 0.5f}, {500, 110}, {0, 5}), "0", 96,
                         engine::TextAnchor::MiddleCenter, kGold);
  for (int i = 0; i < 3; ++i) hud.starsProgress.push_back(&StarBar(scoreBox, i));
  engine::Button& pause =
      ui::TextButton(canvas, "PauseButton", "", {0.92f, 0.955f}, {130, 130}, {0, 0}, Color::White());
  pause.GetComponent<engine::Image>()->SetSprite(engine::Sprite::Load("UI/Buttons/pause"));
  pause.BindOperation(hud, "Pause");

  // Under the ball in portrait; a wide view puts the kicker there, so in landscape it sits under the bar.
  GameObject& distance = ui::Element(canvas, "Distance", {0.5f, 0.1f}, {300, 90});
  ui::Label(distance, "", 64);
  auto& distanceAnchor = distance.AddComponent<OrientationAnchor>();
  distanceAnchor.portrait = {0.5f, 0.1f};
  distanceAnchor.landscape = {0.5f, 0.715f};
  distance.AddComponent<DistanceSetter>();

  GameObject& control = ui::Element(canvas, "ShotControl", {0.64f, 0.17f}, {180, 180});
  Icon(control, "UI/finger").SetColor({1, 1, 1, 0.8f});
  control.SetActive(false);
  auto& mute = root.AddComponent<MuteControl>();
  mute.control = &control;
  mute.anim = &kicker;
  mute.newTurn = &Shoot::EventDidPrepareNewTurn;

  GameObject& popUp = ui::Element(canvas, "PlusScore", {0.5f, 0.62f}, {500, 160});
  auto& plus = canvas.AddComponent<PlusScore>();
  plus.label = &ui::Label(popUp, "", 110, engine::TextAnchor::MiddleCenter, kGold);
  popUp.AddComponent<PopUpAnimation>();
  popUp.SetActive(false);

  const Window pausing = PlayWindow(canvas, "PausePanel", {820, 760}, 49, "Paused", true);
  hud.pausePanel = pausing.root;
  pausing.close->BindOperation(hud, "Return");
  PhraseButton(*pausing.body, "Resume", "green", 50, "Resume", {480, 160}, {0, 400}, hud, "Return");
  ExitButtons(*pausing.body, hud, "Pause");

  const Window winWindow = PlayWindow(canvas, "WinPanel", {920, 1180}, 53, "Level complete!", false);
  GameObject& win = *winWindow.body;
  hud.winPanel = winWindow.root;
  ResultParts(win, "Win", 190, hud.starsWin, hud.targetsWin);
  engine::Text& rewardsCaption =
      ui::Label(ui::Element(win, "WinRewardsCaption", {0.5f, 0.5f}, {600, 80}, {0, -110}), Phrase::Text(54),
                54, engine::TextAnchor::MiddleCenter, kit::kInk);
  rewardsCaption.SetFontStyle(engine::Text::FontStyle::Bold);
  PhraseOrFallback(rewardsCaption, "Rewards");
  // The lines shown stay centred, as the pre-game screen's rewards do.
  GameObject& rewards = ui::Element(win, "WinRewards", {0.5f, 0.5f}, {840, 120}, {0, -210});
  rewards.AddComponent<RowLayout>().spacing = 20;
  hud.rewardSC = &RewardLine(rewards, "RewardCoins", "UIReferences/billetes", -280, 0);
  hud.rewardHC = &RewardLine(rewards, "RewardHardCoins", "UIReferences/balonoro", 0, 0);
  hud.rewardTickets = &RewardLine(rewards, "RewardTickets", "UI/ticket", 280, 0);
  BackToMap(winWindow, ExitButtons(win, hud, "Win"));
  win.AddComponent<OnEnableShowAd>();  // between attempts, never in play
  // On the canvas, which both result screens share and which stays active.
  auto& sounds = canvas.AddComponent<StarSound>();
  sounds.good = &ui::Element(canvas, "StarGood", {0.5f, 0.5f}, {1, 1}).AddComponent<engine::AudioSource>();
  sounds.good->SetClip(engine::AudioClip::Load("Sound/star_good"));
  sounds.evil = &ui::Element(canvas, "StarBad", {0.5f, 0.5f}, {1, 1}).AddComponent<engine::AudioSource>();
  sounds.evil->SetClip(engine::AudioClip::Load("Sound/star_bad"));
  auto& reveal = win.AddComponent<ResultReveal>();
  reveal.stars = hud.starsWin;
  reveal.rewards = {hud.rewardSC, hud.rewardHC, hud.rewardTickets};
  reveal.sounds = &sounds;

  const Window loseWindow = PlayWindow(canvas, "LosePanel", {920, 1040}, 55, "So close!", false);
  GameObject& lose = *loseWindow.body;
  hud.losePanel = loseWindow.root;
  ResultParts(lose, "Lose", 120, hud.starsLose, hud.targetsLose);
  auto& loseReveal = lose.AddComponent<ResultReveal>();
  loseReveal.stars = hud.starsLose;
  loseReveal.sounds = &sounds;
  engine::Text& loseBody = ui::Label(ui::Element(lose, "LoseBody", {0.5f, 0.5f}, {800, 160}, {0, -200}), "",
                                     46, engine::TextAnchor::MiddleCenter, kit::kInk);
  auto& loseTexts = loseWindow.root->AddComponent<LoseTexts>();
  loseTexts.title = loseWindow.title;
  loseTexts.body = &loseBody;
  BackToMap(loseWindow, ExitButtons(lose, hud, "Lose"));
  lose.AddComponent<OnEnableShowAd>();

  GameObject& loading = ui::Stretch(canvas, "LoadingPanel");
  ui::Panel(loading, Color::Black());
  PhraseLabel(ui::Element(loading, "LoadingText", {0.5f, 0.5f}, {800, 140}), 119, "Loading...", 72);

  loading.SetActive(false);
  // The back key closes the top-most screen; with none open it pauses, unless the attempt is over.
  auto& back = canvas.AddComponent<BackKey>();
  back.OnNothingToClose.Add(&hud, [&hud, &loading] {
    if (!HudSetter::finish && !loading.activeSelf()) hud.Pause();
  });
  hud.loadingPanel = &loading;
  return hud;
}

}  // namespace freekick
