/*
 * Puts together a stadium view from generated meshes, textures and materials. BuildDemoRenderScene
 * sets the ambient light, the camera and the sun, then passes one Stage to a builder for each part
 * of the view, and Stage::Solid turns a mesh, a material and a placement into an object. The goal
 * line lies on z = 0: the pitch markings and the camera are towards negative z, the net, boards
 * and stand towards positive z. Behaviours added to the boards, the ball and the overlay do the
 * moving afterwards, and BuildDemoSdkScene reuses the whole view with a director of its own.
 */
#include "scenes/DemoRenderScene.h"

#include "engine/core/Engine.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextureGenerator.h"
#include "engine/render/TrailRenderer.h"
#include "engine/sdkscreens/BannerStrip.h"
#include "scenes/DemoBallFlight.h"
#include "scenes/DemoBoardScroller.h"
#include "scenes/DemoRenderOverlay.h"
#include "scenes/DemoSdkDirector.h"

namespace freekick {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::MeshBuilder;
using engine::Vector3;

constexpr float kGoalWidth = 7.32f;
constexpr float kGoalHeight = 2.44f;
constexpr float kGoalDepth = 2.0f;
constexpr float kPost = 0.06f;

// Small deterministic colour picker for the crowd, apart from the game's random sequence.
struct Dice {
  std::uint32_t state = 12345;
  float Next() {
    // The multiplication wraps modulo 2^32, as unsigned arithmetic does. The upper 24 bits divided
    // by 2^24 fit a float exactly, so the result can be 0 but stays below 1.
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
  }
};

// Carries the world through the builders and places their objects. It holds a plain reference, so
// it must not outlive the world.
class Stage {
 public:
  explicit Stage(engine::World& world) : world_(world) {}

  GameObject& Solid(const char* name, std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<Material> material,
                    Vector3 position, Vector3 euler = {0, 0, 0}, Vector3 scale = {1, 1, 1},
                    GameObject* parent = nullptr) {
    // With a parent, the placement below is relative to it, as for a head on a fan's body; without
    // one, the numbers are world coordinates.
    GameObject& go = world_.CreateGameObject(name, parent ? &parent->transform() : nullptr);
    go.transform().SetLocalPosition(position);
    go.transform().SetLocalEulerAngles(euler);
    go.transform().SetLocalScale(scale);
    go.AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
    return go;
  }
  engine::World& world() { return world_; }

 private:
  engine::World& world_;
};

std::shared_ptr<engine::Texture> PitchTexture() {
  auto t = engine::TextureGenerator::Stripes(8, 64, 2, {0.23f, 0.55f, 0.20f, 1}, {0.28f, 0.62f, 0.24f, 1});
  return t;
}

// A white grid on nothing: the net's mesh.
std::shared_ptr<engine::Texture> NetTexture() {
  const int n = 16;
  std::vector<std::uint8_t> px(static_cast<size_t>(n * n) * 4, 0);
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      // Only the first three rows and columns are painted; the rest stays at alpha 0 from the
      // zeroed buffer. As the texture repeats, the next tile's edge closes each cell.
      if (x > 2 && y > 2) continue;
      const size_t i = static_cast<size_t>(y * n + x) * 4;
      px[i] = px[i + 1] = px[i + 2] = 255;
      px[i + 3] = 230;
    }
  }
  auto t = engine::Texture::FromPixels(n, n, std::move(px), "net");
  t->SetWrap(engine::Texture::Wrap::Repeat);
  return t;
}

