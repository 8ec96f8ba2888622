#include "scenes/PlayStadium.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "play/AnimAudience.h"
#include "play/AudienceAnimSetter.h"
#include "scenes/PropBuilder.h"
#include "scenes/StadiumLook.h"

namespace freekick {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// What tells the stadiums apart at a glance.
struct Style {
  const char* name;
  const char* seats;  // Textures/Stadium/stands_<seats>
  const char* crowd;  // Textures/Stadium/crowd_<crowd>
  Color sky;
  Color ambient;
  Color sun;
  float sunIntensity;
  Color concrete;
  bool roof;
  bool floodlights;
  bool tall;        // two tiers' height, or low stands
  Color crowdTint;  // the painted crowd under this light
  Color shirts[3];  // the modelled fans' colours
};

constexpr Color kSkin[4] = {
    {0.96f, 0.80f, 0.66f, 1}, {0.86f, 0.66f, 0.50f, 1}, {0.64f, 0.45f, 0.31f, 1}, {0.38f, 0.25f, 0.18f, 1}};

const Style kStyles[] = {
    // A sunny afternoon in an open bowl.
    {.name = "Day",
     .seats = "blue",
     .crowd = "home",
     .sky = {0.50f, 0.72f, 0.95f, 1},
     .ambient = {0.48f, 0.50f, 0.55f, 1},
     .sun = {1, 0.98f, 0.92f, 1},
     .sunIntensity = 1.0f,
     .concrete = {0.70f, 0.71f, 0.74f, 1},
     .roof = false,
     .floodlights = false,
     .tall = false,
     .crowdTint = {1, 1, 1, 1},
     .shirts = {{0.12f, 0.37f, 0.82f, 1}, {0.95f, 0.95f, 0.97f, 1}, {0.50f, 0.83f, 1, 1}}},
    // A floodlit night match.
    {.name = "Night",
     .seats = "red",
     .crowd = "away",
     .sky = {0.03f, 0.04f, 0.10f, 1},
     .ambient = {0.26f, 0.27f, 0.34f, 1},
     .sun = {0.80f, 0.86f, 1, 1},
     .sunIntensity = 0.7f,
     .concrete = {0.32f, 0.33f, 0.38f, 1},
     .roof = false,
     .floodlights = true,
     .tall = true,
     .crowdTint = {0.55f, 0.56f, 0.66f, 1},
     .shirts = {{0.84f, 0.15f, 0.18f, 1}, {0.11f, 0.11f, 0.13f, 1}, {0.95f, 0.71f, 0.20f, 1}}},
    // A covered arena on an overcast day.
    {.name = "Arena",
     .seats = "green",
     .crowd = "mixed",
     .sky = {0.66f, 0.69f, 0.73f, 1},
     .ambient = {0.52f, 0.53f, 0.56f, 1},
     .sun = {0.92f, 0.93f, 0.96f, 1},
     .sunIntensity = 0.75f,
     .concrete = {0.45f, 0.46f, 0.50f, 1},
     .roof = true,
     .floodlights = true,
     .tall = true,
     .crowdTint = {0.8f, 0.8f, 0.82f, 1},
     .shirts = {{0.11f, 0.62f, 0.29f, 1}, {1, 0.76f, 0.10f, 1}, {0.18f, 0.49f, 0.88f, 1}}},
    // Evening sun over a small ground.
    {.name = "Sunset",
     .seats = "red",
     .crowd = "mixed",
     .sky = {0.98f, 0.62f, 0.40f, 1},
     .ambient = {0.52f, 0.42f, 0.40f, 1},
     .sun = {1, 0.78f, 0.55f, 1},
     .sunIntensity = 0.95f,
     .concrete = {0.62f, 0.52f, 0.44f, 1},
     .roof = false,
     .floodlights = false,
     .tall = false,
     .crowdTint = {1, 0.86f, 0.74f, 1},
     .shirts = {{1, 0.31f, 0.69f, 1}, {0.98f, 0.96f, 0.90f, 1}, {0.55f, 0.25f, 0.70f, 1}}},
};

// Triangles gathered into one mesh, so a stand full of fans is a single draw.
struct Sketch {
  std::vector<engine::Vertex> vertices;
  std::vector<std::uint32_t> indices;

