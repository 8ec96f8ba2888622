// Any bytes as a record file: decoding must never crash and only keep well-typed values.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/platform/RecordReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  // With exceptions turned off, malformed text comes back as a discarded value instead of a throw,
  // so it is dropped before a reader is built on it.
  const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
  if (parsed.is_discarded()) return 0;
  engine::RecordReader r(parsed, "fuzz.json");
  int i = 0;
  float f = 0;
  bool b = false;
  std::string s;
  engine::Vector3 v{};
  engine::Color c{};
  std::vector<int> ints;
  std::vector<std::string> texts;
  // Each field is read as eight types in turn, so one stored value also meets the reads that do
  // not match its type.
  for (const char* field : {"a", "b", "c", "shoots", "secs"}) {
    r.Read(field, i);
    r.Read(field, f);
    r.Read(field, b);
    r.Read(field, s);
    r.Read(field, v);
    r.Read(field, c);
    r.Read(field, ints);
    r.Read(field, texts);
    for (auto& child : r.Array(field)) child.Read("x", i);
    r.Child(field).Read("y", f);
  }
  return 0;
}
