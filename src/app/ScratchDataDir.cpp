#include "app/ScratchDataDir.h"

#include <stdlib.h>

#include <string>
#include <system_error>

#include "core/SerializationManager.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace freekick {

ScratchDataDir::ScratchDataDir() {
  std::error_code error;
  std::string pattern = (std::filesystem::temp_directory_path(error) / "freekick-play-XXXXXX").string();
  // mkdtemp makes the folder itself, readable by its owner only, under a name nobody else holds.
  if (error || !mkdtemp(pattern.data())) {
    engine::Log::Error("No scratch data folder could be made");
    return;
  }
  path_ = pattern;
  engine::Files::SetDataDir(path_);
}

ScratchDataDir::~ScratchDataDir() {
  if (path_.empty()) return;
  engine::Files::ResetDataDir();
  std::error_code error;
  std::filesystem::remove_all(path_, error);
  // The next scratch folder may get this one's name; it starts empty.
  SerializationManager::Forget();
}

}  // namespace freekick
