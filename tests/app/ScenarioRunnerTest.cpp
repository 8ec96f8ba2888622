/*
 * Drives ScenarioRunner with scripts held in strings and checks its exit codes, its JSON event
 * lines in out and its messages in err. Code 0 means that the script held, 1 that an expectation
 * failed and 2 that a line could not be run. Some tests register their own queries and commands,
 * which belong to the class and not to one runner. The last tests cover swipe input frame by frame
 * and the splitting of a line into words.
 */
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <sstream>

#include "app/ScenarioRunner.h"
#include "engine/core/Engine.h"
#include "engine/platform/App.h"
#include "engine/platform/Input.h"

using freekick::ScenarioRunner;

namespace {

class ScenarioRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Input::Reset();
    // A scene with a single known object, enough for the scene and visible queries.
    engine::SceneManager::Register("Alpha", 0, [](engine::World& w) { w.CreateGameObject("AlphaRoot"); });
  }
  int Run(const std::string& script) {
    ScenarioRunner runner(app, out, err);
    std::istringstream in(script);
    return runner.Run(in);
  }
  // Parses all that out holds so far, one event per line. A line that is not JSON makes parse
  // throw, which the malformed-line test relies on.
  std::vector<nlohmann::json> Events() const {
    std::vector<nlohmann::json> events;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) events.push_back(nlohmann::json::parse(line));
    return events;
  }
  engine::App app{std::make_unique<engine::HeadlessBackend>()};
  std::ostringstream out, err;
};

}  // namespace

TEST_F(ScenarioRunnerTest, SceneCommandPrintsTheSceneEventAndExpectHolds) {
  EXPECT_EQ(Run("# boot\nscene Alpha\nexpect scene == Alpha\nexpect visible AlphaRoot == true\n"), 0);
  // Compared as raw text, so the order of the keys and the spacing are fixed as well.
  EXPECT_EQ(out.str().substr(0, out.str().find('\n')), R"({"event":"scene","name":"Alpha"})");
  const auto events = Events();
  // One scene event and two expect events; the comment line prints none.
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[1]["event"], "expect");
  EXPECT_EQ(events[1]["ok"], true);
}

TEST_F(ScenarioRunnerTest, FailedExpectExitsOneAndSaysWhatFailed) {
  EXPECT_EQ(Run("scene Alpha\nexpect scene == Map\n"), 1);
  EXPECT_NE(err.str().find("line 2: expect scene == Map failed: actual \"Alpha\""), std::string::npos);
  EXPECT_EQ(Events().back()["ok"], false);
}

TEST_F(ScenarioRunnerTest, ScriptErrorsStopWithExitTwo) {
  const std::pair<const char*, const char*> cases[] = {
      {"jump 3\n", "unknown command"},
      {"scene Nowhere\n", "no scene named"},
      {"wait soon\n", "usage: wait"},
      {"expect nothing == 1\n", "unknown query"},
      {"expect scene ~ 1\n", "OP is"},
      {"tap PlayButton\n", "no visible UI object"},
  };
  for (const auto& [script, message] : cases) {
    // Both streams are cleared for each case, or text from the case before could match.
    out.str("");
    err.str("");
    EXPECT_EQ(Run(script), 2) << script;
    EXPECT_NE(err.str().find(message), std::string::npos) << script << " -> " << err.str();
  }
}

// Hostile or mistyped lines never hang, abort or run undefined casts: one line names the script line,
// and the run exits 2 (an hour of game time is the most one command may run).
TEST_F(ScenarioRunnerTest, MalformedAndOutOfRangeLinesExitTwoNamingTheLine) {
  const std::pair<std::string, const char*> cases[] = {
      {"wait 1e7", "usage: wait"},
      {"wait -1", "usage: wait"},
      {"wait nan", "usage: wait"},
      {"frames 2147483647", "usage: frames"},
      {"frames 1e20", "usage: frames"},
      {"frames nan", "usage: frames"},
      {"frames inf", "usage: frames"},
      {"frames -5", "usage: frames"},
      {"frames 1.5", "usage: frames"},
      {"swipe 0.5 0.1 0.5 0.6 1e7", "SECONDS"},
      {"swipe 0.5 0.1 0.5 1e30", "fractions"},
      {"tap 1e30 0.5", "fractions"},
      {"scene Al\xffpha", "not UTF-8"},
  };
  for (const auto& [line, message] : cases) {
    out.str("");
    err.str("");
    EXPECT_EQ(Run("scene Alpha\n" + line + "\n"), 2) << line;
    // rfind with position 0 can only match at the start, so this asks whether the message begins
    // with the line number.
    EXPECT_EQ(err.str().rfind("line 2: ", 0), 0u) << line << " -> " << err.str();
    EXPECT_NE(err.str().find(message), std::string::npos) << line << " -> " << err.str();
    EXPECT_NO_THROW(Events()) << "every event line is JSON";
  }
}

TEST_F(ScenarioRunnerTest, EventsAreJsonWhateverBytesTheyCarry) {
  ScenarioRunner::RegisterQuery("bytes", {false,
                                          [](const std::string&) -> std::optional<std::string> {
                                            // The explicit length of 7 keeps the zero byte, which
                                            // would otherwise end the string after two bytes.
                                            return std::string("\xff\xfe\x00\x01raw", 7);
                                          },
                                          {}});
  ScenarioRunner::RegisterCommand("throws",
                                  [](ScenarioRunner&, const std::vector<std::string>&) -> std::string {
                                    throw std::runtime_error("bad argument");
                                  });
  // The failed expectation does not end the script: dump still runs and gives the second event,
  // and the code is 1.
  EXPECT_EQ(Run("expect bytes == x\ndump\n"), 1);
  const auto events = Events();
  ASSERT_EQ(events.size(), 2u);
  // 0xff and 0xfe are not valid UTF-8, and each becomes the three bytes of U+FFFD, six in all.
  EXPECT_EQ(events[0]["actual"].get<std::string>().substr(0, 6), "\xEF\xBF\xBD\xEF\xBF\xBD")
      << "U+FFFD twice";
  out.str("");
  err.str("");
  EXPECT_EQ(Run("throws\n"), 2) << "a throwing handler is a script error, not an abort";
  EXPECT_NE(err.str().find("line 1: failed: bad argument"), std::string::npos) << err.str();
}

