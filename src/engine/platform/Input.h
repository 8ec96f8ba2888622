#pragma once

#include <deque>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position{0, 0};
  Vector2 deltaPosition{0, 0};
  TouchPhase phase = TouchPhase::Stationary;
};

enum class KeyCode { Escape, Space, Return, F11 };

// Pointer state of the primary finger (the mouse on a desktop), in pixels with the origin at the
// bottom left, so a swipe up the screen has positive y. The platform or a scenario feeds samples;
// each frame takes at most one press or release, so a press and release fed together still make a
// pressed frame and a released frame.
class Input {
 public:
  static bool GetMouseButtonDown(int button = 0);
  static bool GetMouseButton(int button = 0);
  static bool GetMouseButtonUp(int button = 0);
  static Vector3 mousePosition();
  static int touchCount();
  static Touch GetTouch(int index);
  static bool GetKeyDown(KeyCode key);
  // Marks a key pressed this frame as handled: later GetKeyDown calls of the frame answer false, so one
  // press of the back key closes one thing.
  static void UseKey(KeyCode key);

  // Feeding (platform backends, scenarios, tests).
  static void FeedPointer(bool down, Vector2 position);
  static void FeedKey(KeyCode key);
  static void BeginFrame();
  static void Reset();
  static bool pendingSamples();
};

}  // namespace engine
