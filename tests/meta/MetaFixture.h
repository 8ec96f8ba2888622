#pragma once

#include <string>

#include "core/SentencesReader.h"
#include "core/WorldFixture.h"
#include "engine/core/Engine.h"
#include "play/LevelManager.h"
#include "play/ServiceSeams.h"

namespace freekick {

// A fresh data folder, assets folder and world, the level registry unloaded, the play side's seams at
// their start, and a dictionary whose phrase N reads "P<N>[#VAR#]", so a test sees both the phrase and
// what replaced its placeholder.
class MetaFixture : public WorldFixture {
 protected:
  static constexpr int kPhrases = 240;

  void SetUp() override {
    WorldFixture::SetUp();
    ServiceSeams::Reset();
    LevelManager::Unload();
    std::string phrases;
    for (int id = 0; id < kPhrases; ++id) {
      phrases += "p" + std::to_string(id) + "|P" + std::to_string(id) + "[#VAR#]\n";
    }
    WriteAsset("Languages/GameMessages.txt", phrases);
  }
  void TearDown() override {
    LevelManager::Unload();
    ServiceSeams::Reset();
    WorldFixture::TearDown();
  }

  // Frames until `seconds` of game time have passed (at time scale 1).
  void Seconds(double seconds) {
    const double end = world().clock().time + seconds - 1e-9;
    while (world().clock().time < end) Frames(1);
  }
  engine::GameObject& Make(const std::string& name, engine::GameObject* parent = nullptr) {
    return world().CreateGameObject(name, parent ? &parent->transform() : nullptr);
  }
  // A level record with only what the map reads; `extra` overrides any field.
  void WriteLevel(const std::string& id, nlohmann::json extra = nlohmann::json::object()) {
    nlohmann::json record = {
        {"levelId", id}, {"shoots", 5}, {"starLevels", {60, 150, 270}}, {"softCoins", 20}};
    record.update(extra);
    WriteRecord("Levels", id, record);
  }
  LevelInfo& Level(const std::string& id) { return *LevelManager::Find(id); }
  // The dictionary, loaded on its first frame as in the boot scene.
  void LoadDictionary() {
    Make("Dictionary").AddComponent<SentencesReader>();
    Frames(1);
  }
};

}  // namespace freekick
