/*
 * Turns queued pointer samples and key presses into per-frame state that the game polls.
 * FeedPointer and FeedKey only queue, so feeding alone changes no button, touch or key answer.
 * BeginFrame then moves at most one pointer sample and all queued keys into the current frame; it
 * has to run before each frame's queries, or the press and release flags of the last frame stay
 * set. The screen's size and density live in a separate static that Reset leaves alone.
 */
#include "engine/platform/Input.h"

#include <algorithm>
#include <vector>

#include "engine/platform/Screen.h"

namespace engine {
namespace {

struct Sample {
  bool down;
  Vector2 position;
};

struct State {
  std::deque<Sample> queue;
  std::vector<KeyCode> queuedKeys;
  std::vector<KeyCode> keysThisFrame;
  bool held = false;
  bool pressed = false;
  bool released = false;
  Vector2 position{0, 0};
  Vector2 delta{0, 0};
};

State& S() {
  static State s;
  return s;
}

}  // namespace

bool Input::GetMouseButtonDown(int button) { return button == 0 && S().pressed; }
bool Input::GetMouseButton(int button) { return button == 0 && S().held; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && S().released; }
Vector3 Input::mousePosition() { return {S().position.x, S().position.y, 0.0f}; }

// The release frame still counts as a touch: held is already false there, and GetTouch could not
// report Ended otherwise.
int Input::touchCount() { return (S().held || S().released) ? 1 : 0; }

Touch Input::GetTouch(int index) {
  Touch t;
  if (index != 0 || touchCount() == 0) return t;
  const State& s = S();
  t.position = s.position;
  t.deltaPosition = s.delta;
  if (s.pressed) {
    t.phase = TouchPhase::Began;
  } else if (s.released) {
    t.phase = TouchPhase::Ended;
  } else {
    t.phase = (s.delta.x != 0 || s.delta.y != 0) ? TouchPhase::Moved : TouchPhase::Stationary;
  }
  return t;
}

bool Input::GetKeyDown(KeyCode key) {
  const auto& k = S().keysThisFrame;
  return std::find(k.begin(), k.end(), key) != k.end();
}

void Input::UseKey(KeyCode key) {
  // Removes repeats of the key as well; one still queued shows up next frame.
  std::erase(S().keysThisFrame, key);
}

void Input::FeedPointer(bool down, Vector2 position) {
  State& s = S();
  const size_t n = s.queue.size();
  const bool prevDown = n == 0 ? s.held : s.queue[n - 1].down;
  // Tells whether the last entry is itself a move, the only kind that may be overwritten. From
  // held = false, down A, down B, down C queues A as the press and B as a move, then C replaces B.
  const bool beforeLast = n >= 2 ? s.queue[n - 2].down : s.held;
  // Moves fold into a queued move; presses and releases each keep a frame of their own.
  if (n > 0 && down == prevDown && s.queue[n - 1].down == beforeLast) {
    s.queue[n - 1].position = position;
    return;
  }
  s.queue.push_back({down, position});
}

void Input::FeedKey(KeyCode key) { S().queuedKeys.push_back(key); }

void Input::BeginFrame() {
  State& s = S();
  s.pressed = s.released = false;
  s.delta = {0, 0};
  // Done before the empty-queue return, so keys arrive even without pointer samples.
  s.keysThisFrame.swap(s.queuedKeys);
  s.queuedKeys.clear();
  if (s.queue.empty()) return;
  const Sample sample = s.queue.front();
  s.queue.pop_front();
  s.delta = sample.position - s.position;
  s.position = sample.position;
  if (sample.down && !s.held) s.pressed = true;
  if (!sample.down && s.held) s.released = true;
  s.held = sample.down;
}

void Input::Reset() { S() = State{}; }
bool Input::pendingSamples() { return !S().queue.empty(); }

namespace {
struct ScreenState {
  int width = 540;
  int height = 960;
  float dpi = 160.0f;
};
ScreenState& Scr() {
  static ScreenState s;
  return s;
}
}  // namespace

int Screen::width() { return Scr().width; }
int Screen::height() { return Scr().height; }
void Screen::SetSize(int width, int height) {
  Scr().width = std::max(1, width);
  Scr().height = std::max(1, height);
}
float Screen::dpi() { return Scr().dpi; }
void Screen::SetDpi(float dpi) { Scr().dpi = dpi; }

}  // namespace engine
