#include "play/LevelManager.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Assets.h"

namespace freekick {
namespace {

std::optional<LevelManager::Levels>& Storage() {
  static std::optional<LevelManager::Levels> list;
  return list;
}

// Turns the asset names of a record's level lists into the records; an unknown name is logged and left
// out, so a typo in one record cannot crash the map.
void Link(engine::RecordReader& reader, std::string_view field, std::vector<LevelInfo*>& out) {
  std::vector<std::string> names;
  reader.Read(field, names);
  for (const std::string& name : names) {
    if (LevelInfo* level = LevelManager::Find(name)) {
      out.push_back(level);
    } else {
      reader.Fault(field, "names no level record \"" + name + "\"");
    }
  }
}

// A scene built over frames may give the frame back between records, in both passes.
void Load(LevelManager::Levels& list) {
  const std::vector<engine::Assets::Record> records =
      engine::Assets::LoadRecordFolder(LevelManager::kAssetFolder);
  for (const engine::Assets::Record& record : records) {
    engine::World::Checkpoint();
    engine::RecordReader reader(record.data(), record.file);
    auto level = std::make_unique<LevelInfo>();
    level->Read(reader, record.name);
    list.push_back(std::move(level));
  }
  for (size_t i = 0; i < records.size(); ++i) {
    engine::World::Checkpoint();
    engine::RecordReader reader(records[i].data(), records[i].file);
    Link(reader, "unlockLevels", list[i]->unlockLevels);
    Link(reader, "lockEvents", list[i]->lockEvents);
  }
  if (list.empty()) engine::Log::Warning("Levels: the folder holds no level record");
}

}  // namespace

LevelManager::Levels& LevelManager::levels() {
  std::optional<Levels>& list = Storage();
  if (!list) {
    list.emplace();
    Load(*list);
  }
  return *list;
}

void LevelManager::SetLevels(Levels list) {
  Storage() = std::move(list);
}

void LevelManager::Unload() {
  Storage().reset();
  currentLevel = nullptr;
}

LevelInfo* LevelManager::GetLastLevelUnlocked() {
  LevelInfo* last = nullptr;
  for (const std::unique_ptr<LevelInfo>& level : levels()) {
    if (!level->unlock()) break;
    last = level.get();
  }
  return last;
}

LevelInfo* LevelManager::Find(std::string_view assetName) {
  for (const std::unique_ptr<LevelInfo>& level : levels()) {
    if (level->assetName == assetName) return level.get();
  }
  return nullptr;
}

}  // namespace freekick