// Six coloured panels stacked in one strip; the boards show one at a time by texture offset.
std::shared_ptr<engine::Texture> BoardStrip() {
  const Color panels[6] = {{0.85f, 0.12f, 0.12f, 1}, {0.10f, 0.35f, 0.80f, 1}, {0.95f, 0.75f, 0.10f, 1},
                           {0.10f, 0.60f, 0.35f, 1}, {0.55f, 0.20f, 0.70f, 1}, {0.95f, 0.45f, 0.10f, 1}};
  const int w = 64, h = 6 * 16;
  std::vector<std::uint8_t> px(static_cast<size_t>(w * h) * 4);
  for (int y = 0; y < h; ++y) {
    const Color c = panels[y / 16];
    for (int x = 0; x < w; ++x) {
      // Slanted bars on rows 5 to 11 of each panel, 8 pixels wide and moving 2 pixels to the left
      // per row. On row 6, x = 0 gives 12 / 8 = 1, odd, so no bar; x = 4 gives 16 / 8 = 2, a bar.
      // The pattern recurs every 16 pixels, which divides the width of 64, so the strip repeats
      // sideways without a seam.
      const bool stripe = ((x + (y % 16) * 2) / 8) % 2 == 0 && (y % 16) > 4 && (y % 16) < 12;
      const float k = stripe ? 1.0f : 0.8f;
      const size_t i = static_cast<size_t>(y * w + x) * 4;
      px[i] = static_cast<std::uint8_t>(c.r * k * 255);
      px[i + 1] = static_cast<std::uint8_t>(c.g * k * 255);
      px[i + 2] = static_cast<std::uint8_t>(c.b * k * 255);
      px[i + 3] = 255;
    }
  }
  auto t = engine::Texture::FromPixels(w, h, std::move(px), "boards");
  t->SetWrap(engine::Texture::Wrap::Repeat);
  return t;
}

void BuildPitch(Stage& s) {
  auto pitch = Material::Lit(Color::White(), PitchTexture());
  pitch->SetMainTextureScale({1, 12});
  s.Solid("Pitch", MeshBuilder::Plane(60, 80, 8), pitch, {0, 0, -20});
  auto chalk = Material::Unlit({0.95f, 0.95f, 0.95f, 1});
  // One box serves for all the lines, stretched in x and z alone; its height of 0.01, centred at
  // 0.005, puts the chalk just above the grass.
  auto line = MeshBuilder::Box({1, 0.01f, 1});
  // Goal line, six-yard box and penalty box, as flat strips.
  s.Solid("GoalLine", line, chalk, {0, 0.005f, 0}, {}, {40, 1, 0.12f});
  // Width and depth of each box. For the first, the front lies at z = -5.5 and the sides at x =
  // -9.16 and 9.16, centred on z = -2.75.
  const float boxes[2][2] = {{18.32f, 5.5f}, {40.3f, 16.5f}};
  for (const auto& b : boxes) {
    s.Solid("BoxFront", line, chalk, {0, 0.005f, -b[1]}, {}, {b[0], 1, 0.12f});
    s.Solid("BoxSide", line, chalk, {-b[0] / 2, 0.005f, -b[1] / 2}, {}, {0.12f, 1, b[1]});
    s.Solid("BoxSide", line, chalk, {b[0] / 2, 0.005f, -b[1] / 2}, {}, {0.12f, 1, b[1]});
  }
  s.Solid("PenaltySpot", MeshBuilder::Disc(0.15f), chalk, {0, 0.006f, -11});
}

