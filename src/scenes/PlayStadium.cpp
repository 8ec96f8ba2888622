#include "scenes/PlayStadium.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "play/AudienceAnimSetter.h"
#include "scenes/CrowdBuilder.h"
#include "scenes/PropBuilder.h"
#include "scenes/Sketch.h"
#include "scenes/SkyDressing.h"
#include "scenes/StadiumLights.h"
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
  bool tall;       // two tiers' height, or low stands
  float backRise;  // the stand behind the goal, low enough on open grounds for the sky to show
  // Floodlights: masts at the back corners, a row of lamps over the stand behind the goal (on its
  // back wall, or under its roof), and how much they glow (0 by day, 1 at night).
  bool masts;
  bool lampRow;
  float glow;
  bool clouds;
  bool lowSun;
  Color crowdTint;  // the painted crowd under this light
  Color shirts[3];  // the modelled fans' colours
};

// The modelled fans sit in the rows below this share of a stand's slope, the painted crowd above.
constexpr float kPaintedFrom = 0.65f;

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
     .tall = false,
     .backRise = 5.5f,
     .masts = false,
     .lampRow = false,
     .glow = 0,
     .clouds = true,
     .lowSun = false,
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
     .tall = true,
     .backRise = 6.5f,
     .masts = true,
     .lampRow = true,
     .glow = 1,
     .clouds = false,
     .lowSun = false,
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
     .tall = true,
     .backRise = 8.5f,
     .masts = false,
     .lampRow = true,
     .glow = 0.3f,
     .clouds = false,
     .lowSun = false,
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
     .tall = false,
     .backRise = 5.0f,
     .masts = false,
     .lampRow = true,
     .glow = 0.45f,
     .clouds = false,
     .lowSun = true,
     .crowdTint = {1, 0.86f, 0.74f, 1},
     .shirts = {{1, 0.31f, 0.69f, 1}, {0.98f, 0.96f, 0.90f, 1}, {0.55f, 0.25f, 0.70f, 1}}},
};

// The seats and the painted crowd over them: `cells` copies of the crowd's frame across, so the
// two frames side by side in the texture stay apart.
void Tiers(engine::World& world, GameObject& frame, const StandShape& stand, const Style& style,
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
  const int rows = std::max(1, static_cast<int>(stand.rise * (1 - kPaintedFrom) / 1.2f));
  const Vector3 lift = n * 0.05f;
  for (int i = 0; i < cells; ++i) {
    const float x0 = -stand.width / 2 + stand.width * i / cells, x1 = x0 + stand.width / cells;
    for (int r = 0; r < rows; ++r) {
      // The rows below are the modelled fans'.
      const float a0 = kPaintedFrom + (1 - kPaintedFrom) * r / rows;
      const float a1 = kPaintedFrom + (1 - kPaintedFrom) * (r + 1) / rows;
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

void Roof(engine::World& world, GameObject& frame, const StandShape& stand) {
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

// The floodlights and the sky beyond the stands, which tell the stadiums apart from afar.
void Lights(engine::World& world, GameObject& root, const Style& style, const StandShape& back) {
  // The stand behind the goal stands at z 8 on a 1.1 high terrace.
  const float wallTop = 1.1f + back.rise + 1.2f;
  if (style.masts || style.lampRow) {
    StadiumLights lights(style.glow);
    if (style.masts) {
      for (const float x : {-30.0f, 30.0f}) lights.Mast({x, 0, 8 + back.depth + 2}, 15);
    }
    if (style.lampRow) {
      // Under a roof the lamps hang from it just over the back rows.
      const Vector3 centre = style.roof ? Vector3{0, wallTop + 0.9f, 8 + back.depth - 1.5f}
                                        : Vector3{0, wallTop + 1.0f, 8 + back.depth - 0.2f};
      lights.Row(centre, 62, style.roof ? 12 : 8);
    }
    lights.Build(world, root.transform());
  }
  if (style.clouds) SkyDressing::Clouds(world, root.transform(), 5);
  if (style.glow >= 1 && !style.roof) SkyDressing::Stars(world, root.transform(), 3);
  if (style.lowSun) SkyDressing::Sun(world, root.transform(), {-8, 18, 140}, 24, {1, 0.55f, 0.25f, 1});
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
    StandShape stand;
  };
  const bool big = style.tall;
  const Placement placements[] = {
      {{0, 1.1f, 8.0f}, 0, {70, style.backRise * 1.3f, style.backRise}},
      {{-30, 1.1f, -18}, -90, {64, big ? 10.0f : 7.0f, big ? 7.5f : 5.0f}},
      {{30, 1.1f, -18}, 90, {64, big ? 10.0f : 7.0f, big ? 7.5f : 5.0f}},
  };
  CrowdBuilder fans(static_cast<unsigned>(index) * 7u + 3u,
                    {style.shirts[0], style.shirts[1], style.shirts[2]});
  for (const Placement& p : placements) {
    GameObject& frame = world.CreateGameObject("Stand", &root.transform());
    frame.transform().SetLocalPosition(p.at);
    frame.transform().SetLocalEulerAngles({0, p.yaw, 0});
    Tiers(world, frame, p.stand, style, crowd);
    fans.AddStand(p.stand, root.transform().worldToLocalMatrix() * frame.transform().localToWorldMatrix(), 0,
                  kPaintedFrom + 0.05f);
    if (style.roof) Roof(world, frame, p.stand);
  }
  fans.Build(world, root.transform());
  Lights(world, root, style, placements[0].stand);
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
    stadiums.looks.push_back(stadium.GetComponent<StadiumLook>());
    ++index;
  }
  all.AddComponent<AudienceAnimSetter>().materials = crowds;
  return stadiums;
}

}  // namespace freekick
