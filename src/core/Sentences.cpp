#include "core/Sentences.h"

#include "core/SentencesReader.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"

namespace freekick {

void Sentences::Start() {
  if (work) StartCoroutine(Translate());
}

engine::Routine Sentences::Translate() {
  while (!SentencesReader::instance || !SentencesReader::instance->dictLoaded) {
    co_await engine::WaitForEndOfFrame();
  }
  engine::Text* text = GetComponent<engine::Text>();
  if (!text) {
    engine::Log::Warningf("Phrase {} on \"{}\": the object has no text element", idPhrase,
                          gameObject().name());
    co_return;
  }
  text->SetText(SentencesReader::instance->Translation(idPhrase, -1));
}

}  // namespace freekick
