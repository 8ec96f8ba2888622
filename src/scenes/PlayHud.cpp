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
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "physics/Shoot.h"
#include "play/ClockInGame.h"
#include "play/DistanceSetter.h"
#include "play/HudSetter.h"
#include "play/PlusScore.h"
#include "play/StarSound.h"
#include "scenes/PopUpAnimation.h"
#include "scenes/ResultReveal.h"
#include "scenes/UiKit.h"

namespace freekick {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr Color kBar{0.05f, 0.1f, 0.08f, 0.75f};
constexpr Color kPanel{0.06f, 0.16f, 0.1f, 0.94f};
constexpr Color kGold{1.0f, 0.82f, 0.2f, 1};
constexpr Color kGreen{0.2f, 0.62f, 0.28f, 1};
constexpr Color kBlue{0.18f, 0.42f, 0.78f, 1};
constexpr Color kDim{0, 0, 0, 0.55f};

// A text that shows a phrase of the phrase file once the dictionary is ready; `fallback` until then.
engine::Text& Phrase(GameObject& object, int id, const std::string& fallback, int size,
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
  return ui::Label(line, "", 50, engine::TextAnchor::MiddleLeft);
}

// A reward line: an icon and the amount text, which the result screen shows or hides with its line.
engine::Text& RewardLine(GameObject& parent, const std::string& name, const std::string& sprite, float x) {
  GameObject& line = ui::Element(parent, name, {0.5f, 0.5f}, {260, 110}, {x, -300});
  Icon(ui::Element(line, name + "Icon", {0, 0.5f}, {100, 100}, {50, 0}), sprite);
  return ui::Label(ui::Element(line, name + "Text", {1, 0.5f}, {150, 100}, {-75, 0}), "0", 60,
                   engine::TextAnchor::MiddleLeft);
}

GameObject& Window(GameObject& canvas, const std::string& name, int titlePhrase, const std::string& title) {
  GameObject& panel = ui::Stretch(canvas, name);
  ui::Panel(panel, kDim);
  GameObject& window = ui::Element(panel, name + "Window", {0.5f, 0.5f}, {900, 1200});
  ui::Panel(window, kPanel);
  Phrase(ui::Element(window, name + "Title", {0.5f, 1}, {860, 140}, {0, -110}), titlePhrase, title, 80,
         kGold);
  return window;
}

// A button whose caption is a phrase of the phrase file, bound to an operation of the HUD.
engine::Button& PhraseButton(GameObject& parent, const std::string& name, int phrase,
                             const std::string& caption, Vector2 anchor, Vector2 position, Color color,
                             HudSetter& hud, const char* operation) {
  engine::Button& button = ui::TextButton(parent, name, caption, anchor, {380, 140}, position, color);
  button.transform().GetChild(0)->gameObject().AddComponent<Sentences>().idPhrase = phrase;
  button.BindOperation(hud, operation);
  return button;
}

// Map and Restart, at the bottom of a window.
void ExitButtons(GameObject& window, HudSetter& hud, const std::string& prefix) {
  PhraseButton(window, prefix + "Menu", 52, "Map", {0.5f, 0}, {-210, 130}, kBlue, hud, "Menu");
  PhraseButton(window, prefix + "Restart", 51, "Restart", {0.5f, 0}, {210, 130}, kGreen, hud, "Restart");
}

// Stars, threshold lines, and the shared parts of both result screens.
void ResultParts(GameObject& window, const std::string& prefix, std::vector<engine::Toggle*>& stars,
                 std::vector<engine::Text*>& lines) {
  GameObject& row = ui::Element(window, prefix + "Stars", {0.5f, 1}, {700, 200}, {0, -320});
  for (int i = 0; i < 3; ++i) {
    stars.push_back(
        &Star(row, prefix + "Star" + std::to_string(i), -220.0f + 220.0f * static_cast<float>(i)));
    engine::Text& line =
        TargetLine(window, prefix + "Target" + std::to_string(i), 140.0f - 110.0f * static_cast<float>(i));
    line.gameObject().SetActive(false);
    lines.push_back(&line);
  }
}

}  // namespace

GameObject& BuildPlayWindow(GameObject& canvas, const std::string& name, int titlePhrase,
                            const std::string& title) {
  return Window(canvas, name, titlePhrase, title);
}

