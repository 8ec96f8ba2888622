/*
 * Fetches a sheet when the address differs from the held one, then cuts the wanted cell out of the
 * held text and hands it to the callback.
 */
#include "ads/GoSheets.h"

#include "ads/SheetAddress.h"
#include "ads/SheetText.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/web/WaitForRequest.h"
#include "engine/web/WebSystem.h"

namespace freekick {

void GoSheets::GetCell(const std::string& url, int column, int row, Callback callback) {
  StartCoroutine(GetSheet(url, column, row, std::move(callback)));
}

engine::Routine GoSheets::GetSheet(std::string url, int column, int row, Callback callback) {
  if (cachedURL != url) {
    const std::string address = SheetAddress::Resolve(url);
    auto request = co_await world().System<engine::WebSystem>().client().Get(
        address, SheetAddress::SheetOptions(address));
    // Recorded on failure too, so the next cell does not wait for another failing download.
    cachedURL = url;
    // Half a body (a time-out, a cap) or an error page is no sheet: nothing counts as received.
    if (request->succeeded()) {
      cachedSheet = request->text();
    } else {
      engine::Log::Warningf("Sheet {}: {}", url, request->error());
      cachedSheet.clear();
    }
  } else {
    // A callback may call GetCell again for the next row; without this wait a long column would
    // nest one call per row.
    co_await engine::NextFrame();
  }
  const std::string value = SheetText::Cell(cachedSheet, column, row);
  if (callback) callback(url, column, row, value);
}

void GoSheets::ClearCache() {
  cachedURL.clear();
  cachedSheet.clear();
}

int GoSheets::RowCount() const {
  return SheetText::Rows(cachedSheet);
}

}  // namespace freekick
