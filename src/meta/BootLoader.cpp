#include "meta/BootLoader.h"

#include "core/SentencesReader.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "meta/Phrase.h"

namespace freekick {

void BootLoader::OnEnable() {
  SentencesReader::OnLoadDictionary.Add(this, &BootLoader::OnDictionaryLoaded);
}

void BootLoader::OnDisable() {
  SentencesReader::OnLoadDictionary.Remove(this, &BootLoader::OnDictionaryLoaded);
}

// The dictionary may have loaded before this screen, on a second visit to the boot scene.
void BootLoader::Start() {
  if (SentencesReader::instance && SentencesReader::instance->dictLoaded) OnDictionaryLoaded();
}

void BootLoader::OnDictionaryLoaded() {
  if (done_) return;
  done_ = true;
  if (status) status->SetText(Phrase::Text(startingSenteceIndex));
  if (loadNextScene) LoadNextScene();
}

void BootLoader::LoadNextScene() {
  engine::SceneManager::LoadScene(nextScene);
}

}  // namespace freekick