HudSetter& BuildPlayHud(engine::World& world, ClockInGame& clock, engine::Animator& kicker) {
  GameObject& canvas = ui::Canvas(world, "HudCanvas", 10);
  GameObject& root = world.CreateGameObject("Hud");
  auto& hud = root.AddComponent<HudSetter>();
  hud.clock = &clock;

  // The top bar: shots on the left, score and star bars in the middle, time and pause on the right.
  GameObject& bar = ui::Element(canvas, "TopBar", {0.5f, 1}, {1080, 250}, {0, -125});
  ui::Panel(bar, kBar);
  hud.shoots = &Counter(canvas, "ShootsLabel", "UIReferences/balones", {0.12f, 0.955f}, 1);
  hud.shootsLabel = &hud.shoots->transform().parent()->gameObject();
  hud.time = &Counter(canvas, "TimeLabel", "UIReferences/tiempo", {0.12f, 0.955f}, 1);
  hud.timeLabel = &hud.time->transform().parent()->gameObject();
  GameObject& scoreBox = ui::Element(canvas, "ScoreBox", {0.5f, 1}, {640, 230}, {0, -115});
  Phrase(ui::Element(scoreBox, "ScoreCaption", {0.5f, 1}, {400, 60}, {0, -40}), 46, "Score", 42);
  hud.score = &ui::Label(ui::Element(scoreBox, "Score", {0.5f, 0.5f}, {500, 110}, {0, 5}), "0", 96,
                         engine::TextAnchor::MiddleCenter, kGold);
  for (int i = 0; i < 3; ++i) hud.starsProgress.push_back(&StarBar(scoreBox, i));
  engine::Button& pause =
      ui::TextButton(canvas, "PauseButton", "", {0.92f, 0.955f}, {130, 130}, {0, 0}, Color::White());
  pause.GetComponent<engine::Image>()->SetSprite(engine::Sprite::Load("UI/Buttons/pause"));
  pause.BindOperation(hud, "Pause");

  GameObject& distance = ui::Element(canvas, "Distance", {0.5f, 0.1f}, {300, 90});
  ui::Label(distance, "", 64);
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

  GameObject& pauseWindow = Window(canvas, "PausePanel", 49, "Paused");
  hud.pausePanel = &pauseWindow.transform().parent()->gameObject();
  PhraseButton(pauseWindow, "Resume", 50, "Resume", {0.5f, 0.5f}, {0, 150}, kGreen, hud, "Return");
  ExitButtons(pauseWindow, hud, "Pause");

  GameObject& win = Window(canvas, "WinPanel", 53, "Level complete!");
  hud.winPanel = &win.transform().parent()->gameObject();
  ResultParts(win, "Win", hud.starsWin, hud.targetsWin);
  Phrase(ui::Element(win, "WinRewardsCaption", {0.5f, 0.5f}, {600, 80}, {0, -200}), 54, "Rewards", 54);
  hud.rewardSC = &RewardLine(win, "RewardCoins", "UIReferences/billetes", -280);
  hud.rewardHC = &RewardLine(win, "RewardHardCoins", "UIReferences/balonoro", 0);
  hud.rewardTickets = &RewardLine(win, "RewardTickets", "UI/ticket", 280);
  ExitButtons(win, hud, "Win");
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

  GameObject& lose = Window(canvas, "LosePanel", 55, "So close!");
  hud.losePanel = &lose.transform().parent()->gameObject();
  ResultParts(lose, "Lose", hud.starsLose, hud.targetsLose);
  auto& loseReveal = lose.AddComponent<ResultReveal>();
  loseReveal.stars = hud.starsLose;
  loseReveal.sounds = &sounds;
  Phrase(ui::Element(lose, "LoseBody", {0.5f, 0.5f}, {800, 160}, {0, -250}), 56,
         "The target score got away. Have another go!", 46);
  ExitButtons(lose, hud, "Lose");
  lose.AddComponent<OnEnableShowAd>();

  GameObject& loading = ui::Stretch(canvas, "LoadingPanel");
  ui::Panel(loading, Color::Black());
  Phrase(ui::Element(loading, "LoadingText", {0.5f, 0.5f}, {800, 140}), 119, "Loading...", 72);

  for (GameObject* panel : {hud.pausePanel, hud.winPanel, hud.losePanel, &loading}) panel->SetActive(false);
  hud.loadingPanel = &loading;
  return hud;
}

}  // namespace freekick
