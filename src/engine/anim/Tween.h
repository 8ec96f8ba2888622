#pragma once

#include <functional>
#include <memory>

#include "engine/anim/Easing.h"
#include "engine/core/Math.h"

namespace engine {

class Object;
class TweenState;
class Transform;

// A handle to an animated change of a value, run by the animation system of the world it was made in
// on game time (unless SetIgnoreTimeScale). The start value is read when the tween begins, after its
// delay; the frame a tween is created in does not advance it. Every tween has an owner (the object a
// transform tween moves, the first argument of a value tween) and stops by itself, without callbacks,
// once its owner or any object given to SetLink is destroyed: link every object a callback touches.
// Handles may outlive their tween: then every call does nothing.
//   Tween::Scale(marker, {0.9f, 0.9f, 1}, 1).OnComplete([&] { marker.gameObject().SetActive(false); });
class Tween {
 public:
  Tween() = default;

  static Tween Move(Transform& transform, Vector3 to, float seconds);
  static Tween MoveLocal(Transform& transform, Vector3 to, float seconds);
  static Tween Scale(Transform& transform, Vector3 to, float seconds);
  // Value tweens run in the current world and die with `owner`.
  static Tween Float(const Object& owner, float from, float to, float seconds,
                     std::function<void(float)> apply);
  static Tween Color(const Object& owner, engine::Color from, engine::Color to, float seconds,
                     std::function<void(engine::Color)> apply);

  Tween& SetDelay(float seconds);
  Tween& SetEase(Ease ease);
  Tween& OnComplete(std::function<void()> callback);
  // Called after every change of the value.
  Tween& OnUpdate(std::function<void()> callback);
  Tween& SetIgnoreTimeScale(bool ignore);
  // `loops` further passes (-1: for ever); `yoyo` runs every other pass backwards.
  Tween& SetLoops(int loops, bool yoyo = false);
  // One more object the tween dies with (the ones its callbacks touch).
  Tween& SetLink(const Object& object);

  // Stops the tween; with `complete` it first jumps to the end value and runs OnComplete.
  void Kill(bool complete = false);
  bool isActive() const;

  // Stops every tween that moves or scales this transform.
  static void KillAll(Transform& transform);

 private:
  explicit Tween(std::shared_ptr<TweenState> state) : state_(state) {}
  static Tween Start(Transform* target, const Object* owner, float seconds, std::function<void()> capture,
                     std::function<void(float)> apply);
  static Tween VectorTween(Transform& transform, Vector3 to, float seconds, Vector3 (Transform::*get)() const,
                           void (Transform::*set)(const Vector3&));

  std::weak_ptr<TweenState> state_;
};

}  // namespace engine
