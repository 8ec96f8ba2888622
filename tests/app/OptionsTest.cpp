/*
 * Passes made-up command lines to ParseOptions and checks the code it returns and what it prints
 * to stderr. An empty result means that the options were accepted and no exit is asked for.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/Options.h"

namespace freekick {
namespace {

std::optional<int> Parse(std::vector<std::string> args) {
  args.insert(args.begin(), "freekick");
  std::vector<char*> argv;
  // argv points into the strings of args, so args must not change between this loop and the call.
  for (std::string& a : args) argv.push_back(a.data());
  Options o;
  return ParseOptions(static_cast<int>(argv.size()), argv.data(), o);
}

// Every option error is one line naming the option and exit 2 (CLI11's own codes were 104 to 109).
TEST(OptionsTest, BadOptionsExitTwoNamingTheOption) {
  const std::vector<std::vector<std::string>> cases = {
      {"--frames", "-5"},
      {"--frames", "1e20"},
      {"--seed", "x"},
      {"--bogus"},
      {"--size", "0x0"},
      {"--after", "-1"},
      {"--assets", "/proc/self"},
      {"--script", "/nonexistent/file"},
      {"--headless", "--screenshot", "x.png"},
  };
  for (const auto& args : cases) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(Parse(args), 2) << args[0];
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(args[0]), std::string::npos) << said;
    // When the first newline is also the last character, exactly one line was printed.
    EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line: " << said;
  }
  EXPECT_EQ(Parse({"--frames", "0"}), std::nullopt);
  // The accepted cases guard against a parser that refuses everything.
  EXPECT_EQ(Parse({"--assets", FREEKICK_ASSETS_FOLDER}), std::nullopt);
}

}  // namespace
}  // namespace freekick
