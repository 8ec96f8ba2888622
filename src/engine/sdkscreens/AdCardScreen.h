#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/render/DrawList2D.h"

namespace engine {

class Button;
class GameObject;
class Image;
class Text;

// What the full-screen advert card shows; the advert network owns the timing and fills this in.
struct AdCardView {
  std::string network = "Demo";
  std::string placement;
  bool rewarded = false;  // the card promises a reward for watching to the end
  float length = 5;       // seconds the advert plays
  float secondsLeft = 5;  // counting down to 0
  bool canSkip = false;   // the Skip button works now
  bool finished = false;  // played to its end: the Close buttons work

  bool operator==(const AdCardView&) const = default;
};

// The demo advert networks' full-screen card, on a canvas above the game's: a dimmed backdrop that
// takes every press, the advert, its countdown and progress, one button (Skip while skipping is
// allowed, Close once the advert has played, otherwise how long is left) and a close badge once it
// has played. It reads its view from `source` every frame (hidden while that gives nothing) and
// reports the buttons through onSkip and onClose.
class AdCardScreen : public Behaviour {
 public:
  static constexpr int kSortingOrder = 1000;

  std::function<std::optional<AdCardView>()> source;
  std::function<void()> onSkip;
  std::function<void()> onClose;

  bool showing() const;
  // Where the card, its button and its badge are on screen (pixels, origin bottom left).
  Rect cardRect() const;
  Rect buttonRect() const;
  Rect badgeRect() const;

  void Awake() override;
  void LateUpdate() override;

 private:
  void Build();
  void Show(const AdCardView& v);
  void Pressed();

  GameObject* canvas_ = nullptr;
  GameObject* card_ = nullptr;
  Text* header_ = nullptr;
  Text* kind_ = nullptr;
  Text* placement_ = nullptr;
  Image* badge_ = nullptr;
  Text* badgeText_ = nullptr;
  Button* badgeButton_ = nullptr;
  Image* progress_ = nullptr;
  Image* buttonFace_ = nullptr;
  Text* buttonText_ = nullptr;
  Button* button_ = nullptr;
  std::optional<AdCardView> shown_;
};

}  // namespace engine
