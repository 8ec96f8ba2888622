/*
 * Assembles the advert objects and a panel for trying them by hand. CreateAdman builds one
 * persistent root whose children are the two sheet readers, the two network managers and the house
 * advert manager, and fills them from config "ads". BuildAdmanPanel makes a window with one button
 * per mediator operation and a reward counter, then adds the button that opens it.
 */
#include "scenes/AdsSetup.h"

#include "ads/Adman.h"
#include "ads/AdmanButtons.h"
#include "ads/AdmanReader.h"
#include "ads/AdmobManager.h"
#include "ads/AdsVarlopManager.h"
#include "ads/AdsVarlopReader.h"
#include "ads/VideoNetManager.h"
#include "engine/core/Engine.h"
#include "engine/platform/Config.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scenes/MapPanels.h"
#include "scenes/MetaKit.h"
#include "scenes/UiKit.h"

namespace freekick {

void CreateAdman(engine::World& world, const std::string& nextScene) {
  if (Adman::instance) return;
  engine::RecordReader config = engine::Config::Section("ads");
  // Both sheet readers get this same limit; 4 is the starting value that the config entry may
  // replace.
  float answerLimit = 4;
  config.Read("sheetAnswerLimit", answerLimit);

  engine::GameObject& root = world.CreateGameObject("Adman");
  engine::DontDestroyOnLoad(&root);  // before its first Start: the boot may move on in any frame
  Adman& adman = root.AddComponent<Adman>();
  adman.nextScene = nextScene;
  // The banner belongs to the map alone (its ShowBanner), never to play.
  adman.autoShowBanner = false;

  // This and the objects below are children of the root, so they stay alive with it across scene
  // loads.
  auto& reader = world.CreateGameObject("AdmanReader", &root.transform()).AddComponent<AdmanReader>();
  config.Read("mediationSheet", reader.masterUrlSheet);
  config.Read("alternativeMediationSheet", reader.alternativeUrlSheet);
  reader.answerLimit = answerLimit;

  auto& houseReader =
      world.CreateGameObject("AdsVarlopReader", &root.transform()).AddComponent<AdsVarlopReader>();
  config.Read("houseAdsSheet", houseReader.masterUrlSheet);
  houseReader.answerLimit = answerLimit;

  world.CreateGameObject("AdmobManager", &root.transform()).AddComponent<AdmobManager>();
  world.CreateGameObject("VideoNetManager", &root.transform()).AddComponent<VideoNetManager>();
  auto& house =
      world.CreateGameObject("AdsVarlopManager", &root.transform()).AddComponent<AdsVarlopManager>();
  house.defaultInterstitial = engine::Texture::Load("Ads/houseAdDefault");
  house.closeButton = engine::Texture::Load("Ads/houseAdClose");
  config.Read("makerStorePage", house.defaultUrl);
}

void BuildAdmanPanel(engine::GameObject& canvas, engine::GameObject& settings) {
  Window w = BuildWindow(canvas, "AdmanPanel", {860, 1000}, 84);
  w.title->SetText("Adman");
  auto& buttons = w.body->AddComponent<AdmanButtons>();
  const char* operations[] = {"ShowBanner",   "HideBanner",   "ShowInterstitial",
                              "ShowNetworkA", "ShowNetworkB", "ShowRewardedVideo"};
  // Buttons are 100 high and 115 apart, which leaves gaps of 15: six of them run from 300 down to
  // -275, and the counter lands at -390.
  float y = 300;
  // Each name serves as object name suffix, caption and bound operation, so it must match an
  // operation AdmanButtons knows.
  for (const char* operation : operations) {
    // A developer's panel: the captions are the operations' own names.
    ui::SlicedButton(*w.body, std::string("Adman") + operation, "blue", operation, {0.5f, 0.5f}, {560, 100},
                     {0, y})
        .BindOperation(buttons, operation);
    y -= 115;
  }
  engine::GameObject& counter = ui::Element(*w.body, "AdmanReward", {0.5f, 0.5f}, {560, 90}, {0, y});
  buttons.reward = &ui::Label(counter, "0", 56, engine::TextAnchor::MiddleCenter, kit::kInk);

  engine::Button& open =
      ui::SlicedButton(settings, "AdmanButtons", "purple", "Ads", {0, 0}, {160, 80}, {110, 60});
  engine::GameObject* panel = w.root;
  open.onClick.Add(panel, [panel] { panel->SetActive(true); });
}

}  // namespace freekick
