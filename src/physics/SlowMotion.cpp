#include "physics/SlowMotion.h"

#include "engine/core/Engine.h"
#include "physics/Shoot.h"

namespace freekick {

void SlowMotion::Awake() {
  share = this;
  // The goal centre is the world origin; the range is measured from here.
  _cachedTrans = &transform();
  _cachedTrans->SetPosition(engine::Vec3::zero);
}

void SlowMotion::Start() {
  if (!_ball && Shoot::share) _ball = &Shoot::share->transform();
  Shoot::EventShoot.Add(this, &SlowMotion::eventShoot);
}

void SlowMotion::OnDestroy() {
  Shoot::EventShoot.Remove(this, &SlowMotion::eventShoot);
  if (share == this) share = nullptr;
}

void SlowMotion::eventShoot() {
  ++_count;
  if (_slowMotionAfterCount == 0) {
    _count = 0;
    _slowMotion = true;
    return;
  }
  if (_mode == "Sometimes") {
    _slowMotion = _count / _slowMotionAfterCount == 1;
  } else {
    _slowMotion = _mode == "Always";
  }
  _count %= _slowMotionAfterCount;
}

void SlowMotion::FixedUpdate() {
  // Even frozen, a physics step comes now and then; the screen that froze play lifts the freeze.
  if (engine::Time::frozen()) return;
  engine::Time::SetTimeScale(1.0f);
  if (!_slowMotion || !_ball) return;
  if (!_slowMotionActive && glm::distance(_ball->position(), _cachedTrans->position()) < _slowMotionRange) {
    _slowMotionActive = true;
    _slowMotionTimeCount = 0.0f;
  }
  if (_slowMotionActive && _slowMotionTimeCount < _slowMotionTime) {
    // A step of game time lasts 1 / scale as long in real time: the count is in real seconds.
    _slowMotionTimeCount += engine::Time::deltaTime() / _slowMotionTimeScale;
    engine::Time::SetTimeScale(_slowMotionTimeScale);
  }
}

void SlowMotion::reset() {
  _slowMotion = false;
  _slowMotionActive = false;
  SetEnabled(true);
  engine::Time::SetTimeScale(1.0f);
}

void SlowMotion::pause() {
  _currentTimeScale = engine::Time::timeScale();
  SetEnabled(false);
  engine::Time::SetTimeScale(0.0f);
}

void SlowMotion::unPause() {
  SetEnabled(true);
  engine::Time::SetTimeScale(_currentTimeScale);
}

}  // namespace freekick
