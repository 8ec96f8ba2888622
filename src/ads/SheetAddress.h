#pragma once

#include <string>
#include <string_view>

#include "engine/web/WebOptions.h"

namespace freekick {

// The addresses the sheet readers fetch: the sheets themselves (from the config) and the advert pictures
// (from a sheet). Anything may be fetched over http or https; a `file://` address is fetched only when it
// names a file that ships with the game, inside the assets folder, so a sheet can never make the game
// read the player's own files.
class SheetAddress {
 public:
  // "file://{assets}/Sheets/AdMediation.tsv" names a file of the assets folder wherever that lies.
  static constexpr std::string_view kAssetsPrefix = "file://{assets}/";

  static std::string Resolve(std::string_view address);
  // http or https: the device must be online for it.
  static bool IsRemote(std::string_view address);
  // A resolved `file://` address of a file inside the assets folder.
  static bool IsShippedFile(std::string_view address);

  // Limits for a sheet and for an advert picture; `file` is allowed only for shipped files.
  static engine::WebOptions SheetOptions(std::string_view address);
  static engine::WebOptions ImageOptions(std::string_view address);
};

}  // namespace freekick
