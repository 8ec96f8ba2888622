#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class Button;
}

namespace freekick {

// A gift button on the map: 2 lives (2 hard coins while unlimited lives run) for a video, from a star
// total on, once per run of the app. Buttons are told apart by their object's name.
class MapVideoReward : public engine::Behaviour {
 public:
  enum class rewards { lives = 0, hardCoins = 1 };
  static constexpr int kAmount = 2;
  static constexpr int kNoVideoPhrase = 33;

  // Names of the gift buttons already used in this run.
  static inline std::vector<std::string> showedRewards;
  // Name of the gift button that asked for the video that is playing; empty when none did.
  static inline std::string currentReward;

  rewards reward = rewards::lives;
  int requiredStars = 0;
  engine::Button* button = nullptr;

  static const char* NameOf(rewards kind);

  void CheckCanShow();
  void SetSkin();
  void ActionButton();
  void GetReward();
  void AddToList();

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace freekick
