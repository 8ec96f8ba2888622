/*
 * Judges a shot from the ball's position, frame by frame. A launch arms the check; Update then
 * finds the ball inside the goal box or runs one of three timers: past the line but outside the
 * box, no longer advancing, or advancing too far to the side. The verdict disarms the check and
 * raises EventFinishShoot, so later frames and pole hits are ignored until the next launch. A goal
 * also places a marker and starts the fades of the overlays and the centre material.
 */
#include "physics/GoalDetermine.h"

#include "engine/anim/Tween.h"
#include "engine/core/Engine.h"
#include "engine/core/ObjectRef.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "physics/Shoot.h"

namespace freekick {
namespace {

constexpr float kNoGoalAfter = 1.0f;
constexpr float kOverlayAlpha = 50.0f / 255.0f;

bool BoundsContain(const engine::MeshRenderer* area, const engine::Vector3& p) {
  return area && area->bounds().Contains(p);
}

void SetAlpha(engine::Material& material, float alpha) {
  engine::Color c = material.color();
  c.a = alpha;
  material.SetColor(c);
}

}  // namespace

void GoalDetermine::Awake() {
  share = this;
  if (_prefabGoalSuccess) _prefabGoalSuccess->SetActive(false);
}

void GoalDetermine::Start() {
  if (Shoot::share) _ball = &Shoot::share->transform();
  Shoot::EventShoot.Add(this, &GoalDetermine::eventShoot);
}

void GoalDetermine::OnDestroy() {
  Shoot::EventShoot.Remove(this, &GoalDetermine::eventShoot);
  if (share == this) share = nullptr;
}

void GoalDetermine::eventShoot() {
  _count1 = _count2 = _count3 = 0.0f;
  _goalCheck = true;
  // Both start at the ball, so the first comparison doesn't reach back to the previous shot.
  _posPrev = _posCur = _ball->position();
  _poleArea = Area::None;
}

void GoalDetermine::hitPole(Area area, const engine::Vector3& point) {
  if (!_goalCheck) return;
  // A later hit in the same shot replaces an earlier one, so the marker uses the last contact.
  _contactPointWithPole = point;
  _poleArea = area;
}

void GoalDetermine::Update() {
  if (!_goalCheck || !_ball) return;
  _posPrev = _posCur;
  _posCur = _ball->position();
  const engine::Vector3 c = _posCur;
  const engine::Vector3 p = _posPrev;

  if (c.z >= _pointDown->position().z) {
    if (InGoal(c)) {
      ReportGoal(c);
    } else {
      CountTowardNoGoal(_count1);
    }
    return;
  }
  if (c.z > p.z) {
    const float speed = BallSpeed();
    // The sideways limit shrinks as the ball slows: 10 at speed 2 or more, 4 below 2, and 0 below
    // 0.3.
    _distance = 10.0f;
    if (speed < 0.3f) {
      _distance = 0.0f;
    } else if (speed < 2.0f) {
      _distance = 4.0f;
    }
    if (std::fabs(c.x) <= _distance) {
      _count3 = 0.0f;
    } else if (std::fabs(c.x) > std::fabs(p.x) || speed < 0.3f) {
      // At speed 1.5 the limit is 4, so a ball at x = 6 moving outward adds time, while one moving
      // inward restarts the timer.
      CountTowardNoGoal(_count3);
    } else {
      _count3 = 0.0f;
    }
    return;
  }
  // Reached when z has not grown since the last frame. This timer is cleared only at launch, so
  // separate stalls add up.
  CountTowardNoGoal(_count2);
}

bool GoalDetermine::InGoal(const engine::Vector3& c) const {
  // The near side in z isn't tested here because Update calls this only once the ball has reached
  // _pointDown's z.
  return c.z <= _pointBack->position().z && _pointLeft->position().x < c.x &&
         c.x < _pointRight->position().x && 0.0f < c.y && c.y < _pointUp->position().y;
}

void GoalDetermine::ReportGoal(const engine::Vector3& c) {
  _goalCheck = false;
  Area area = Area::Normal;
  engine::Vector3 markerPoint = c;
  if (_poleArea != Area::None) {
    // Any goal off the woodwork counts as the top corner, whichever post or bar it struck.
    area = Area::CornerLeft;
    markerPoint = _contactPointWithPole;
  } else {
    area = AreaAt(c);
  }
  ShowGoalMarker(markerPoint, area);
  EventFinishShoot.Raise(true, area);
}

Area GoalDetermine::AreaAt(const engine::Vector3& c) const {
  // Where bounds overlap, the earlier test wins, so the top takes a point ahead of the sides and
  // the sides ahead of the corners.
  if (BoundsContain(_areaTop, c)) return Area::Top;
  if (BoundsContain(_areaLeft, c)) return Area::Left;
  if (BoundsContain(_areaRight, c)) return Area::Right;
  if (BoundsContain(_areaCornerLeft, c)) return Area::CornerLeft;
  if (BoundsContain(_areaCornerRight, c)) return Area::CornerRight;
  return Area::Normal;
}

void GoalDetermine::CountTowardNoGoal(float& timer) {
  timer += engine::Time::deltaTime();
  if (timer > kNoGoalAfter) FinishWithNoGoal();
}

void GoalDetermine::FinishWithNoGoal() {
  // Cleared before the event goes out; clearing it afterwards would disarm a shot that a handler
  // had just launched.
  _goalCheck = false;
  EventFinishShoot.Raise(false, Area::None);
}

float GoalDetermine::BallSpeed() const {
  const auto* body = _ball->gameObject().GetComponent<engine::Rigidbody>();
  // Without a rigidbody the speed counts as zero, which puts the sideways limit in Update at zero
  // too.
  return body ? glm::length(body->velocity()) : 0.0f;
}

void GoalDetermine::ShowGoalMarker(const engine::Vector3& point, Area area) {
  FlashAreas();
  if (!_prefabGoalSuccess) return;
  engine::Transform& marker = _prefabGoalSuccess->transform();
  // A scale tween left from an earlier goal would otherwise hide the marker partway through the
  // new display.
  engine::Tween::KillAll(marker);
  _prefabGoalSuccess->SetActive(true);
  marker.SetPosition(point);
  marker.SetLocalScale({0.6f, 0.6f, 1.0f});
  // The tween dies with the marker it moves, so its completion never sees the marker gone.
  engine::GameObject* markerObject = _prefabGoalSuccess;
  engine::Tween::Scale(marker, {0.9f, 0.9f, 1.0f}, 1.0f).OnComplete([markerObject] {
    markerObject->SetActive(false);
  });
  if (!_matCenter) return;
  _matCenter->SetMainTexture(area == Area::Normal || area == Area::None ? _centerNormal : _centerCritical);
  SetAlpha(*_matCenter, 0.5f);
  std::shared_ptr<engine::Material> mat = _matCenter;
  // Alpha rises from 0.5 to 1 in half a second, then falls to 0 in another half. The second tween
  // needs an owner, so it starts only if this component still exists; the captured pointer keeps
  // the material alive meanwhile.
  engine::Tween::Float(*this, 0.5f, 1.0f, 0.5f, [mat](float a) { SetAlpha(*mat, a); })
      .SetEase(engine::Ease::InCubic)
      .OnComplete([mat, self = engine::ObjectRef(this)] {
        if (GoalDetermine* owner = self.get()) {
          engine::Tween::Float(*owner, 1.0f, 0.0f, 0.5f, [mat](float a) {
            SetAlpha(*mat, a);
          }).SetEase(engine::Ease::OutCubic);
        }
      });
}

void GoalDetermine::FlashAreas() {
  for (engine::MeshRenderer* overlay :
       {_effectTop, _effectLeft, _effectCornerLeft, _effectCornerRight, _effectRight}) {
    if (!overlay) continue;
    overlay->SetEnabled(true);
    std::shared_ptr<engine::Material> mat = overlay->material();
    if (!mat) continue;
    // The overlay holds this alpha of about 0.196 through the half-second delay before it fades.
    SetAlpha(*mat, kOverlayAlpha);
    // Owned by the overlay it fades: a scene unloaded mid-fade takes the tween and its completion along.
    auto fade = engine::Tween::Float(*overlay, kOverlayAlpha, 0.0f, 1.5f, [mat](float a) {
                  SetAlpha(*mat, a);
                }).SetDelay(0.5f);
    if (overlay == _effectTop) fade.OnComplete([overlay] { overlay->SetEnabled(false); });
  }
}

}  // namespace freekick
