// Any line of a scenario file splits into words without crashing.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/ScenarioRunner.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string line(reinterpret_cast<const char*>(data), size);
  const auto words = freekick::SplitScenarioLine(line);
  for (const auto& w : words) {
    if (w.find('"') != std::string::npos) __builtin_trap();  // quotes never survive into a word
  }
  return 0;
}
