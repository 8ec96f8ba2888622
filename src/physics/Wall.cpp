#include "physics/Wall.h"

#include "engine/core/Engine.h"
#include "physics/ShotGeometry.h"

namespace freekick {
namespace {

constexpr float kDistanceFromBall = 7.5f;
constexpr float kSpacing = 0.5f;

}  // namespace

void Wall::Awake() {
  share = this;
}

void Wall::OnDestroy() {
  if (share == this) share = nullptr;
}

void Wall::SetIsWall(bool value) {
  _isWall = value;
  ShowAll(value);
}

void Wall::SetUp(bool isWall, const engine::Vector3& ballPosition) {
  if (!isWall) {
    SetIsWall(false);
    return;
  }
  _isWall = true;
  setWall(ballPosition);
}

void Wall::OnToggle_Wall(bool visible) {
  ShowAll(visible);
}

void Wall::ShowAll(bool visible) {
  for (auto* list : {&_bodiesEditor, &_bodies}) {
    for (engine::GameObject* figure : *list) figure->SetActive(visible);
  }
}

int Wall::FigureCount(float angle) {
  const float a = std::fabs(angle);
  if (a < 10.0f) return 6;
  if (a < 20.0f) return 5;
  if (a < 30.0f) return 4;
  if (a < 40.0f) return 3;
  return 2;
}

void Wall::setWall(const engine::Vector3& ball) {
  if (!_isWall) {
    ShowAll(false);
    return;
  }
  const float angle = AngleToGoal(ball);
  const int count = FigureCount(angle);

  // Every figure goes back to the pool; the wall is drawn afresh each turn.
  _bodies.clear();
  for (engine::GameObject* figure : _bodiesEditor) figure->SetActive(false);
  std::vector<engine::GameObject*> pool = _bodiesEditor;
  for (int i = 0; i < count && !pool.empty(); ++i) {
    const int pick = engine::Random::Range(0, static_cast<int>(pool.size()));
    _bodies.push_back(pool[static_cast<size_t>(pick)]);
    pool.erase(pool.begin() + pick);
  }

  const engine::Transform* nearPost = angle > 0.0f ? _poleLeft : _poleRight;
  if (!nearPost) return;
  const engine::Vector3 post = nearPost->position();
  const float along = kDistanceFromBall / (post.z - ball.z);
  const engine::Vector3 anchor = ball + (post - ball) * along;
  const float side = engine::Mathf::Sign(angle);
  for (size_t i = 0; i < _bodies.size(); ++i) {
    engine::Transform& figure = _bodies[i]->transform();
    const float offset = (static_cast<float>(i) - 1.0f) * kSpacing * side;
    // On the grass: the anchor's height follows the ball's, which rests above the ground.
    figure.SetPosition({anchor.x + offset, 0.0f, anchor.z});
    figure.LookAt({ball.x, 0.0f, ball.z});
    _bodies[i]->SetActive(true);
    // A figure's first wake is a dressed subtree: a staged scene's start may pause between them.
    engine::World::Checkpoint();
  }
}

}  // namespace freekick
