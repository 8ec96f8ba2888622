#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/CatalogFixture.h"
#include "play/LevelManager.h"
#include "play/ServiceSeams.h"

namespace freekick {

// A fresh data folder and assets folder, the level registry and the outside services back to their
// start, and helpers to author levels and equipment for one test.
class PlayFixture : public CatalogFixture {
 protected:
  void SetUp() override {
    CatalogFixture::SetUp();
    LevelManager::Unload();
    ServiceSeams::Reset();
  }
  void TearDown() override {
    LevelManager::Unload();
    ServiceSeams::Reset();
    CatalogFixture::TearDown();
  }

  // A story-like level record; `extra` overrides any field.
  void WriteLevel(const std::string& id, nlohmann::json extra = nlohmann::json::object()) {
    nlohmann::json record = {{"levelId", id},
                             {"shoots", 10},
                             {"scoreTarget", 500},
                             {"goalFactor", 0},
                             {"starLevels", {500, 800, 1200}},
                             {"softCoins", 15},
                             {"hardCoins", 2},
                             {"tickets", 1}};
    record.update(extra);
    WriteRecord("Levels", id, record);
  }
  // One ball and one pair of boots, both worn, with the given factors.
  void WriteEquipment(float scoreFactor, float coinsFactor) {
    WriteItem("Balls", "ball", true, {{"scoreFactor", scoreFactor}});
    WriteItem("Boots", "boots", true, {{"coinsFactor", coinsFactor}});
  }
  LevelInfo& Level(const std::string& id) {
    LevelInfo* level = LevelManager::Find(id);
    EXPECT_NE(level, nullptr) << id;
    return *level;
  }
};

}  // namespace freekick
