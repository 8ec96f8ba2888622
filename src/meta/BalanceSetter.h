#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace engine {
class Text;
}

namespace freekick {

// What the coin and hard-coin counters share: the balance in the text of their own object, and when it
// grows, a "+ gain" pop-up at once and the new balance half a second of game time later. A fall shows
// at once. The pop-up closes itself by its own means.
class BalanceSetter : public engine::Behaviour {
 public:
  engine::Text* myText = nullptr;
  engine::Text* extraCoins = nullptr;

  // Shows the balance now.
  void Set();
  // Follows a change of the balance.
  void SetValue();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  using Balance = int (*)();
  BalanceSetter(Balance balance, engine::Event<>& changed) : balance_(balance), changed_(changed) {}

 private:
  int Shown() const;

  Balance balance_;
  engine::Event<>& changed_;
};

}  // namespace freekick
