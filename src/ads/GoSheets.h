#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace freekick {

// Reads single cells of a published tab-separated sheet. Holds the text of the last sheet it downloaded,
// so many cells of one sheet cost one download; a failed or empty download is held the same way (every
// cell then reads empty) until ClearCache or another address.
class GoSheets : public engine::Behaviour {
 public:
  using Callback = std::function<void(const std::string& url, int column, int row, const std::string& value)>;

  std::string cachedURL;
  std::string cachedSheet;

  // The callback runs once, at the earliest in the next frame. It is owned by this component: it dies
  // with it and never runs after.
  void GetCell(const std::string& url, int column, int row, Callback callback);
  engine::Routine GetSheet(std::string url, int column, int row, Callback callback);
  void ClearCache();
  // Rows of the held sheet, so a reader can tell a cell past its end from an empty one.
  int RowCount() const;
};

}  // namespace freekick
