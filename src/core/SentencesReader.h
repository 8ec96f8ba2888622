#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace freekick {

// The phrase dictionary: loads "Languages/GameMessages" when it starts, once per app run, and answers
// phrases by id in a language. The current language lives in the preferences store and is read on
// every request. Lives in the boot scene and is kept across scene changes.
class SentencesReader : public engine::Behaviour {
 public:
  static constexpr std::string_view kAssetPath = "Languages/GameMessages";
  static constexpr std::string_view kLanguageKey = "LanguageSelected";

  static inline SentencesReader* instance = nullptr;
  static inline engine::Event<> OnLoadDictionary;

  std::vector<std::string> wordList;  // the phrase lines, indexed by phrase id
  std::string textAsset;
  bool dictLoaded = false;
  // The phrase file could not be read: the dictionary stays not loaded, but it was announced, so no one
  // waits for it; texts keep their fallback.
  bool loadFailed = false;
  int maxLanguageIndex = 0;

  // Language -1 is the current language. A phrase id outside the file gives an empty text; a language
  // the phrase has no column for gives "Unknown".
  std::string Translation(int idPhrase, int language) const;
  // Makes a language current if the file has it; otherwise logs and keeps the current one.
  void ChangeDefaultLanguage(int language);
  // Reads the phrase file; a missing file leaves the dictionary not loaded (and `loadFailed` set).
  void LoadDictionary();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

}  // namespace freekick
