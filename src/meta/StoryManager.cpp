/*
 * Opens a story's panel only while its saved flag is unset, then sets that flag. Enabling starts a
 * coroutine for the pending id, which looks the story up after the wait; disabling drops the
 * pending id.
 */
#include "meta/StoryManager.h"

#include "core/Sentences.h"
#include "core/SerializationManager.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "meta/Phrase.h"
#include "meta/TweenAnimation.h"

namespace freekick {

bool StoryManager::Story::showed() const {
  return SerializationManager::ReadFileBool("Story_" + id, false);
}

void StoryManager::Story::SetShowed(bool value) const {
  SerializationManager::SaveFile("Story_" + id, value);
}

void StoryManager::Awake() {
  instance = this;
}

void StoryManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void StoryManager::OnEnable() {
  if (!idToShow.empty()) ShowStory(idToShow);
}

void StoryManager::OnDisable() {
  idToShow.clear();
}

void StoryManager::ShowStory(const std::string& id) {
  StartCoroutine(ShowLater(id));
}

engine::Routine StoryManager::ShowLater(std::string id) {
  co_await engine::WaitForSeconds(0.5);
  Show(id);
}

void StoryManager::Show(const std::string& id) {
  for (const Story& story : stories) {
    // The id may be just a part of a story's id. The first match in list order ends the search,
    // even if that story was shown before.
    if (story.id.find(id) == std::string::npos) continue;
    if (!story.showed()) {
      if (story.panel) story.panel->SetActive(true);
      if (story.anim) {
        engine::GameObject& caption = story.anim->gameObject();
        const Sentences* phrase = caption.GetComponent<Sentences>();
        engine::Text* text = caption.GetComponent<engine::Text>();
        if (phrase && text) text->SetText(Phrase::Text(phrase->idPhrase));
        caption.SetActive(true);
      }
      story.SetShowed(true);
    }
    break;
  }
  // A different id left during the wait doesn't contain this one and so stays pending.
  if (idToShow.find(id) != std::string::npos) idToShow.clear();
}

}  // namespace freekick
