#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {
class MeshRenderer;
}

namespace freekick {

// The defensive wall: figures drawn from a pool stand 7.5 m in front of the ball, covering the
// near post; the wider the angle, the fewer figures.
class Wall : public engine::Behaviour {
 public:
  static inline Wall* share = nullptr;

  void Awake() override;
  void OnDestroy() override;

  bool IsWall() const { return _isWall; }
  void SetIsWall(bool value);
  void OnToggle_Wall(bool visible);
  void setWall(const engine::Vector3& ballPosition);
  // A turn's wall: the flag, and with a wall only the figures drawn for the ball shown. (SetIsWall then
  // setWall did the same after showing every figure of the pool, each woken and dressed for nothing.)
  void SetUp(bool isWall, const engine::Vector3& ballPosition);

  // How many figures stand for a shot at `angle` degrees from straight in front of the goal.
  static int FigureCount(float angle);

  std::vector<engine::GameObject*> _bodiesEditor;
  std::vector<engine::GameObject*> _bodies;
  engine::Transform* _poleLeft = nullptr;
  engine::Transform* _poleRight = nullptr;
  bool _isWall = false;
  std::vector<engine::MeshRenderer*> _renderers;

 private:
  void ShowAll(bool visible);
};

}  // namespace freekick
