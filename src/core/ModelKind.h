#pragma once

#include "core/ItemKind.h"
#include "engine/platform/RecordReader.h"

namespace freekick {

// A kind whose items pick one of the player model's parts by `index` (all but balls).
template <class Kind>
class ModelKind : public ItemKind<Kind> {
 public:
  int index = 0;

  void Read(engine::RecordReader& reader, const std::string& name) override {
    ItemInfo::Read(reader, name);
    reader.Read("index", index);
  }
};

}  // namespace freekick