  std::uint32_t Add(const Vector3& p, const Vector3& n, Vector2 uv, Color c) {
    vertices.push_back({p, n, uv, c});
    return static_cast<std::uint32_t>(vertices.size() - 1);
  }
  // Corners in order round the face; wound to face along n.
  void Face(const Vector3 (&p)[4], const Vector3& n, Color c, Vector2 uv0 = {0, 0}, Vector2 uv1 = {1, 1}) {
    const std::uint32_t a = Add(p[0], n, uv0, c);
    Add(p[1], n, {uv1.x, uv0.y}, c);
    Add(p[2], n, uv1, c);
    Add(p[3], n, {uv0.x, uv1.y}, c);
    const bool flip = glm::dot(glm::cross(p[1] - p[0], p[2] - p[0]), n) > 0;
    if (flip) {
      indices.insert(indices.end(), {a, a + 2, a + 1, a, a + 3, a + 2});
    } else {
      indices.insert(indices.end(), {a, a + 1, a + 2, a, a + 2, a + 3});
    }
  }
  // An axis-aligned box without its bottom, which no camera sees.
  void Box(const Vector3& centre, const Vector3& half, Color c) {
    const Vector3 lo = centre - half, hi = centre + half;
    Face({{lo.x, hi.y, lo.z}, {hi.x, hi.y, lo.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}}, {0, 1, 0}, c);
    Face({{lo.x, lo.y, lo.z}, {hi.x, lo.y, lo.z}, {hi.x, hi.y, lo.z}, {lo.x, hi.y, lo.z}}, {0, 0, -1}, c);
    Face({{lo.x, lo.y, hi.z}, {hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {lo.x, hi.y, hi.z}}, {0, 0, 1}, c);
    Face({{lo.x, lo.y, lo.z}, {lo.x, lo.y, hi.z}, {lo.x, hi.y, hi.z}, {lo.x, hi.y, lo.z}}, {-1, 0, 0}, c);
    Face({{hi.x, lo.y, lo.z}, {hi.x, lo.y, hi.z}, {hi.x, hi.y, hi.z}, {hi.x, hi.y, lo.z}}, {1, 0, 0}, c);
  }
  std::shared_ptr<engine::Mesh> Finish(const std::string& name) {
    return engine::Mesh::Create(std::move(vertices), std::move(indices), name);
  }
};

// A stand's frame: x along its front, z away from the pitch, y up; the front row at the origin.
struct Stand {
  float width;
  float depth;  // from the front row to the back, on the ground
  float rise;   // height of the back row above the front
  Vector3 At(float x, float along) const { return {x, rise * along, depth * along}; }
  Vector3 Normal() const { return glm::normalize(Vector3{0, depth, -rise}); }
};

// The seats and the painted crowd over them: `cells` copies of the crowd's frame across, so the
// two frames side by side in the texture stay apart.
void Tiers(engine::World& world, GameObject& frame, const Stand& stand, const Style& style,
           const std::shared_ptr<engine::Material>& crowd) {
  Sketch seats;
  const Vector3 n = stand.Normal();
  const Color white = Color::White();
  seats.Face({stand.At(-stand.width / 2, 0), stand.At(stand.width / 2, 0), stand.At(stand.width / 2, 1),
              stand.At(-stand.width / 2, 1)},
             n, white, {0, 0}, {stand.width / 6, stand.rise / 2});
  auto seatMat = engine::Material::Lit(
      white, engine::Texture::Load(std::string("Textures/Stadium/stands_") + style.seats));
  PropBuilder::Visual(world, "Seats", &frame.transform(), {0, 0, 0}, seats.Finish("Seats"), seatMat);

  Sketch painted;
  const int cells = std::max(1, static_cast<int>(stand.width / 9));
  const int rows = std::max(1, static_cast<int>(stand.rise / 2.4f));
  const Vector3 lift = n * 0.05f;
  for (int i = 0; i < cells; ++i) {
    const float x0 = -stand.width / 2 + stand.width * i / cells, x1 = x0 + stand.width / cells;
    for (int r = 0; r < rows; ++r) {
      // The front rows are the modelled fans.
      const float a0 = 0.18f + 0.82f * r / rows, a1 = 0.18f + 0.82f * (r + 1) / rows;
      painted.Face({stand.At(x0, a0) + lift, stand.At(x1, a0) + lift, stand.At(x1, a1) + lift,
                    stand.At(x0, a1) + lift},
                   n, white, {0, 0}, {0.5f, 1});
    }
  }
  PropBuilder::Visual(world, "PaintedCrowd", &frame.transform(), {0, 0, 0}, painted.Finish("PaintedCrowd"),
                      crowd);

  // The back wall and the concrete under the front row.
  auto concrete = engine::Material::Lit(style.concrete);
  PropBuilder::Visual(world, "BackWall", &frame.transform(), {0, stand.rise / 2 + 0.6f, stand.depth + 0.3f},
                      engine::MeshBuilder::Box({stand.width, stand.rise + 1.2f, 0.6f}), concrete);
  PropBuilder::Visual(world, "FrontWall", &frame.transform(), {0, -0.55f, -0.1f},
                      engine::MeshBuilder::Box({stand.width, 1.1f, 0.3f}), concrete);
}

// The crowd's cheers: a bounce, a wave of the arms (a sway), and three kinds of jump.
std::shared_ptr<const engine::AnimatorController> CrowdAnimations() {
  using engine::AnimatedProperty;
  auto jump = [](const char* name, float height, int hops) {
    std::vector<engine::Keyframe> keys;
    for (int i = 0; i < hops; ++i) {
      const float t = static_cast<float>(i) / hops;
      keys.push_back({t, Vector3{0, 0, 0}});
      keys.push_back({t + 0.5f / hops, Vector3{0, height, 0}});
    }
    keys.push_back({1, Vector3{0, 0, 0}});
    return engine::AnimationClip::FromTracks(name, {{"", AnimatedProperty::Position, keys}});
  };
  auto controller = std::make_shared<engine::AnimatorController>();
  const struct {
    const char* trigger;
    float seconds;
    float height;
    int hops;
  } cheers[] = {{"Aplause1", 1.2f, 0.08f, 6},
                {"Aplause2", 1.6f, 0.12f, 4},
                {"Celebration1", 1.8f, 0.45f, 3},
                {"Celebration2", 2.2f, 0.6f, 2},
                {"Celebration3", 2.4f, 0.35f, 5}};
  controller->states.push_back({"idle", nullptr, 1, true, 1, {}});
  for (const auto& c : cheers) {
    controller->parameters.push_back({c.trigger, engine::AnimatorParameterType::Trigger});
    controller->states.push_back({c.trigger, jump(c.trigger, c.height, c.hops), c.seconds, false, 1, {}});
    controller->transitions.push_back({"Any", c.trigger, {{c.trigger, engine::AnimatorCondition::If, 0}}});
    controller->transitions.push_back({c.trigger, "idle", {}, true, 1, 0.1f});
  }
  controller->defaultState = "idle";
  return controller;
}

// Modelled fans on the front rows, in three groups that cheer each with its own animation.
void Fans(engine::World& world, GameObject& frame, const Stand& stand, const Style& style, unsigned seed) {
  constexpr int kGroups = 3;
  constexpr float kSpacing = 0.62f;
  Sketch groups[kGroups];
  unsigned state = seed * 2654435761u + 1;
  auto next = [&state] {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
  };
  const int seatsAcross = static_cast<int>(stand.width / kSpacing);
  const float rowsFront = 0.18f;  // the share of the stand the fans take
  const int rows = std::max(2, static_cast<int>(rowsFront * std::hypot(stand.depth, stand.rise) / 0.8f));
  for (int row = 0; row < rows; ++row) {
    const float along = (row + 0.4f) / rows * rowsFront;
    for (int seat = 0; seat < seatsAcross; ++seat) {
      if (next() < 0.08f) continue;  // an empty seat here and there
      const float x = -stand.width / 2 + (seat + 0.5f) * kSpacing + (next() - 0.5f) * 0.15f;
      const Vector3 base = stand.At(x, along);
      Sketch& g = groups[static_cast<int>(next() * kGroups) % kGroups];
      const Color shirt = style.shirts[static_cast<int>(next() * 3) % 3];
      const Color skin = kSkin[static_cast<int>(next() * 4) % 4];
      const float h = 0.9f + next() * 0.2f;
      g.Box(base + Vector3{0, h * 0.35f, 0}, {0.2f, h * 0.35f, 0.13f}, shirt);
      g.Box(base + Vector3{0, h * 0.7f + 0.12f, 0}, {0.11f, 0.12f, 0.11f}, skin);
      // Raised arms on every third fan.
      if (next() < 0.33f) {
        g.Box(base + Vector3{-0.24f, h * 0.8f + 0.2f, 0}, {0.05f, 0.22f, 0.05f}, shirt);
        g.Box(base + Vector3{0.24f, h * 0.8f + 0.2f, 0}, {0.05f, 0.22f, 0.05f}, shirt);
      }
    }
  }
  auto material = engine::Material::Lit(Color::White());
  const auto animations = CrowdAnimations();
  for (int i = 0; i < kGroups; ++i) {
    GameObject& group = world.CreateGameObject("CrowdFans", &frame.transform());
    group.AddComponent<engine::MeshRenderer>(groups[i].Finish("CrowdFans"), material);
    group.AddComponent<engine::Animator>().SetController(animations);
    group.AddComponent<AnimAudience>();
  }
}

void Roof(engine::World& world, GameObject& frame, const Stand& stand) {
  auto steel = engine::Material::Lit({0.22f, 0.23f, 0.27f, 1});
  auto& roof =
      PropBuilder::Visual(world, "Roof", &frame.transform(), {0, stand.rise + 4.2f, stand.depth * 0.45f},
                          engine::MeshBuilder::Box({stand.width + 2, 0.5f, stand.depth + 4}), steel);
  roof.transform().SetLocalEulerAngles({-6, 0, 0});
  for (const float x : {-0.5f, -0.17f, 0.17f, 0.5f}) {
    PropBuilder::Visual(world, "RoofPillar", &frame.transform(),
                        {x * stand.width, (stand.rise + 4.2f) / 2, stand.depth + 0.2f},
                        engine::MeshBuilder::Box({0.5f, stand.rise + 4.2f, 0.5f}), steel);
  }
}

void Floodlight(engine::World& world, engine::Transform* parent, const Vector3& at, bool night) {
  auto steel = engine::Material::Lit({0.55f, 0.56f, 0.6f, 1});
  const float height = at.y;
  PropBuilder::Visual(world, "FloodlightMast", parent, {at.x, height / 2, at.z},
                      engine::MeshBuilder::Cylinder(0.35f, height, 10), steel);
  auto& head = PropBuilder::Visual(world, "FloodlightHead", parent, {at.x, height + 1.2f, at.z},
                                   engine::MeshBuilder::Box({5, 2.6f, 0.4f}), steel);
  head.transform().SetLocalEulerAngles({0, at.x < 0 ? 35.0f : -35.0f, 0});
  auto lamps = night ? engine::Material::Additive({1, 0.97f, 0.85f, 1})
                     : engine::Material::Unlit({0.95f, 0.95f, 0.9f, 1});
  auto& glow = PropBuilder::Visual(world, "FloodlightLamps", &head.transform(), {0, 0, -0.25f},
                                   engine::MeshBuilder::Quad(4.6f, 2.2f), lamps);
  (void)glow;
  if (!night) return;
  auto halo = engine::Material::Additive({0.45f, 0.45f, 0.38f, 1});
  PropBuilder::Visual(world, "FloodlightHalo", &head.transform(), {0, 0, -0.35f},
                      engine::MeshBuilder::Disc(5.5f, 24), halo)
      .transform()
      .SetLocalEulerAngles({-90, 0, 0});
}

GameObject& BuildStadium(engine::World& world, engine::Transform* parent, const Style& style, int index,
                         std::vector<std::shared_ptr<engine::Material>>& crowds) {
  GameObject& root = world.CreateGameObject(std::string("Stadium") + style.name, parent);
  auto& look = root.AddComponent<StadiumLook>();
  look.sky = style.sky;
  look.ambient = style.ambient;
  look.sun = style.sun;
  look.sunIntensity = style.sunIntensity;

  auto crowd = engine::Material::Transparent(
      style.crowdTint, engine::Texture::Load(std::string("Textures/Stadium/crowd_") + style.crowd), true);
  crowds.push_back(crowd);

  // Behind the goal, then the two sides facing the pitch.
  struct Placement {
    Vector3 at;
    float yaw;
    Stand stand;
  };
  const bool big = style.tall;
  const Placement placements[] = {
      {{0, 1.1f, 8.0f}, 0, {70, big ? 11.0f : 8.0f, big ? 8.5f : 5.5f}},
      {{-30, 1.1f, -18}, -90, {64, big ? 10.0f : 7.0f, big ? 7.5f : 5.0f}},
      {{30, 1.1f, -18}, 90, {64, big ? 10.0f : 7.0f, big ? 7.5f : 5.0f}},
  };
  unsigned seed = static_cast<unsigned>(index) * 7u + 3u;
  for (const Placement& p : placements) {
    GameObject& frame = world.CreateGameObject("Stand", &root.transform());
    frame.transform().SetLocalPosition(p.at);
    frame.transform().SetLocalEulerAngles({0, p.yaw, 0});
    Tiers(world, frame, p.stand, style, crowd);
    Fans(world, frame, p.stand, style, seed++);
    if (style.roof) Roof(world, frame, p.stand);
  }
  if (style.floodlights) {
    const bool night = style.sky.r < 0.2f;
    // Just above the back of the stand behind the goal, where the camera sees them.
    for (const float x : {-17.0f, 17.0f}) Floodlight(world, &root.transform(), {x, 11.5f, 20}, night);
  }
  return root;
}

}  // namespace

Stadiums BuildStadiums(engine::World& world, engine::Transform* parent) {
  GameObject& all = world.CreateGameObject("Stadiums", parent);
  Stadiums stadiums;
  std::vector<std::shared_ptr<engine::Material>> crowds;
  int index = 0;
  for (const Style& style : kStyles) {
    GameObject& stadium = BuildStadium(world, &all.transform(), style, index, crowds);
    stadium.SetActive(index == 0);
    stadiums.stadios.push_back(&stadium);
    ++index;
  }
  all.AddComponent<AudienceAnimSetter>().materials = crowds;
  return stadiums;
}

}  // namespace freekick
