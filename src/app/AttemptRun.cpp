/*
 * Sets up one attempt and records what comes of it. The constructor puts seed, input, gear, lives
 * and level in place before it loads the play scene. After that each Frame call feeds input, runs
 * the game once and folds the ball's position into the hash. The result and shot events fill in
 * the outcome while a frame runs.
 */
#include "app/AttemptRun.h"

#include <cstring>
#include <tuple>

#include "core/BallInfo.h"
#include "core/BootInfo.h"
#include "core/GuiManager.h"
#include "engine/core/Engine.h"
#include "engine/platform/App.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "physics/Shoot.h"
#include "play/GameManager.h"
#include "play/HudSetter.h"
#include "play/LevelManager.h"

namespace freekick {
namespace {

constexpr std::uint64_t kFnvOffset = 14695981039346656037ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;

std::uint64_t Fold(std::uint64_t hash, float value) {
  // The bits are hashed, not the value, so even 0.0 and -0.0 differ. Each step multiplies after
  // the xor, which makes the order of the values count too.
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return (hash ^ bits) * kFnvPrime;
}

template <class Kind, class Rank>
void WearBest(Rank rank) {
  Kind* best = nullptr;
  for (const auto& item : Kind::List()) {
    // The strict comparison keeps the first of equal items, so the choice follows the catalog's
    // order. An empty catalog changes nothing.
    if (!best || rank(*best) < rank(*item)) best = item.get();
  }
  if (!best) return;
  best->SetUnlock(true);
  best->SelectItem();
}

}  // namespace

void AttemptRun::WearBestGear() {
  // Tuples compare from left to right: a later figure matters only when all earlier ones are
  // equal, and the price merely breaks ties.
  WearBest<BallInfo>([](const BallInfo& b) { return std::make_tuple(b.scoreFactor, b.overShoot, b.priceInHC); });
  WearBest<BootInfo>([](const BootInfo& b) { return std::make_tuple(b.overShoot, b.coinsFactor, b.priceInHC); });
}

AttemptRun::AttemptRun(engine::App& app, const AttemptSetup& setup) : app_(app) {
  outcome_.hash = kFnvOffset;
  engine::Random::InitState(setup.seed);
  engine::Input::Reset();
  // Only a headless run takes the size from the setup; a window keeps its own.
  if (app_.headless()) engine::Screen::SetSize(setup.width, setup.height);
  if (setup.bestGear) WearBestGear();
  GuiManager::SetLives(GuiManager::maxLives);
  GameManager::extra = false;
  LevelManager::currentLevel = LevelManager::Find(setup.level);
  resultSubscription_ = HudSetter::OnShowResult.Add([this](bool won, int stars) {
    // Only the first result counts; later ones leave the outcome as it is.
    if (finished_) return;
    finished_ = true;
    outcome_.won = won;
    outcome_.stars = won ? stars : 0;
    outcome_.score = GameManager::currentScore();
    // frame_ grows after RunFrame, so a result in the very first frame records 0.
    outcome_.frames = frame_;
  });
  shotSubscription_ = Shoot::EventShoot.Add([this] { ++outcome_.shots; });
  engine::SceneManager::LoadScene("GamePlay");
}

AttemptRun::~AttemptRun() {
  // Both handlers capture `this`, so they must be removed before the object goes.
  HudSetter::OnShowResult.Remove(resultSubscription_);
  Shoot::EventShoot.Remove(shotSubscription_);
}

void AttemptRun::Frame(const std::optional<PointerSample>& sample) {
  if (sample) {
    // Fed before RunFrame, so this same frame sees the pointer.
    engine::Input::FeedPointer(sample->down, sample->position);
    samples_.push_back({frame_, sample->down, sample->position});
  }
  if (!app_.RunFrame()) stopped_ = true;
  ++frame_;
  // The frame that brings the result is no longer folded, and frames run after it leave the hash
  // unchanged.
  if (finished_ || !Shoot::share) return;
  const engine::Vector3 p = Shoot::share->transform().position();
  for (float v : {p.x, p.y, p.z}) outcome_.hash = Fold(outcome_.hash, v);
}

bool AttemptRun::ReadyForSwipe() const {
  if (finished_ || HudSetter::finish || !Shoot::share) return false;
  const Shoot& shoot = *Shoot::share;
  // Any shot state other than holding at the ball rules a swipe out, even while the control is
  // still in the scene.
  if (shoot._isShoot || !shoot._isShooting || shoot.simulate || shoot.extraMove) return false;
  engine::World* world = engine::World::Current();
  return world && world->Find("ShotControl") != nullptr;
}

int AttemptRun::score() const { return GameManager::currentScore(); }

}  // namespace freekick
