/*
 * Checks the path of an analytics event from AnalyticsManager or a button to the sink that
 * receives it. By default the fixture's sink stores events in a vector; one test swaps in the SDK
 * sink and reads the events back from a file, another removes the sink altogether. Sink,
 * initializer and manager instance are static, so the fixture sets the sink before each test and
 * clears the hooks after it.
 */
#include <gtest/gtest.h>

#include "engine/TempDir.h"
#include "engine/TestWorld.h"
#include "engine/platform/Files.h"
#include "engine/sdk/LocalAnalytics.h"
#include "engine/sdk/Services.h"
#include "engine/ui/Button.h"
#include "services/AnalyticsButton.h"
#include "services/AnalyticsManager.h"
#include "services/GAInitializer.h"

namespace freekick {
namespace {

class AnalyticsManagerTest : public testing_support::TestWorld {
 protected:
  // The sink captures the fixture, so it must not stay installed beyond the test; TearDown
  // replaces it, and drops the initializer, which may refer to a test's local variable.
  void SetUp() override {
    AnalyticsManager::SetSink([this](const AnalyticsEvent& e) { sent.push_back(e); });
  }
  void TearDown() override {
    AnalyticsManager::UseSdkSink();
    GAInitializer::SetInitializer(nullptr);
  }
  // Creates a new manager on each call, so a test that needs the same one again keeps the
  // reference.
  AnalyticsManager& Manager() { return Make("Analytics").AddComponent<AnalyticsManager>(); }

  std::vector<AnalyticsEvent> sent;
};

using Parameters = std::vector<std::pair<std::string, AnalyticsEvent::Value>>;

// The label is left out when it is empty and the value when it is negative: 0 is still sent, -1
// and -7 are not. A label of one space is not empty and is passed on untrimmed. The expected lists
// also fix the order: action, label, value.
TEST_F(AnalyticsManagerTest, AnEventCarriesTheActionAndOnlyTheLabelAndValueItHas) {
  struct Case {
    const char* label;
    int value;
    Parameters parameters;
  };
  const Case cases[] = {
      {"", -1, {{"action", std::string("Spin")}}},
      {"", 0, {{"action", std::string("Spin")}, {"value", 0}}},
      {"", 250, {{"action", std::string("Spin")}, {"value", 250}}},
      {"", -7, {{"action", std::string("Spin")}}},
      {" ", -1, {{"action", std::string("Spin")}, {"label", std::string(" ")}}},
      {"VideoNet", 3, {{"action", std::string("Spin")}, {"label", std::string("VideoNet")}, {"value", 3}}},
  };
  AnalyticsManager& manager = Manager();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "label \"" << c.label << "\", value " << c.value);
    sent.clear();
    manager.SendEvent("Roulette", "Spin", c.label, c.value);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, "Roulette");
    EXPECT_EQ(sent[0].parameters, c.parameters);
  }
  // The action is sent even when it is empty.
  sent.clear();
  manager.SendEvent("Level003", "", "", -1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].parameters, (Parameters{{"action", std::string()}}));
}

// The instance is set as soon as the component is added, but the start-up message and the move to
// the kept objects come with the first frame. Destroying the object must clear the instance,
// otherwise later users would hold a dangling pointer.
TEST_F(AnalyticsManagerTest, TheManagerIsPublishedAtCreationAndKeptAcrossScenesOnceStarted) {
  engine::LogCapture log;
  AnalyticsManager& manager = Manager();
  EXPECT_EQ(AnalyticsManager::instance, &manager);
  EXPECT_FALSE(log.Contains("Analytics initialized"));
  Frames(1);
  EXPECT_TRUE(log.Contains("Analytics initialized"));
  EXPECT_TRUE(manager.gameObject().keptAcrossScenes());
  world.DestroyImmediate(&manager.gameObject());
  EXPECT_EQ(AnalyticsManager::instance, nullptr);
}

// Runs the whole way to disk. The data directory is set before the back end is installed under a
// relative file name, and UseSdkSink replaces the fixture's recorder, so nothing lands in the
// vector here.
TEST_F(AnalyticsManagerTest, EventsReachTheSdkSinkFileAndReadBack) {
  testing_support::TempDir dir;
  engine::Files::SetDataDir(dir.path());
  engine::sdk::Services::Install(std::make_unique<engine::sdk::LocalAnalytics>("analytics.jsonl"));
  AnalyticsManager::UseSdkSink();
  AnalyticsManager& manager = Manager();
  Frames(1);  // Start initialises the back end
  manager.SendEvent("Play", "Level003", "", 0);
  manager.SendEvent("Shop", "Buy", "ball02_street", -1);
  const auto lines = engine::sdk::LocalAnalytics::ReadFile(dir.path() / "analytics.jsonl");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].name, "Play");
  // The int value 0 comes back from the file as a 64-bit integer, hence 0LL; the empty label has
  // left no entry.
  EXPECT_EQ(lines[0].parameters,
            (std::vector<engine::sdk::AnalyticsParameter>{{"action", "Level003"}, {"value", 0LL}}));
  EXPECT_EQ(lines[1].parameters,
            (std::vector<engine::sdk::AnalyticsParameter>{{"action", "Buy"}, {"label", "ball02_street"}}));
  // The back end is removed before the data directory is restored, so it never works with the
  // normal one.
  engine::sdk::Services::Reset();
  engine::Files::ResetDataDir();
}

// A null sink means no receiver: the event is given up with a log line that names it, and the call
// returns normally.
TEST_F(AnalyticsManagerTest, WithoutABackEndEventsAreDropped) {
  AnalyticsManager::SetSink(nullptr);
  engine::LogCapture log;
  Manager().SendEvent("Play", "Level000", "", -1);
  EXPECT_TRUE(log.Contains("\"Play\" dropped"));
}

TEST_F(AnalyticsManagerTest, AButtonSendsItsFixedEventOnEveryPress) {
  Manager();
  engine::GameObject& object = Make("MoreGames");
  engine::Button& button = object.AddComponent<engine::Button>();
  AnalyticsButton& analytics = object.AddComponent<AnalyticsButton>();
  analytics.category = "AdsVarlop";
  analytics.action = "Open";
  // The test never assigns this field; the component has to find the Button on its own object,
  // which is why the Button is added first.
  EXPECT_EQ(analytics.button, &button);
  button.Click();
  button.Click();
  ASSERT_EQ(sent.size(), 2u);
  // The button passes no label or value of its own, so the event must equal one made with an empty
  // label and -1, holding just the action.
  EXPECT_EQ(sent[1], AnalyticsEvent::Make("AdsVarlop", "Open", "", -1));

  // Without a manager (a scene started on its own) a press sends nothing and does not fail.
  world.DestroyImmediate(&AnalyticsManager::instance->gameObject());
  // Destroying the manager has cleared the static instance, so this press finds none and the count
  // stays at 2.
  button.Click();
  EXPECT_EQ(sent.size(), 2u);
}

TEST_F(AnalyticsManagerTest, TheSecondBackEndIsStartedWhenItsComponentIsCreated) {
  int started = 0;
  GAInitializer::SetInitializer([&] { ++started; });
  engine::GameObject& object = Make("GA");
  // The object is switched off before the component is added, which holds the initializer back.
  // Activation triggers it, and the two frames afterwards show that it does not run again.
  object.SetActive(false);
  object.AddComponent<GAInitializer>();
  EXPECT_EQ(started, 0);
  object.SetActive(true);
  Frames(2);
  EXPECT_EQ(started, 1);
}

}  // namespace
}  // namespace freekick
