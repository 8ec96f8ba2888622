/*
 * Replays swipes as pointer input, one for each new turn. Start subscribes to Shoot's event, every
 * turn launches the Take coroutine, and OnDestroy removes the subscription.
 */
#include "scenes/DemoShooter.h"

#include "engine/core/Engine.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "physics/Shoot.h"

namespace freekick {
namespace {

constexpr int kMoves = 9;

engine::Vector2 Pixels(engine::Vector2 fraction) {
  return {fraction.x * static_cast<float>(engine::Screen::width()),
          fraction.y * static_cast<float>(engine::Screen::height())};
}

}  // namespace

void DemoShooter::Start() {
  Shoot::EventDidPrepareNewTurn.Add(this, &DemoShooter::OnNewTurn);
  // The first swipe starts here, without waiting for an event.
  OnNewTurn();
}

void DemoShooter::OnDestroy() {
  Shoot::EventDidPrepareNewTurn.Remove(this, &DemoShooter::OnNewTurn);
}

void DemoShooter::OnNewTurn() {
  if (swipes.empty()) return;
  // Drops a swipe still in progress, so two never feed the pointer together.
  StopAllCoroutines();
  StartCoroutine(Take(swipes[next_++ % swipes.size()]));
}

engine::Routine DemoShooter::Take(Swipe swipe) {
  co_await engine::WaitForSecondsRealtime(delay);
  // The pointer takes one sample a frame, as a finger on the screen gives them.
  engine::Input::FeedPointer(true, Pixels(swipe.from));
  co_await engine::NextFrame();
  for (int i = 1; i <= kMoves; ++i) {
    // Runs from 1/9 to 1, so the last move lands exactly on the swipe's end.
    const float t = static_cast<float>(i) / kMoves;
    engine::Input::FeedPointer(true, Pixels(swipe.from + (swipe.to - swipe.from) * t));
    co_await engine::NextFrame();
    // The integer product gives 6, the sixth of nine moves.
    if (hold > 0 && i == kMoves * 2 / 3) co_await engine::WaitForSecondsRealtime(hold);
  }
  engine::Input::FeedPointer(false, Pixels(swipe.to));
}

}  // namespace freekick
