/*
 * Waits frame by frame until the shared dictionary has either loaded or failed, then writes one
 * phrase to the text element on the same object.
 */
#include "core/Sentences.h"

#include "core/SentencesReader.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"

namespace freekick {

void Sentences::Start() {
  if (work) StartCoroutine(Translate());
}

engine::Routine Sentences::Translate() {
  // The reader may not have woken yet or may already be gone, so its pointer is tested first and
  // looked up afresh each frame.
  while (!SentencesReader::instance ||
         !(SentencesReader::instance->dictLoaded || SentencesReader::instance->loadFailed)) {
    co_await engine::WaitForEndOfFrame();
  }
  if (!SentencesReader::instance->dictLoaded) co_return;  // no phrase file: the element keeps its text
  engine::Text* text = GetComponent<engine::Text>();
  if (!text) {
    engine::Log::Warningf("Phrase {} on \"{}\": the object has no text element", idPhrase,
                          gameObject().name());
    co_return;
  }
  text->SetText(SentencesReader::instance->Translation(idPhrase, -1));
}

}  // namespace freekick
