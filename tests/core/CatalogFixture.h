#pragma once

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "core/GuiManager.h"
#include "core/SerializationManager.h"
#include "core/TempDataFolder.h"
#include "engine/platform/Assets.h"

namespace freekick {

// A fresh data folder plus an assets folder of the test's own records, with the catalog unloaded before
// and after so every test loads what it wrote.
class CatalogFixture : public TempDataFolder {
 protected:
  void SetUp() override {
    TempDataFolder::SetUp();
    savedRoot_ = engine::Assets::root();
    engine::Assets::SetRoot(folder_ / "assets");
    GuiManager::UnloadLists();
  }
  void TearDown() override {
    GuiManager::UnloadLists();
    engine::Assets::SetRoot(savedRoot_);
    TempDataFolder::TearDown();
  }

  void WriteRecord(const std::string& kindFolder, const std::string& name, const nlohmann::json& record) {
    std::filesystem::create_directories(folder_ / "assets" / kindFolder);
    std::ofstream(folder_ / "assets" / kindFolder / (name + ".json")) << record.dump(2);
  }
  // An item whose id is its file name.
  void WriteItem(const std::string& kindFolder, const std::string& id, bool atStart = false,
                 nlohmann::json extra = nlohmann::json::object()) {
    nlohmann::json record = {{"itemId", id},
                             {"itemName", "Name of " + id},
                             {"unlockedAtStart", atStart},
                             {"selectedAtStart", atStart}};
    record.update(extra);
    WriteRecord(kindFolder, id, record);
  }

 private:
  std::filesystem::path savedRoot_;
};

}  // namespace freekick
