/*
 * Checks the three stored settings, music, fx and precisionMode, along their whole path: a setter
 * saves the value as text in the data folder and raises that setting's own event, and components
 * either make such changes or follow them. The screen is driven through its toggles, the audio
 * switches are judged by the mute flag of their sources, and the precision offer is run through a
 * named operation. Settings are reached through static functions, so the tests rely on the
 * fixture's fresh data folder to start from the defaults. The last test uses no setting: it drives
 * a control from an event and an animator's speed.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/FxSetter.h"
#include "core/MusicSetter.h"
#include "core/MuteControl.h"
#include "core/SerializationManager.h"
#include "core/SettingsManager.h"
#include "core/TryPrecisionMode.h"
#include "core/WorldFixture.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Toggle.h"
#include "services/AnalyticsManager.h"

namespace freekick {
namespace {

class SettingsManagerTest : public WorldFixture {
 protected:
  // The sinks set below capture a vector local to the test body, which is gone by now, so the sink
  // is cleared before the base class destroys the world.
  void TearDown() override {
    AnalyticsManager::SetSink(nullptr);
    WorldFixture::TearDown();
  }
};

struct Setting {
  const char* key;
  bool (*get)();
  void (*set)(bool);
  engine::Event<>* changed;
  // What the getter returns while nothing is stored. The tests also use its opposite as a value
  // that is sure to be a change.
  bool freshInstall;
};
const Setting kSettings[] = {
    {"music", SettingsManager::music, SettingsManager::SetMusic, &SettingsManager::OnChangeMusic, true},
    {"fx", SettingsManager::fx, SettingsManager::SetFx, &SettingsManager::OnChangeFx, true},
    {"precisionMode", SettingsManager::precisionMode, SettingsManager::SetPrecisionMode,
     &SettingsManager::OnChangeMode, false},
};

TEST_F(SettingsManagerTest, AFreshInstallPlaysMusicAndEffectsInTheNormalMode) {
  for (const Setting& s : kSettings) EXPECT_EQ(s.get(), s.freshInstall) << s.key;
}

// Listens to all three events while changing one setting, so an announcement on the wrong event
// would add an entry. Each listener calls the getter as it runs, which proves the new value is
// already in place when the event is raised. For music, on by default, the setter gets false, the
// only entry is "music=off" and the store holds "False".
TEST_F(SettingsManagerTest, EachSettingIsSavedThenAnnouncedOnItsOwnEvent) {
  for (const Setting& s : kSettings) {
    SCOPED_TRACE(s.key);
    std::vector<std::string> raised;
    std::vector<engine::Connection> subs;
    for (const Setting& t : kSettings) {
      subs.push_back(t.changed->Add(
          [&raised, &t] { raised.push_back(std::string(t.key) + "=" + (t.get() ? "on" : "off")); }));
    }
    s.set(!s.freshInstall);
    // The listeners capture a vector local to this pass, and the events outlive it. Connections
    // were added in table order, so index i pairs each with its event.
    for (size_t i = 0; i < subs.size(); ++i) kSettings[i].changed->Remove(subs[i]);
    EXPECT_EQ(raised, std::vector<std::string>{std::string(s.key) + "=" + (s.freshInstall ? "off" : "on")});
    EXPECT_EQ(SerializationManager::ReadFileString(s.key, ""), s.freshInstall ? "False" : "True");
  }
}

TEST_F(SettingsManagerTest, TheScreenShowsTheStoredSettingsAndStoresWhatTheTogglesSay) {
  // Effects are stored as off, against their default, so the screen must show the stored value and
  // not the default.
  SettingsManager::SetFx(false);
  engine::GameObject& screen = world().CreateGameObject("Settings");
  // Kept inactive until the toggle fields are filled in, because activation is what copies the
  // stored settings into the toggles.
  screen.SetActive(false);
  auto& music = world().CreateGameObject("Music", &screen.transform()).AddComponent<engine::Toggle>();
  auto& fx = world().CreateGameObject("Fx", &screen.transform()).AddComponent<engine::Toggle>();
  auto& precision = world().CreateGameObject("Precision", &screen.transform()).AddComponent<engine::Toggle>();
  SettingsManager& settings = screen.AddComponent<SettingsManager>();
  settings.musicToggle = &music;
  settings.fxToggle = &fx;
  settings.precisionToggle = &precision;
  screen.SetActive(true);
  EXPECT_TRUE(music.isOn());
  EXPECT_FALSE(fx.isOn());
  EXPECT_FALSE(precision.isOn());

  std::vector<AnalyticsEvent> sent;
  AnalyticsManager::SetSink([&](const AnalyticsEvent& e) { sent.push_back(e); });
  world().CreateGameObject("Analytics").AddComponent<AnalyticsManager>();
  engine::LogCapture log;
  // Nothing is wired to these toggles, so moving one changes no setting until its handler is
  // called by hand.
  music.SetIsOn(false);
  settings.ChangeMusic();
  EXPECT_FALSE(SettingsManager::music());
  EXPECT_TRUE(log.Contains("ChangeMUSIC"));
  fx.SetIsOn(true);
  settings.CallOperation("ChangeFx");
  EXPECT_TRUE(SettingsManager::fx());
  EXPECT_TRUE(log.Contains("ChangeFX"));

  precision.SetIsOn(true);
  settings.ChangeMode();
  precision.SetIsOn(false);
  settings.ChangeMode();
  EXPECT_FALSE(SettingsManager::precisionMode());
  EXPECT_EQ(log.Count("ChangeMode"), 2u);
  // Only the two mode changes send an event; the music and effects changes above send none.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], AnalyticsEvent::Make("Change Control", "Precision", "", -1));
  EXPECT_EQ(sent[1], AnalyticsEvent::Make("Change Control", "Normal", "", -1));

  // A screen without toggles does nothing rather than fail.
  SettingsManager& bare = world().CreateGameObject("Bare").AddComponent<SettingsManager>();
  // Music is already off and two events were sent, so both must still hold after these calls.
  bare.ChangeMusic();
  bare.ChangeMode();
  EXPECT_FALSE(SettingsManager::music());
  EXPECT_EQ(sent.size(), 2u);
}

// The screen's toggles report every change of value, as the map's settings panel wires them: showing the
// stored settings must not read as the player changing them.
TEST_F(SettingsManagerTest, OpeningTheScreenWritesNothingAndSendsNoEvent) {
  std::vector<AnalyticsEvent> sent;
  AnalyticsManager::SetSink([&](const AnalyticsEvent& e) { sent.push_back(e); });
  world().CreateGameObject("Analytics").AddComponent<AnalyticsManager>();
  engine::GameObject& screen = world().CreateGameObject("Settings");
  screen.SetActive(false);
  SettingsManager& settings = screen.AddComponent<SettingsManager>();
  engine::Toggle* toggles[3];
  int index = 0;
  for (engine::Toggle** slot : {&settings.musicToggle, &settings.fxToggle, &settings.precisionToggle}) {
    auto& toggle = world().CreateGameObject("Toggle", &screen.transform()).AddComponent<engine::Toggle>();
    // The opposite of every stored setting, so showing them changes each toggle.
    toggle.SetIsOnWithoutNotify(index == 2);
    // The index moves on only after it has chosen the toggle's starting value: off, off, on
    // against the stored on, on, off.
    toggles[index++] = &toggle;
    *slot = &toggle;
  }
  // Wired before the screen is activated, so a toggle that notified while being set would run its
  // handler, and the checks below would find a file, an event or a log line.
  toggles[0]->onValueChanged.Add(&settings, [&settings](bool) { settings.ChangeMusic(); });
  toggles[1]->onValueChanged.Add(&settings, [&settings](bool) { settings.ChangeFx(); });
  toggles[2]->onValueChanged.Add(&settings, [&settings](bool) { settings.ChangeMode(); });
  engine::LogCapture log;
  screen.SetActive(true);
  EXPECT_TRUE(toggles[0]->isOn());
  EXPECT_TRUE(toggles[1]->isOn());
  EXPECT_FALSE(toggles[2]->isOn());
  // No setter has run in this test, so a file under one of these keys could only come from opening
  // the screen.
  for (const char* key : {"music", "fx", "precisionMode"}) {
    EXPECT_FALSE(std::filesystem::exists(SerializationManager::PathOf(key))) << key;
  }
  EXPECT_TRUE(sent.empty());
  EXPECT_FALSE(log.Contains("ChangeMode"));
  // A real change still goes through.
  toggles[2]->SetIsOn(true);
  EXPECT_TRUE(SettingsManager::precisionMode());
  ASSERT_EQ(sent.size(), 1u);
}

TEST_F(SettingsManagerTest, SwitchesMuteTheirPlayingSourceAtOnceAndFollowOnlyTheirSetting) {
  engine::GameObject& musicObject = world().CreateGameObject("Music");
  engine::AudioSource& musicSource = musicObject.AddComponent<engine::AudioSource>();
  musicSource.SetClip(engine::AudioClip::Silent("BG_Football_Menu", 60));
  musicSource.SetLoop(true);
  musicSource.Play();
  MusicSetter& musicSwitch = musicObject.AddComponent<MusicSetter>();
  engine::GameObject& fxObject = world().CreateGameObject("Kick");
  engine::AudioSource& fxSource = fxObject.AddComponent<engine::AudioSource>();
  fxObject.AddComponent<FxSetter>();
  EXPECT_FALSE(musicSource.mute());
  EXPECT_FALSE(fxSource.mute());

  SettingsManager::SetMusic(false);
  EXPECT_TRUE(musicSource.mute());
  EXPECT_TRUE(musicSource.isPlaying());  // silent, not stopped
  EXPECT_FALSE(fxSource.mute());
  SettingsManager::SetMusic(true);
  EXPECT_FALSE(musicSource.mute());
  SettingsManager::SetFx(false);
  EXPECT_TRUE(fxSource.mute());
  EXPECT_FALSE(musicSource.mute());

  // A disabled switch stops following; enabled again, it catches up with the stored setting.
  musicSwitch.SetEnabled(false);
  // The source stays audible although the stored setting is now off; enabling the switch must read
  // the setting, since the event has already passed.
  SettingsManager::SetMusic(false);
  EXPECT_FALSE(musicSource.mute());
  musicSwitch.SetEnabled(true);
  EXPECT_TRUE(musicSource.mute());

  // A source created while effects are off starts muted.
  engine::GameObject& late = world().CreateGameObject("Late");
  engine::AudioSource& lateSource = late.AddComponent<engine::AudioSource>();
  // Effects are still off from the change above, and no event follows, so the mute must come from
  // the stored setting.
  late.AddComponent<FxSetter>();
  EXPECT_TRUE(lateSource.mute());
}

TEST_F(SettingsManagerTest, TryingPrecisionModeLeavesItOnAndHidesTheOffer) {
  // The second pass starts with the mode already on: it must still be announced once, and the
  // offer must still hide.
  for (bool before : {false, true}) {
    SCOPED_TRACE(before);
    SettingsManager::SetPrecisionMode(before);
    engine::GameObject& offer = world().CreateGameObject("TryPrecision");
    TryPrecisionMode& tryMode = offer.AddComponent<TryPrecisionMode>();
    int announced = 0;
    auto sub = SettingsManager::OnChangeMode.Add([&] { ++announced; });
    tryMode.CallOperation("ChangeMode");
    SettingsManager::OnChangeMode.Remove(sub);
    EXPECT_TRUE(SettingsManager::precisionMode());
    EXPECT_EQ(announced, 1);
    EXPECT_FALSE(offer.activeSelf());
  }
}

TEST_F(SettingsManagerTest, TheShotControlShowsWhileTheAnimationIsStoppedAndHidesAtANewTurn) {
  // A local of the test, while the world lives on until TearDown, so the switch must have
  // unsubscribed before the body ends.
  engine::Event<> newTurn;
  engine::GameObject& control = world().CreateGameObject("Control");
  engine::GameObject& player = world().CreateGameObject("Player");
  engine::Animator& animator = player.AddComponent<engine::Animator>();
  engine::GameObject& switchObject = world().CreateGameObject("MuteControl");
  switchObject.SetActive(false);
  MuteControl& mute = switchObject.AddComponent<MuteControl>();
  mute.control = &control;
  mute.anim = &animator;
  mute.newTurn = &newTurn;
  switchObject.SetActive(true);

  newTurn.Raise();
  EXPECT_FALSE(control.activeSelf());
  Frames(2);
  EXPECT_FALSE(control.activeSelf());  // still animating
  // A speed of zero is what counts as stopped; the control appears on the next frame, whereas a
  // new turn hides it at once, without a frame.
  animator.SetSpeed(0.0f);
  Frames(1);
  EXPECT_TRUE(control.activeSelf());
  newTurn.Raise();
  EXPECT_FALSE(control.activeSelf());
  Frames(1);
  EXPECT_TRUE(control.activeSelf());  // the animation is still stopped

  // Deactivating the switch must drop its subscription: the raise that follows leaves the control
  // showing, and the event has no listeners left.
  switchObject.SetActive(false);
  newTurn.Raise();
  EXPECT_TRUE(control.activeSelf());
  EXPECT_TRUE(newTurn.empty());
}

}  // namespace
}  // namespace freekick
