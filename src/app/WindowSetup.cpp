#include "app/WindowSetup.h"

#include "core/BallInfo.h"
#include "core/BootInfo.h"
#include "core/EquipationInfo.h"
#include "core/HatInfo.h"
#include "core/ShortsInfo.h"
#include "core/SkinInfo.h"
#include "engine/platform/Assets.h"
#include "engine/render/GlRenderer.h"
#include "engine/ui/Font.h"
#include "play/LevelManager.h"
#include "quests/QuestManager.h"

namespace freekick {

std::unique_ptr<engine::SdlWindowBackend> OpenWindow(const Options& options) {
  engine::WindowOptions w;
  w.width = options.width;
  w.height = options.height;
  // Read on the workers while the window and its GL open (about 100 ms): what the first scene, the map
  // or a replay's play scene, would otherwise read on the main thread in the frame it is built.
  engine::Font::ReadDefaultsAhead();
  for (std::string_view folder :
       {std::string_view(LevelManager::kAssetFolder), QuestManager::kAssetFolder, BallInfo::kAssetFolder,
        BootInfo::kAssetFolder, EquipationInfo::kAssetFolder, SkinInfo::kAssetFolder, HatInfo::kAssetFolder,
        ShortsInfo::kAssetFolder}) {
    engine::Assets::ReadFolderAhead(folder);
  }
  auto window = std::make_unique<engine::SdlWindowBackend>(w);
  if (!window->Open()) return nullptr;
  window->SetPresenter(std::make_unique<engine::GlRenderer>());
  if (!options.screenshot.empty()) window->ScreenshotAfter(options.screenshot, options.after);
  return window;
}

}  // namespace freekick
