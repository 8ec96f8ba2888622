#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace freekick {

// Puts its phrase, in the current language, on the text element of its own object once the dictionary
// is ready. Translates once: a later change of language does not follow.
class Sentences : public engine::Behaviour {
 public:
  int idPhrase = 0;
  bool work = true;  // translate when created

  void Start() override;

 private:
  engine::Routine Translate();
};

}  // namespace freekick
