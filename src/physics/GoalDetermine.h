#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "physics/Area.h"

namespace engine {
class Material;
class MeshRenderer;
class Texture;
}  // namespace engine

namespace freekick {

// Watches the ball after each launch and reports, once per shot, whether it was a goal and which
// area of the goal mouth it entered; marks the crossing point and flashes the high-score areas.
class GoalDetermine : public engine::Behaviour {
 public:
  using GoalEvent = engine::Event<bool, Area>;
  static inline GoalDetermine* share = nullptr;
  static inline GoalEvent EventFinishShoot;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;

  void eventShoot();
  void hitPole(Area area, const engine::Vector3& point);

  engine::GameObject* _prefabGoalSuccess = nullptr;
  bool _isGoal = false;
  bool _goalCheck = false;
  engine::Transform* _ball = nullptr;
  engine::Transform* _pointLeft = nullptr;
  engine::Transform* _pointRight = nullptr;
  engine::Transform* _pointUp = nullptr;
  engine::Transform* _pointDown = nullptr;
  engine::Transform* _pointBack = nullptr;
  engine::MeshRenderer* _areaTop = nullptr;
  engine::MeshRenderer* _areaCornerLeft = nullptr;
  engine::MeshRenderer* _areaCornerRight = nullptr;
  engine::MeshRenderer* _areaLeft = nullptr;
  engine::MeshRenderer* _areaRight = nullptr;
  engine::MeshRenderer* _effectTop = nullptr;
  engine::MeshRenderer* _effectLeft = nullptr;
  engine::MeshRenderer* _effectCornerLeft = nullptr;
  engine::MeshRenderer* _effectCornerRight = nullptr;
  engine::MeshRenderer* _effectRight = nullptr;
  engine::Transform* _poleLeft = nullptr;
  engine::Transform* _poleRight = nullptr;
  std::shared_ptr<engine::Material> _matCenter;
  std::shared_ptr<engine::Texture> _centerNormal;
  std::shared_ptr<engine::Texture> _centerCritical;
  Area _poleArea = Area::None;
  engine::Vector3 _contactPointWithPole{0, 0, 0};
  engine::Vector3 _posPrev{0, 0, 0};
  engine::Vector3 _posCur{0, 0, 0};
  float _count1 = 0.0f;
  float _count2 = 0.0f;
  float _count3 = 0.0f;
  float _distance = 0.0f;

 private:
  bool InGoal(const engine::Vector3& c) const;
  void ReportGoal(const engine::Vector3& c);
  void FinishWithNoGoal();
  // Adds the frame's time to `timer`; past one second the shot is over.
  void CountTowardNoGoal(float& timer);
  Area AreaAt(const engine::Vector3& c) const;
  void ShowGoalMarker(const engine::Vector3& point, Area area);
  void FlashAreas();
  float BallSpeed() const;
};

}  // namespace freekick
