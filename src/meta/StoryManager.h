#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "play/ServiceSeams.h"

namespace engine {
class GameObject;
}

namespace freekick {

class TweenAnimation;

// The one-time story panels of the map. Completing a milestone level leaves a story id here; the next
// time the map opens, that story's panel shows half a second later, once ever, and the id is used up
// either way.
class StoryManager : public engine::Behaviour {
 public:
  struct Story {
    std::string id;
    engine::GameObject* panel = nullptr;
    // The caption: its object also carries a text and the phrase component that names its phrase.
    TweenAnimation* anim = nullptr;

    // Save-store key "Story_" + id.
    bool showed() const;
    void SetShowed(bool value) const;
  };

  static inline StoryManager* instance = nullptr;
  // The level records leave the id through their story seam, which keeps it in this same text.
  static inline std::string& idToShow = ServiceSeams::storyToShow;

  std::vector<Story> stories;

  // Shows a story half a second of game time from now.
  void ShowStory(const std::string& id);
  void Show(const std::string& id);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Routine ShowLater(std::string id);
};

}  // namespace freekick
