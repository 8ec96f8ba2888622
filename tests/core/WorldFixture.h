#pragma once

#include <memory>

#include "core/CatalogFixture.h"
#include "engine/core/World.h"
#include "engine/platform/Preferences.h"

namespace freekick {

// A fresh data folder, assets folder and world, stepped by whole headless frames.
class WorldFixture : public CatalogFixture {
 protected:
  void SetUp() override {
    CatalogFixture::SetUp();
    engine::Preferences::Reload();
    world_ = std::make_unique<engine::World>();
  }
  void TearDown() override {
    world_.reset();
    engine::Preferences::Reload();
    CatalogFixture::TearDown();
  }

  engine::World& world() { return *world_; }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world_->Step(1.0 / 60.0);
  }
  // A restart of the app: every object goes, stored data stays.
  void Restart() {
    world_.reset();
    engine::Preferences::Reload();
    GuiManager::UnloadLists();
    world_ = std::make_unique<engine::World>();
  }
  void WriteAsset(const std::string& path, const std::string& text) {
    std::filesystem::create_directories((folder_ / "assets" / path).parent_path());
    std::ofstream(folder_ / "assets" / path, std::ios::binary) << text;
  }

 private:
  std::unique_ptr<engine::World> world_;
};

}  // namespace freekick
