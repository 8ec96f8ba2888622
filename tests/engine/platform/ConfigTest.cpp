/*
 * Checks that configuration is layered: the shipped file at the bottom, the player's file above it
 * and overrides on top. Both folders are set and both files written before Reload, which reads
 * them in.
 */
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/TempDir.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Config.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

TEST(Config, UserFileAndOverridesLayOverTheShippedFile) {
  testing_support::TempDir temp;
  const std::filesystem::path& root = temp.path();
  Assets::SetRoot(root / "assets");
  Files::SetDataDir(root / "data");
  ASSERT_TRUE(
      Files::WriteAtomic(root / "assets" / "config.json",
                         R"({"identifier": "com.a", "sdk": {"ads": {"loadDelay": 1, "fillRate": 1}}})"));
  ASSERT_TRUE(Files::WriteAtomic(root / "data" / "config.json", R"({"sdk": {"ads": {"fillRate": 0.5}}})"));
  Config::Reload();

  float loadDelay = 0, fillRate = 0;
  RecordReader ads = Config::Section("sdk").Child("ads");
  ads.Read("loadDelay", loadDelay);
  ads.Read("fillRate", fillRate);
  EXPECT_FLOAT_EQ(loadDelay, 1);
  EXPECT_FLOAT_EQ(fillRate, 0.5f) << "the player's file wins over the shipped one";

  // The override is merged key by key: it changes loadDelay alone, and the identifier from the
  // shipped file can still be read.
  Config::Override({{"sdk", {{"ads", {{"loadDelay", 3}}}}}});
  Config::Section("sdk").Child("ads").Read("loadDelay", loadDelay);
  EXPECT_FLOAT_EQ(loadDelay, 3);
  EXPECT_EQ(Config::GetString("identifier", "x"), "com.a");

  // A damaged file counts as empty instead of stopping the game.
  ASSERT_TRUE(Files::WriteAtomic(root / "data" / "config.json", "{not json"));
  Config::Reload();
  // The variable still holds 0.5 from the earlier read, so getting 1 proves that the shipped value
  // was really read again.
  Config::Section("sdk").Child("ads").Read("fillRate", fillRate);
  EXPECT_FLOAT_EQ(fillRate, 1);

  Files::ResetDataDir();
  Config::Reload();
}

}  // namespace
}  // namespace engine
