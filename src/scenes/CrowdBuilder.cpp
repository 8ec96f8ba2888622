/*
 * Scatters a stadium's fans at random over its stands and turns them into instanced draws. Each
 * AddStand call appends fans, already in the stadium's frame, to groups_; Build then gives them
 * their order in the wave and hands each group to an object with its own animator. The random
 * choices all come from state_ through Next, so the same seed with the same AddStand calls in the
 * same order gives the same crowd. Build leaves the groups empty, so fanCount has to be read
 * before it.
 */
#include "scenes/CrowdBuilder.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/render/InstancedMeshRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "play/AnimAudience.h"
#include "scenes/CrowdMotion.h"
#include "scenes/Sketch.h"

namespace freekick {
namespace {

using engine::Color;
using engine::Vector3;

constexpr Color kSkin[4] = {
    {0.96f, 0.80f, 0.66f, 1}, {0.86f, 0.66f, 0.50f, 1}, {0.64f, 0.45f, 0.31f, 1}, {0.38f, 0.25f, 0.18f, 1}};
constexpr float kSeatSpacing = 0.56f;
constexpr float kRowSpacing = 0.72f;  // along the slope

// The figure's colour channel: alpha 1 takes the fan's shirt, alpha 0 the skin.
constexpr Color kShirt{1, 1, 1, 1};
constexpr Color kSkinChannel{1, 1, 1, 0};
constexpr Color kHair{0.28f, 0.2f, 0.14f, 0};

// The cheers' states, named after the crowd's five triggers; their moves are CrowdMotion's.
std::shared_ptr<const engine::AnimatorController> CrowdAnimations() {
  // A cheer gets a trigger, a state that plays once, a way in from "Any" and an unconditional way
  // back to idle. CrowdMotion::For looks motions up by these state names, so a cheer renamed here
  // alone would move like idle.
  auto controller = std::make_shared<engine::AnimatorController>();
  const struct {
    const char* trigger;
    float seconds;
  } cheers[] = {{"Aplause1", 2.5f},
                {"Aplause2", 3.0f},
                {"Celebration1", 3.0f},
                {"Celebration2", 4.0f},
                {"Celebration3", 3.0f}};
  controller->states.push_back({"idle", nullptr, 1, true, 1, {}});
  for (const auto& c : cheers) {
    controller->parameters.push_back({c.trigger, engine::AnimatorParameterType::Trigger});
    controller->states.push_back({c.trigger, nullptr, c.seconds, false, 1, {}});
    controller->transitions.push_back({"Any", c.trigger, {{c.trigger, engine::AnimatorCondition::If, 0}}});
    controller->transitions.push_back({c.trigger, "idle", {}, true, 1, 0.1f});
  }
  controller->defaultState = "idle";
  return controller;
}

}  // namespace

CrowdBuilder::CrowdBuilder(unsigned seed, const std::array<engine::Color, 3>& shirts)
    : state_(seed * 2654435761u + 1), shirts_(shirts) {}

float CrowdBuilder::Next() {
  // The state wraps around on overflow. Its low 8 bits, the least random of such a generator, are
  // dropped, and the 24 left fit a float exactly, so the result is at least 0 and below 1.
  state_ = state_ * 1664525u + 1013904223u;
  return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
}

void CrowdBuilder::AddStand(const StandShape& stand, const engine::Matrix4& toStadium, float fromAlong,
                            float toAlong) {
  // A w of 0 keeps the matrix's translation out of the direction. The yaw turns +z away from the
  // pitch, so a figure that faces -z looks towards it.
  const Vector3 facing = Vector3(toStadium * engine::Vector4(0, 0, 1, 0));
  const float yaw = std::atan2(facing.x, facing.z);
  const int seatsAcross = static_cast<int>(stand.width / kSeatSpacing);
  const float slope = std::hypot(stand.depth, stand.rise);
  // A stand 12 deep and 5 high has a slope of 13, so the shares 0 to 1 hold 13 / 0.72 = 18 rows; a
  // stretch too short for a row still gets one.
  const int rows = std::max(1, static_cast<int>((toAlong - fromAlong) * slope / kRowSpacing));
  for (int row = 0; row < rows; ++row) {
    const float along = fromAlong + (row + 0.4f) / rows * (toAlong - fromAlong);
    for (int seat = 0; seat < seatsAcross; ++seat) {
      if (Next() < 0.08f) continue;  // an empty seat here and there
      // Seats start half a spacing in from the edge; the shift of up to 0.075 either way breaks
      // the grid but keeps neighbours about 0.41 apart or more.
      const float x = -stand.width / 2 + (seat + 0.5f) * kSeatSpacing + (Next() - 0.5f) * 0.15f;
      engine::MeshInstance fan;
      fan.position = Vector3(toStadium * engine::Vector4(stand.At(x, along), 1));
      fan.yaw = yaw;
      fan.color = shirts_[static_cast<int>(Next() * 3) % 3];
      fan.accent = kSkin[static_cast<int>(Next() * 4) % 4];
      fan.scale = 0.9f + Next() * 0.2f;
      fan.phase = Next();
      groups_[static_cast<int>(Next() * kGroups) % kGroups].push_back(fan);
    }
  }
}

size_t CrowdBuilder::fanCount() const {
  size_t n = 0;
  for (const auto& g : groups_) n += g.size();
  return n;
}

void CrowdBuilder::Build(engine::World& world, engine::Transform& stadium) {
  // A wave runs twice round the stands, ordered by the fans' bearing from the stadium's centre.
  for (auto& group : groups_) {
    for (engine::MeshInstance& fan : group) {
      const float bearing = std::atan2(fan.position.x, fan.position.z + 10.0f);
      // Maps the bearing from -pi..pi to 0..4: a fan straight towards +z gets 2, one straight
      // towards +x gets 3. It must be set before the groups are moved into their buffers below.
      fan.order = 2 * (bearing / 3.14159265f + 1);
    }
  }
  const auto mesh = FanMesh();
  const auto material = engine::Material::Lit(Color::White());
  const auto animations = CrowdAnimations();
  for (auto& group : groups_) {
    engine::GameObject& fans = world.CreateGameObject("CrowdFans", &stadium);
    fans.AddComponent<engine::InstancedMeshRenderer>(mesh, material,
                                                     engine::InstanceBuffer::Create(std::move(group)));
    fans.AddComponent<engine::Animator>().SetController(animations);
    fans.AddComponent<AnimAudience>();
    fans.AddComponent<CrowdMotion>();
    group.clear();
  }
}

std::shared_ptr<engine::Mesh> CrowdBuilder::FanMesh() {
  // The fans face the pitch and the cameras: their backs are left out, and so are the arms' inner
  // sides, to keep thousands of them cheap for a software renderer.
  constexpr unsigned kSeen = Sketch::kTop | Sketch::kFront | Sketch::kLeft | Sketch::kRight;
  Sketch fan;
  fan.Box({0, 0.33f, 0}, {0.19f, 0.33f, 0.12f}, kShirt, false, kSeen);
  const size_t head = fan.vertices.size();
  fan.Box({0, 0.8f, 0}, {0.11f, 0.14f, 0.11f}, kSkinChannel, false, kSeen);
  for (size_t i = head; i < head + 4; ++i) fan.vertices[i].color = kHair;
  fan.Box({-0.25f, 0.62f, 0}, {0.055f, 0.09f, 0.055f}, kShirt, true,
          Sketch::kTop | Sketch::kFront | Sketch::kLeft);
  fan.Box({0.25f, 0.62f, 0}, {0.055f, 0.09f, 0.055f}, kShirt, true,
          Sketch::kTop | Sketch::kFront | Sketch::kRight);
  return fan.Finish("CrowdFan");
}

}  // namespace freekick
