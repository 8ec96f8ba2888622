#include "core/LanguageSetter.h"

#include <cstdlib>

#include "core/SentencesReader.h"

namespace freekick {
namespace {

std::string LocaleFromEnvironment() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(name); value && *value) return value;
  }
  return {};
}

}  // namespace

bool LanguageSetter::IsSpanishOrCatalan(std::string_view locale) {
  std::string lower;
  for (char c : locale) lower += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  if (lower.starts_with("spanish") || lower.starts_with("catalan")) return true;
  const std::string_view code = std::string_view(lower).substr(0, lower.find_first_of("_-.@"));
  return code == "es" || code == "ca" || code == "spa" || code == "cat";
}

void LanguageSetter::ChooseLanguage() {
  if (!SentencesReader::instance) return;
  const std::string locale = systemLanguage ? systemLanguage() : LocaleFromEnvironment();
  SentencesReader::instance->ChangeDefaultLanguage(IsSpanishOrCatalan(locale) ? 2 : defaultLanguage);
}

void LanguageSetter::OnEnable() {
  SentencesReader::OnLoadDictionary.Add(this, &LanguageSetter::ChooseLanguage);
}

void LanguageSetter::OnDisable() {
  SentencesReader::OnLoadDictionary.Remove(this, &LanguageSetter::ChooseLanguage);
}

}  // namespace freekick