void BuildGoal(Stage& s) {
  auto white = Material::Lit({0.96f, 0.96f, 0.96f, 1});
  white->SetSpecular(0.6f);
  auto post = MeshBuilder::Cylinder(kPost, kGoalHeight, 20);
  const float hw = kGoalWidth / 2;
  s.Solid("PostLeft", post, white, {-hw, kGoalHeight / 2, 0});
  s.Solid("PostRight", post, white, {hw, kGoalHeight / 2, 0});
  // The cylinder stands upright, so 90 degrees about z lays it across. The posts are centred 3.66
  // from the middle, and the extra 2 * kPost takes the bar to their outer sides: 7.44 in all.
  s.Solid("Crossbar", MeshBuilder::Cylinder(kPost, kGoalWidth + 2 * kPost, 20), white, {0, kGoalHeight, 0},
          {0, 0, 90});
  auto net = Material::Transparent({1, 1, 1, 0.85f}, NetTexture());
  net->SetDoubleSided(true);
  net->SetMainTextureScale({kGoalWidth / 0.12f, kGoalHeight / 0.12f});
  // The scale belongs to the material, so the sides and the top need their own copies to keep
  // cells of 0.12: 61 across the back, about 16.7 along the depth. Cloning after SetDoubleSided
  // lets the copies take that setting over.
  auto sideNet = net->Clone();
  sideNet->SetMainTextureScale({kGoalDepth / 0.12f, kGoalHeight / 0.12f});
  auto topNet = net->Clone();
  topNet->SetMainTextureScale({kGoalWidth / 0.12f, kGoalDepth / 0.12f});
  auto quad = MeshBuilder::Quad();
  s.Solid("NetBack", quad, net, {0, kGoalHeight / 2, kGoalDepth}, {}, {kGoalWidth, kGoalHeight, 1});
  s.Solid("NetLeft", quad, sideNet, {-hw, kGoalHeight / 2, kGoalDepth / 2}, {0, 90, 0},
          {kGoalDepth, kGoalHeight, 1});
  s.Solid("NetRight", quad, sideNet, {hw, kGoalHeight / 2, kGoalDepth / 2}, {0, 90, 0},
          {kGoalDepth, kGoalHeight, 1});
  s.Solid("NetTop", quad, topNet, {0, kGoalHeight, kGoalDepth / 2}, {90, 0, 0}, {kGoalWidth, kGoalDepth, 1});
  // Targets in the goal mouth: an outer ring with a normal and a critical centre.
  auto ring = Material::Transparent({1, 0.85f, 0.1f, 0.9f});
  auto centre = Material::Unlit({0.95f, 0.2f, 0.15f, 1});
  const Vector3 spots[2] = {{-2.6f, 1.7f, -0.02f}, {2.6f, 0.7f, -0.02f}};
  for (const Vector3& p : spots) {
    s.Solid("TargetRing", MeshBuilder::Ring(0.32f, 0.45f, 48), ring, p, {-90, 0, 0});
    // Discs and rings lie flat, hence the turn of -90 degrees to face the camera; the centre sits
    // 0.01 nearer to it than the ring.
    s.Solid("TargetCentre", MeshBuilder::Disc(0.16f, 32), centre, p + Vector3{0, 0, -0.01f}, {-90, 0, 0});
  }
}

void BuildStands(Stage& s) {
  auto boards = Material::Unlit(Color::White(), BoardStrip());
  // One sixth of the strip's height shows a single panel, and six repeats run along the board.
  // DemoBoardScroller counts six panels by default, so the number in BoardStrip must match; it
  // moves the offset on this same material.
  boards->SetMainTextureScale({6, 1.0f / 6});
  auto& board = s.Solid("Boards", MeshBuilder::Box({1, 1, 1}), boards, {0, 0.5f, 5}, {}, {36, 1, 0.15f});
  board.AddComponent<DemoBoardScroller>(boards);

  auto concrete = Material::Lit({0.55f, 0.56f, 0.6f, 1});
  auto step = MeshBuilder::Box({1, 1, 1});
  auto body = MeshBuilder::Capsule(0.24f, 0.8f, 10, 3);
  auto head = MeshBuilder::Sphere(0.16f, 10, 6);
  Dice dice;
  const Color shirts[5] = {{0.85f, 0.15f, 0.15f, 1},
                           {0.95f, 0.95f, 0.95f, 1},
                           {0.15f, 0.3f, 0.8f, 1},
                           {0.95f, 0.8f, 0.15f, 1},
                           {0.2f, 0.2f, 0.25f, 1}};
  const Color skins[3] = {{0.96f, 0.8f, 0.66f, 1}, {0.72f, 0.52f, 0.36f, 1}, {0.42f, 0.28f, 0.2f, 1}};
  std::vector<std::shared_ptr<Material>> shirtMats, skinMats;
  for (const Color& c : shirts) shirtMats.push_back(Material::Lit(c));
  for (const Color& c : skins) skinMats.push_back(Material::Lit(c));
  constexpr int kRows = 5, kSeats = 30;
  for (int row = 0; row < kRows; ++row) {
    // A step reaches from the ground to its top, so its centre is at half the height: row 4 stands
    // at z = 13.2 with its top at 3.8. The depth of 1.3 equals the spacing, so no gap opens
    // between rows.
    const float z = 8.0f + static_cast<float>(row) * 1.3f, top = 0.6f + static_cast<float>(row) * 0.8f;
    s.Solid("Step", step, concrete, {0, top / 2, z}, {}, {44, top, 1.3f});
    for (int seat = 0; seat < kSeats; ++seat) {
      const float x = -20.0f + static_cast<float>(seat) * 40.0f / kSeats + (dice.Next() - 0.5f) * 0.4f;
      // About one seat in ten stays empty. It uses two draws and a taken one five, so an added or
      // dropped draw changes the crowd from there on.
      if (dice.Next() < 0.1f) continue;
      GameObject& fan = s.Solid("Fan", body, shirtMats[static_cast<size_t>(dice.Next() * 5) % 5],
                                {x, top + 0.4f, z}, {0, 0, (dice.Next() - 0.5f) * 12});
      // As a child of the body, the head leans with it, by up to 6 degrees either way.
      s.Solid("Head", head, skinMats[static_cast<size_t>(dice.Next() * 3) % 3], {0, 0.55f, 0}, {}, {1, 1, 1},
              &fan);
    }
  }
  auto sky = Material::Unlit(Color::White(), engine::TextureGenerator::Gradient(64, {0.25f, 0.45f, 0.80f, 1},
                                                                                {0.75f, 0.87f, 0.98f, 1}));
  s.Solid("Sky", MeshBuilder::Quad(), sky, {0, 20, 60}, {}, {240, 60, 1});
}

