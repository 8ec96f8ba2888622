/*
 * Looks phrases up in the dictionary and fills in their placeholders.
 */
#include "meta/Phrase.h"

#include "core/SentencesReader.h"
#include "engine/core/Log.h"

namespace freekick {

std::string Phrase::Text(int idPhrase) {
  if (!SentencesReader::instance) {
    engine::Log::Warningf("Phrase {} asked for before the dictionary exists", idPhrase);
    return {};
  }
  return SentencesReader::instance->Translation(idPhrase, -1);
}

std::string Phrase::WithVar(int idPhrase, std::string_view value) {
  return ReplaceAll(Text(idPhrase), "#VAR#", value);
}

std::string Phrase::ReplaceAll(std::string text, std::string_view placeholder, std::string_view value) {
  // An empty placeholder matches at every position, so the loop below would not end.
  if (placeholder.empty()) return text;
  // The search resumes behind the inserted value, so a value that itself holds the placeholder is
  // not expanded again.
  for (size_t at = text.find(placeholder); at != std::string::npos;
       at = text.find(placeholder, at + value.size())) {
    text.replace(at, placeholder.size(), value);
  }
  return text;
}

}  // namespace freekick
