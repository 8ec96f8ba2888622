/*
 * Loads the phrase text, splits it into lines indexed by phrase id, and splits a single line into
 * language columns for each lookup. Awake publishes the instance before Start loads, so waiting
 * code can poll its flags. Success and failure both set their flag first and then raise the same
 * event.
 */
#include "core/SentencesReader.h"

#include "core/PhraseFile.h"
#include "engine/core/Engine.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Preferences.h"

namespace freekick {

void SentencesReader::Awake() {
  instance = this;
  engine::DontDestroyOnLoad(&gameObject());
}

void SentencesReader::Start() {
  LoadDictionary();
}

void SentencesReader::OnDestroy() {
  // A newer instance may have taken the pointer; destroying the older one must not clear it.
  if (instance == this) instance = nullptr;
}

void SentencesReader::LoadDictionary() {
  std::optional<std::string> text = engine::Assets::LoadText(kAssetPath);
  if (!text) {
    // Waiting for a file that will never come would hold the boot screen for ever: announce the
    // dictionary anyway and let every text keep its fallback.
    engine::Log::Errorf("Phrase file \"{}\" cannot be loaded; going on with the fallback texts", kAssetPath);
    loadFailed = true;
    OnLoadDictionary.Raise();
    return;
  }
  textAsset = std::move(*text);
  wordList = PhraseFile::SplitLines(textAsset);
  engine::Log::Info("File is loaded");
  maxLanguageIndex = PhraseFile::MaxLanguageIndex(wordList);
  // Set once the lines and the language limit are filled in, and before the event, so a listener
  // can translate at once.
  dictLoaded = true;
  OnLoadDictionary.Raise();
}

std::string SentencesReader::Translation(int idPhrase, int language) const {
  // With no language stored, column 1 is used.
  if (language == -1) language = engine::Preferences::GetInt(kLanguageKey, 1);
  if (idPhrase < 0 || static_cast<size_t>(idPhrase) >= wordList.size()) return {};
  std::vector<std::string> columns = PhraseFile::Columns(wordList[idPhrase]);
  // Column 0 is the phrase's label, never a language.
  if (language < 1 || static_cast<size_t>(language) >= columns.size()) return "Unknown";
  engine::Log::Debugf("Translation: {}", columns[language]);
  return columns[language];
}

void SentencesReader::ChangeDefaultLanguage(int language) {
  if (!dictLoaded) {
    engine::Log::Warning("No es posible cambiar el idioma. Diccionario no cargado.");
    return;
  }
  // This limit is for the file as a whole; Translation still checks the columns of the line it
  // reads.
  if (language >= 1 && language <= maxLanguageIndex) {
    engine::Preferences::SetInt(kLanguageKey, language);
    return;
  }
  engine::Log::Warningf("El archivo de traducciones no contiene el idioma de indice {}", language);
}

}  // namespace freekick