// One of each mesh, each with a different material.
void BuildShowcase(Stage& s) {
  auto checker = engine::TextureGenerator::Checker(64, 8, {0.95f, 0.95f, 0.95f, 1}, {0.15f, 0.15f, 0.18f, 1});
  auto red = Material::Lit({0.85f, 0.2f, 0.18f, 1});
  auto shiny = Material::Lit(Color::White(), checker);
  shiny->SetSpecular(0.8f);
  auto unlit = Material::Unlit({1, 0.8f, 0.1f, 1});
  auto glass = Material::Transparent({0.3f, 0.6f, 1.0f, 0.45f}, nullptr, true);
  auto tinted = Material::Lit({0.5f, 0.9f, 0.6f, 1}, checker);
  tinted->SetMainTextureScale({2, 2});
  auto glow = Material::Additive({1.0f, 0.4f, 0.9f, 0.8f});
  auto quad = Material::Unlit(Color::White(), checker);
  quad->SetDoubleSided(true);
  const float z = -6.5f;
  // The box, sphere, cylinder and capsule are placed at half their height, so they stand on the
  // grass.
  s.Solid("ShowBox", MeshBuilder::Box(), red, {-3, 0.35f, z}, {0, 30, 0}, {0.7f, 0.7f, 0.7f});
  s.Solid("ShowSphere", MeshBuilder::Sphere(0.4f), shiny, {-1.5f, 0.4f, z});
  s.Solid("ShowCylinder", MeshBuilder::Cylinder(0.3f, 0.8f), unlit, {0, 0.4f, z});
  s.Solid("ShowCapsule", MeshBuilder::Capsule(0.28f, 1.0f), glass, {1.5f, 0.5f, z});
  s.Solid("ShowQuad", MeshBuilder::Quad(0.8f, 0.8f), quad, {3, 0.45f, z}, {0, -20, 0});
  s.Solid("ShowDisc", MeshBuilder::Disc(0.4f), tinted, {-1.5f, 0.01f, z - 1.2f});
  s.Solid("ShowRing", MeshBuilder::Ring(0.25f, 0.4f), glow, {1.5f, 0.01f, z - 1.2f});
}

