/*
 * Sets the phrase language from the device's language each time the dictionary reports that it has
 * loaded.
 */
#include "core/LanguageSetter.h"

#include "core/SentencesReader.h"
#include "engine/platform/Device.h"

namespace freekick {
void LanguageSetter::ChooseLanguage() {
  if (!SentencesReader::instance) return;
  const engine::SystemLanguage language = engine::Device::systemLanguage();
  const bool spanish =
      language == engine::SystemLanguage::Spanish || language == engine::SystemLanguage::Catalan;
  // Catalan devices share the Spanish text; a French one, for example, gets defaultLanguage, 1
  // unless it was changed.
  SentencesReader::instance->ChangeDefaultLanguage(spanish ? 2 : defaultLanguage);
}

void LanguageSetter::OnEnable() {
  SentencesReader::OnLoadDictionary.Add(this, &LanguageSetter::ChooseLanguage);
}

void LanguageSetter::OnDisable() {
  SentencesReader::OnLoadDictionary.Remove(this, &LanguageSetter::ChooseLanguage);
}

}  // namespace freekick
