#include "app/BotPlayer.h"

#include <algorithm>
#include <cmath>

#include "app/ShotSearch.h"
#include "engine/platform/Screen.h"
#include "engine/core/Engine.h"
#include "physics/Shoot.h"
#include "play/LevelInfo.h"
#include "play/LevelManager.h"

namespace freekick {
namespace {

// An attempt that shows no result in this much game time is stuck; it counts as lost.
constexpr int kMaxFrames = 60 * 60 * 10;

engine::Vector2 Rotate(engine::Vector2 v, float degrees) {
  const float r = degrees * 0.017453292f;
  return {v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r)};
}

}  // namespace

BotPlayer::BotPlayer(AttemptRun& run, bool casual, std::uint64_t seed, std::optional<BotSwipe> opening)
    : run_(run), casual_(casual), hand_(seed ^ 0x9E3779B97F4A7C15ull), opening_(opening) {}

bool BotPlayer::Plain(const LevelInfo& level) {
  return !level.dianasInGoal && !level.dianasOutGoal && !level.dianasInMovement && !level.boxes;
}

bool BotPlayer::SharedOpening(const LevelInfo& level) {
  return !level.randomPos && !level.dianasInGoal && !level.dianasOutGoal && !level.dianasInMovement;
}

AttemptOutcome BotPlayer::Play() {
  while (!run_.finished() && run_.frame() < kMaxFrames) {
    if (!run_.ReadyForSwipe()) {
      run_.Frame();
      continue;
    }
    const BotSwipe intended = Intend();
    if (!casual_) {
      PlaySwipe(intended);
      continue;
    }
    const int wait = std::uniform_int_distribution<int>(noise_.reactionMinFrames, noise_.reactionMaxFrames)(hand_);
    for (int i = 0; i < wait && run_.ReadyForSwipe(); ++i) run_.Frame();
    if (run_.ReadyForSwipe()) PlaySwipe(Shaken(intended));
  }
  AttemptOutcome outcome = run_.outcome();
  if (!run_.finished()) outcome.frames = run_.frame();
  return outcome;
}

BotSwipe BotPlayer::Intend() {
  const engine::Vector3 spot = Shoot::share->transform().position();
  // A casual player who stands at the same spot of a plain level again means the same swipe again;
  // targets and boxes change between turns, so there every turn is thought out afresh.
  const bool plain = casual_ && LevelManager::currentLevel && Plain(*LevelManager::currentLevel);
  if (plain && habit_ && habitSpot_ == spot) return *habit_;
  BotSwipe intended;
  if (opening_) {
    intended = *opening_;
    opening_.reset();
  } else {
    ShotSearch search(run_);
    intended = search.Choose();
    trials_ += search.trials();
  }
  if (plain) {
    habit_ = intended;
    habitSpot_ = spot;
  }
  return intended;
}

void BotPlayer::PlaySwipe(const BotSwipe& swipe) {
  for (const PointerSample& s : swipe.Samples(run_.frame(), static_cast<float>(engine::Screen::width()),
                                              static_cast<float>(engine::Screen::height()))) {
    run_.Frame(s);
  }
}

// The casual hand turns and stretches each stroke of the intended swipe in pixels (a turn of the
// wrist is an angle on the glass, not on the screen's fractions) and changes its pace.
BotSwipe BotPlayer::Shaken(const BotSwipe& intended) {
  std::normal_distribution<float> unit(0.0f, 1.0f);
  const float w = static_cast<float>(engine::Screen::width());
  const float h = static_cast<float>(engine::Screen::height());
  auto stroke = [&](engine::Vector2 v) {
    const engine::Vector2 px{v.x * w, v.y * h};
    const engine::Vector2 turned =
        Rotate(px, noise_.directionDegrees * unit(hand_)) * std::max(0.5f, 1.0f + noise_.lengthFraction * unit(hand_));
    return engine::Vector2{turned.x / w, turned.y / h};
  };
  BotSwipe s = intended;
  s.startX += noise_.startJitter * unit(hand_);
  // The press stays at an ordinary height on the screen, where the launch behaves.
  s.startY = std::max(0.25f, s.startY + noise_.startJitter * unit(hand_));
  const engine::Vector2 launch = stroke({intended.aim - intended.startX, intended.launchRise});
  const engine::Vector2 follow = stroke({intended.bend, intended.lift});
  s.aim = s.startX + launch.x;
  s.launchRise = launch.y;
  s.bend = follow.x;
  s.lift = follow.y;
  const float pace = std::clamp(1.0f + noise_.paceFraction * unit(hand_), 0.6f, 1.6f);
  s.launchMoves = std::max(2, static_cast<int>(std::lround(intended.launchMoves * pace)));
  s.followMoves = std::max(2, static_cast<int>(std::lround(intended.followMoves * pace)));
  return s;
}

}  // namespace freekick