void BuildEffects(Stage& s) {
  auto ballTexture =
      engine::TextureGenerator::Checker(64, 4, {0.97f, 0.97f, 0.97f, 1}, {0.1f, 0.1f, 0.12f, 1});
  auto ballMat = Material::Lit(Color::White(), ballTexture);
  ballMat->SetSpecular(0.5f);
  GameObject& ball = s.Solid("Ball", MeshBuilder::Sphere(0.11f), ballMat, {0, 0.11f, -9});
  ball.AddComponent<engine::BlobShadow>().SetSize(0.45f);
  auto& trail = ball.AddComponent<engine::TrailRenderer>();
  trail.SetTime(0.6f);
  trail.SetStartWidth(0.18f);
  trail.SetStartColor({1, 1, 1, 0.8f});
  // Starts from the ball's own resting place, one radius above the grass, and ends 0.3 behind the
  // goal line. The aim line below repeats the start and mirrors the end in x, so a new spot for
  // the ball has to be entered in all three places.
  ball.AddComponent<DemoBallFlight>(Vector3{0, 0.11f, -9}, Vector3{2.9f, 2.0f, 0.3f});

  GameObject& aim = s.world().CreateGameObject("AimLine");
  auto& line = aim.AddComponent<engine::LineRenderer>();
  line.SetStartWidth(0.08f);
  line.SetEndWidth(0.02f);
  line.SetStartColor({1, 0.95f, 0.3f, 0.9f});
  line.SetEndColor({1, 0.5f, 0.1f, 0.0f});
  DemoBallFlight::FillPath(line, {0, 0.11f, -9}, {-2.9f, 2.0f, 0.3f});

  GameObject& sparks = s.world().CreateGameObject("Sparks");
  sparks.transform().SetPosition({-kGoalWidth / 2 - 0.8f, 0.05f, -0.5f});
  auto& ps = sparks.AddComponent<engine::ParticleSystem>();
  ps.SetMaterial(Material::Additive(Color::White(), engine::TextureGenerator::SoftDot()));
  ps.settings.startColor = {1, 0.8f, 0.3f, 1};
  ps.settings.endColor = {1, 0.2f, 0.05f, 0};
  ps.settings.startSpeed = 4.5f;
  ps.settings.gravityModifier = 0.6f;
  ps.settings.startLifetime = 1.2f;
  // At 60 a second for 1.2 s each, about 72 sparks are alive at once; the smoke below holds about
  // 35.
  ps.settings.emissionRate = 60;
  ps.settings.startSize = 0.16f;
  ps.settings.endSize = 0.05f;
  ps.settings.shapeAngle = 15;

  GameObject& smoke = s.world().CreateGameObject("Smoke");
  smoke.transform().SetPosition({kGoalWidth / 2 + 0.9f, 0.1f, -0.5f});
  auto& puff = smoke.AddComponent<engine::ParticleSystem>();
  puff.settings.startColor = {0.9f, 0.9f, 0.95f, 0.55f};
  puff.settings.endColor = {0.8f, 0.8f, 0.85f, 0};
  puff.settings.startSpeed = 0.8f;
  puff.settings.startSize = 0.3f;
  puff.settings.endSize = 1.1f;
  puff.settings.startLifetime = 2.5f;
  puff.settings.emissionRate = 14;
  puff.settings.shapeRadius = 0.2f;
}

}  // namespace

void BuildDemoRenderScene(engine::World& world) {
  engine::RenderSettings::SetAmbientLight({0.42f, 0.45f, 0.52f, 1});
  Stage s(world);

  GameObject& cam = world.CreateGameObject("Main Camera");
  cam.SetTag("MainCamera");
  cam.transform().SetPosition({0, 3.4f, -15.5f});
  cam.transform().LookAt({0, 1.1f, 0});
  auto& camera = cam.AddComponent<engine::Camera>();
  camera.SetFieldOfView(68);
  camera.SetBackgroundColor({0.45f, 0.65f, 0.9f, 1});

  GameObject& sun = world.CreateGameObject("Sun");
  sun.transform().SetEulerAngles({50, -30, 0});
  auto& light = sun.AddComponent<engine::Light>();
  light.SetColor({1, 0.96f, 0.88f, 1});
  light.SetIntensity(0.9f);

  BuildPitch(s);
  BuildGoal(s);
  BuildStands(s);
  BuildShowcase(s);
  BuildEffects(s);
  GameObject& overlay = world.CreateGameObject("Overlay");
  overlay.AddComponent<DemoRenderOverlay>();
  // The source hands over a default view whenever it is asked, so the strip needs no advert behind
  // it.
  overlay.AddComponent<engine::BannerStrip>().source = [] {
    return std::optional<engine::BannerView>(engine::BannerView{});
  };
}

void BuildDemoSdkScene(engine::World& world) {
  BuildDemoRenderScene(world);
  // Needs the overlay that the call above adds, so the order of these two lines matters.
  world.FindObjectOfType<DemoRenderOverlay>()->showImmediatePass = false;
  world.CreateGameObject("SdkScreens").AddComponent<DemoSdkDirector>();
}

}  // namespace freekick
