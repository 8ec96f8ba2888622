#pragma once

#include <string>

namespace freekick {

// The addresses the game sends a player to, from config.json "links": the store's app-details page
// (followed by the package identifier), the store page of the maker's apps and the terms-and-privacy
// page. They open in the system browser, http and https only.
class OutsideLinks {
 public:
  static std::string StorePage();
  static std::string MoreGamesPage();
  static std::string PrivacyPage();

  // Opens the address; a missing or unopenable one is logged and nothing opens.
  static bool Open(const std::string& url);
};

}  // namespace freekick
