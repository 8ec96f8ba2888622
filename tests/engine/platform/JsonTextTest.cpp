/*
 * Checks that JSON text which is too deep, too long or malformed is refused with a log entry
 * naming its source, and how preferences and config cope with such a file on disk. The fixture
 * points Files at a temporary directory, the tests plant raw text there, and Reload makes the
 * static Preferences and Config read it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "engine/TempDir.h"
#include "engine/core/Log.h"
#include "engine/platform/Config.h"
#include "engine/platform/Files.h"
#include "engine/platform/JsonText.h"
#include "engine/platform/Preferences.h"

namespace engine {
namespace {

std::string Nested(int depth) {
  return std::string(depth, '[') + std::string(depth, ']');
}
// Builds well-formed JSON, six bytes a level, so a refusal can come from its depth or size but not
// from its syntax.
std::string NestedObjects(int depth) {
  std::string s;
  for (int i = 0; i < depth; ++i) s += "{\"a\":";
  s += "1";
  s += std::string(depth, '}');
  return s;
}

TEST(JsonText, DepthAndSizeLimits) {
  struct Case {
    std::string text;
    bool readable;
  };
  // The fourth text opens its string with an escaped quote; a scan that took it for the closing
  // quote would count the 200 brackets as nesting. The string of kMaxBytes letters has four more
  // bytes around it, which puts it just over the limit.
  const Case cases[] = {
      {Nested(JsonText::kMaxDepth), true},
      {Nested(JsonText::kMaxDepth + 1), false},
      {"[\"" + std::string(200, '[') + "\"]", true},  // brackets inside a string do not nest
      {"[\"\\\"" + std::string(200, '[') + "\"]", true},
      {NestedObjects(100000), false},  // 600 KB that used to overflow the stack when copied
      {"[\"" + std::string(JsonText::kMaxBytes, 'x') + "\"]", false},
      {"{not json", false},
  };
  for (const Case& c : cases) {
    LogCapture log;
    EXPECT_EQ(JsonText::Parse(c.text, "sample.json").has_value(), c.readable) << c.text.substr(0, 40);
    if (!c.readable) {
      EXPECT_TRUE(log.Contains("sample.json")) << "the log names the file";
    }
  }
}

class JsonDataFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Files::SetDataDir(dir.path());
    Preferences::Reload();
  }
  // Preferences and Config outlive the test, so they are reloaded after the data directory is
  // reset; the other order would read the temporary files again.
  void TearDown() override {
    Files::ResetDataDir();
    Preferences::Reload();
    Config::Reload();
  }
  void Plant(const std::string& name, const std::string& text) { std::ofstream(dir.path() / name) << text; }
  testing_support::TempDir dir;
};

TEST_F(JsonDataFileTest, AnUnusablePreferencesFileReadsAsDefaultsAndIsKeptAside) {
  for (const std::string& text : {NestedObjects(100000), std::string("{not json"), std::string("[1, 2]"),
                                  std::string(JsonText::kMaxBytes + 10, ' ')}) {
    Plant("preferences.json", text);
    // Without this, the copy kept in the previous round could pass for this round's.
    std::filesystem::remove(dir.path() / "preferences.json.corrupt");
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("x", 3), 3);
    Preferences::SetInt("x", 4);
    std::ifstream aside(dir.path() / "preferences.json.corrupt");
    const std::string kept((std::istreambuf_iterator<char>(aside)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, text) << "the player's file is kept, not overwritten";
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("x", 3), 4);
  }
}

TEST_F(JsonDataFileTest, PreferencesAreWrittenCompact) {
  Preferences::SetInt("a", 1);
  Preferences::SetString("b", "two");
  const auto text = Files::Read(dir.path() / "preferences.json");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->find('\n'), std::string::npos);
  EXPECT_EQ(text->find(": "), std::string::npos);
}

TEST_F(JsonDataFileTest, ADeeplyNestedUserConfigIsIgnored) {
  Plant("config.json", NestedObjects(300000));
  Config::Reload();
  EXPECT_TRUE(Config::data().is_object());
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "config.json.corrupt"));
}

}  // namespace
}  // namespace engine