TEST_F(ScenarioRunnerTest, QueriesWithArgumentsSetAndCompareNumbersAndTexts) {
  // Static, so the handlers can use it without a capture and it stays alive for as long as they
  // are registered.
  static std::map<std::string, std::string> store;
  ScenarioRunner::RegisterQuery("save", {true,
                                         [](const std::string& key) -> std::optional<std::string> {
                                           auto it = store.find(key);
                                           return it == store.end() ? std::nullopt : std::optional(it->second);
                                         },
                                         [](const std::string& key, const std::string& value) {
                                           store[key] = value;
                                           return true;
                                         }});
  // Values that read as numbers compare as numbers: 250 equals 250.0 and is above 99, though as
  // text "250" would sort before "99".
  EXPECT_EQ(Run("set save coins 250\nexpect save coins == 250.0\nexpect save coins > 99\n"
                "set save name \"Free Kick\"\nexpect save name contains Kick\nexpect save name == \"Free Kick\"\n"),
            0)
      << err.str();
  EXPECT_EQ(store["name"], "Free Kick");
  EXPECT_EQ(Run("expect save coins < 100\n"), 1);
}

TEST_F(ScenarioRunnerTest, QueriesTakeSeveralArgumentsAndFlagsCompareInAnyCase) {
  static std::map<std::string, std::string> owned;
  // The leading true says that the query takes arguments, and the closing 2 says how many words
  // come before the operator.
  ScenarioRunner::Query query{true,
                              [](const std::string& args) -> std::optional<std::string> {
                                auto it = owned.find(args);
                                return it == owned.end() ? std::nullopt : std::optional(it->second);
                              },
                              [](const std::string& args, const std::string& value) {
                                // The arguments arrive joined in one string. Splitting into at
                                // most two leaves the rest in the last one, so "Hats two words"
                                // gives Hats and "two words", and the key built below matches what
                                // the getter looks up.
                                const auto words = freekick::QueryArguments(args, 2);
                                if (words.size() != 2) return false;
                                owned[words[0] + " " + words[1]] = value;
                                return true;
                              },
                              2};
  ScenarioRunner::RegisterQuery("owned", query);
  // The stored text is True, yet it equals true and differs from FALSE, because flags compare
  // without regard to case.
  EXPECT_EQ(Run("set owned Balls 3 True\nexpect owned Balls 3 == true\nexpect owned Balls 3 != FALSE\n"
                "set owned Hats \"two words\" False\nexpect owned Hats \"two words\" == false\n"),
            0)
      << err.str();
  EXPECT_EQ(owned["Balls 3"], "True");
  EXPECT_EQ(freekick::QueryArguments("Hats two words", 2), (std::vector<std::string>{"Hats", "two words"}));
  // With two arguments due, == is taken as the second and True stands where the operator belongs,
  // so this is a script error and not a failed expectation.
  EXPECT_EQ(Run("expect owned Balls == True\n"), 2) << "one argument short of the operator";
}

TEST_F(ScenarioRunnerTest, SwipeFeedsOnePointPerFrameUpTheScreen) {
  ScenarioRunner runner(app, out, err);
  float lastY = -1;
  int pressedFrames = 0;
  auto& probe = app.world().CreateGameObject("probe");
  struct Watch : engine::Behaviour {
    // These point at locals of the test, so no frame may run once the test has returned.
    float* lastY;
    int* frames;
    Watch(float* y, int* f) : lastY(y), frames(f) {}
    void Update() override {
      if (engine::Input::GetMouseButton()) {
        // Equal heights are allowed, but the pointer must never move back down during the swipe.
        EXPECT_GE(engine::Input::mousePosition().y, *lastY);
        *lastY = engine::Input::mousePosition().y;
        ++*frames;
      }
    }
  };
  probe.AddComponent<Watch>(&lastY, &pressedFrames);
  app.RunFrame();
  std::istringstream in("swipe 0.5 0.1 0.5 0.6 0.25\n");
  EXPECT_EQ(runner.Run(in), 0);
  // One frame for the press, then 0.25 seconds at 60 frames a second, which is 15 more.
  EXPECT_EQ(pressedFrames, 1 + 15);
  // The swipe ends at 0.6 of a screen 960 pixels high, which is 576.
  EXPECT_NEAR(lastY, 0.6f * 960, 1e-3);
}

TEST(ScenarioLineTest, QuotesKeepSpacesAndHashStartsAComment) {
  // The quoted title comes out as one word without its quotes, and the trailing note is dropped.
  EXPECT_EQ(freekick::SplitScenarioLine(R"(expect text Title == "Level 14"  # note)"),
            (std::vector<std::string>{"expect", "text", "Title", "==", "Level 14"}));
  EXPECT_TRUE(freekick::SplitScenarioLine("   # only a comment").empty());
  EXPECT_EQ(freekick::SplitScenarioLine(R"(set save key "")"), (std::vector<std::string>{"set", "save", "key", ""}));
}
