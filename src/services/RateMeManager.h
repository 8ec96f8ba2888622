#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {
class Button;
class GameObject;
class Toggle;
}  // namespace engine

namespace freekick {

// The rating prompt: star toggles, a rate button and a later button. A rating at or above
// `starsRequired` opens the app's store page; any rating ends the prompts for good ("RateValue" 1);
// "Later" only closes the panel.
class RateMeManager : public engine::Behaviour {
 public:
  static inline RateMeManager* instance = nullptr;
  static constexpr const char* kRateKey = "RateValue";

  engine::GameObject* rateMePanel = nullptr;
  engine::Button* rateButton = nullptr;
  engine::Button* laterButton = nullptr;
  std::vector<engine::Toggle*> starsToggles;
  int starsRequired = 3;
  int currentRate = 1;

  void ShowRate();
  void ButtonRate();
  void ButtonLater();
  void CountStars(bool isOn);
  void OnChangeToggle(engine::Toggle* pressed);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

}  // namespace freekick
