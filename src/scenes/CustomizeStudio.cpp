/*
 * Assembles the customization screen's 3D scene under one root object and returns pointers to the
 * parts the screen has to drive. Positions are given in the root's frame, and the root is turned
 * before anything is placed, because aiming the camera needs its final transform. Figures are put
 * together on inactive objects and switched on when complete. The root is switched off at the end,
 * so nothing shows until the screen activates it.
 */
#include "scenes/CustomizeStudio.h"

#include <string>

#include "core/GuiManager.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureGenerator.h"
#include "play/BallSetter.h"
#include "scenes/BallEffects.h"
#include "scenes/OutfitModels.h"
#include "scenes/PropBuilder.h"
#include "shop/CamPointsManager.h"
#include "shop/FxParticleSetter.h"
#include "shop/SelectionManager.h"
#include "shop/ShowcaseSetter.h"
#include "shop/SoccerCPUSetter.h"
#include "shop/SoccerPlayerSetter.h"

namespace freekick {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::MeshBuilder;
using engine::Vector3;

// The height equals the preview ball's radius, so the ball rests on the floor.
constexpr Vector3 kBallSpot{0.42f, 0.11f, -0.32f};

struct Viewpoint {
  Vector3 position;
  Vector3 lookAt;
};

// One per tab, in the order of SelectionManager::Elements: shirt, boots, ball, skin, shorts, hat; in
// the studio's frame, where the kicker faces the viewpoints along -z.
constexpr Viewpoint kViewpoints[SelectionManager::kKinds] = {
    {{0.0f, 1.35f, -3.0f}, {0, 1.12f, 0}},          {{0.8f, 0.55f, -2.0f}, {0.12f, 0.12f, 0}},
    {{0.95f, 0.5f, -1.9f}, {0.42f, 0.14f, -0.32f}}, {{0.0f, 1.0f, -5.2f}, {0, 0.75f, 0}},
    {{0.0f, 0.95f, -2.6f}, {0, 0.7f, 0}},           {{0.0f, 1.75f, -2.1f}, {0, 1.55f, 0}},
};

// The setter gets the very material the ball is drawn with, so whatever it changes there shows on
// the ball at once.
void BallPreview(engine::World& world, GameObject& root) {
  auto skin = Material::Lit();
  skin->SetSpecular(0.4f);
  GameObject& ball = PropBuilder::Visual(world, "PreviewBall", &root.transform(), kBallSpot,
                                         MeshBuilder::Sphere(0.11f, 24, 16), skin);
  auto& setter = ball.AddComponent<BallSetter>();
  setter.mats = {skin};
  // The preview follows the browsed ball; the handler goes with the ball.
  SelectionManager::OnChangeBall.Add(&setter, &BallSetter::SetBallSkin);
  BuildBallEffects(world, ball);
}

// A ring of nine boot displays behind the kicker, turning a step with the screen's arrows.
ShowcaseSetter& Showcase(engine::World& world, GameObject& root) {
  GameObject& stand = world.CreateGameObject("Showcase", &root.transform());
  stand.transform().SetLocalPosition({0.95f, 0.62f, 1.3f});
  // The wheel is a child of its own, so that turning it moves the hub and the slots but leaves the
  // stand in place.
  GameObject& wheel = world.CreateGameObject("ShowcaseWheel", &stand.transform());
  auto& showcase = stand.AddComponent<ShowcaseSetter>();
  showcase.axis = &wheel.transform();
  showcase.speed = 60;
  PropBuilder::Visual(world, "ShowcaseHub", &wheel.transform(), {0, 0, 0.05f},
                      MeshBuilder::Cylinder(0.64f, 0.04f, 36), Material::Lit({0.16f, 0.2f, 0.36f, 1}))
      .transform()
      .SetLocalEulerAngles({90, 0, 0});
  constexpr int kSlots = 9;
  for (int s = 0; s < kSlots; ++s) {
    // Slots go round from the top in steps of 40 degrees: slot 0 sits at (0, 0.5), slot 1 at about
    // (0.32, 0.38). The turn of 90 minus that angle points each box's long side outwards from the
    // hub, 90 degrees for slot 0 and 50 for slot 1.
    const float a = engine::Mathf::PI * 2 * static_cast<float>(s) / kSlots;
    // Each slot has its own material, so that the nine can show different boots.
    auto mat = Material::Lit();
    GameObject& slot = PropBuilder::Visual(world, "ShowcaseSlot" + std::to_string(s), &wheel.transform(),
                                           {0.5f * std::sin(a), 0.5f * std::cos(a), 0},
                                           MeshBuilder::Box({0.26f, 0.12f, 0.08f}), mat);
    slot.transform().SetLocalEulerAngles({0, 0, -engine::Mathf::Rad2Deg * a + 90});
    showcase.bootMats.push_back(mat);
  }
  for (const auto& boots : GuiManager::boots())
    showcase.bootSkins.push_back(engine::Texture::Load(boots->skin));
  // Comes after both lists are filled, as the first skins are put on from them.
  showcase.SetSkin(0);
  return showcase;
}

void TeamMate(engine::World& world, GameObject& root, const char* name, Vector3 at, float turn) {
  GameObject& spot = world.CreateGameObject(name, &root.transform());
  spot.transform().SetLocalPosition(at);
  spot.transform().SetLocalEulerAngles({0, turn, 0});
  // Kept inactive until the figure and its hair exist, so that the setter does not wake on a
  // half-built team-mate.
  spot.SetActive(false);
  auto& cpu = spot.AddComponent<SoccerCPUSetter>();
  GameObject& figure = BuildOutfitFigure(world, std::string(name) + "Figure", &spot.transform(), cpu);
  GiveRandomHair(figure);
  spot.SetActive(true);
}

}  // namespace

CustomizeStudio BuildCustomizeStudio(engine::World& world) {
  CustomizeStudio studio;
  GameObject& root = world.CreateGameObject("CustomizeStudio");
  // The camera blends the viewpoints' Euler angles number by number: turned round, the studio puts
  // every viewpoint's heading near 180 degrees, far from the 0/360 seam a blend would spin across.
  root.transform().SetEulerAngles({0, 180, 0});
  studio.root = &root;
  PropBuilder::Visual(world, "StudioFloor", &root.transform(), {0, 0, 0}, MeshBuilder::Disc(3.2f, 48),
                      Material::Lit({0.22f, 0.3f, 0.48f, 1}));
  // Raised by 0.005 so that the two discs do not flicker where they overlap.
  PropBuilder::Visual(world, "StudioSpot", &root.transform(), {0, 0.005f, 0}, MeshBuilder::Disc(0.7f, 40),
                      Material::Lit({0.45f, 0.55f, 0.78f, 1}));

  GameObject& kicker = world.CreateGameObject("CustomizeKicker", &root.transform());
  kicker.SetActive(false);
  auto& dresser = kicker.AddComponent<SoccerPlayerSetter>();
  BuildOutfitFigure(world, "KickerFigure", &kicker.transform(), dresser);
  // Dressed once as built, so the screen never opens on a bare figure while the worn items wait.
  dresser.SkinSet();
  kicker.SetActive(true);
  BallPreview(world, root);
  TeamMate(world, root, "TeamMateLeft", {-1.5f, 0, 2.2f}, 20);
  TeamMate(world, root, "TeamMateRight", {1.7f, 0, 3.4f}, -15);
  studio.showcase = &Showcase(world, root);

  GameObject& sun = world.CreateGameObject("StudioLight", &root.transform());
  sun.transform().SetLocalEulerAngles({40, 25, 0});
  auto& light = sun.AddComponent<engine::Light>();
  light.SetColor({1, 0.97f, 0.9f, 1});
  light.SetIntensity(0.95f);

  GameObject& cam = world.CreateGameObject("CustomizeCamera", &root.transform());
  cam.SetTag("MainCamera");
  auto& camera = cam.AddComponent<engine::Camera>();
  camera.SetFieldOfView(40);
  camera.SetBackgroundColor({0.05f, 0.09f, 0.2f, 1});
  auto& cams = root.AddComponent<CamPointsManager>();
  cams.cam = &cam.transform();
  cams.speed = 6;
  for (int k = 0; k < SelectionManager::kKinds; ++k) {
    GameObject& point = world.CreateGameObject("CamPoint" + std::to_string(k), &root.transform());
    point.transform().SetLocalPosition(kViewpoints[k].position);
    // The position is local but LookAt takes a world point, so the target goes through the root's
    // transform. With the root turned by 180 degrees, the first viewpoint's z of -3 becomes 3 in
    // the world, and the camera there looks back along -z, a heading of 180.
    point.transform().LookAt(root.transform().TransformPoint(kViewpoints[k].lookAt));
    cams.points.push_back(&point.transform());
  }
  // The camera starts at the skin tab's viewpoint, the farthest of the six, which takes in the
  // whole kicker.
  cam.transform().SetLocalPosition(kViewpoints[3].position);
  cam.transform().LookAt(root.transform().TransformPoint(kViewpoints[3].lookAt));
  studio.cams = &cams;
  studio.camera = &camera;
  // Comes last, once every part is in place; the screen's SincronizeEnable is given this root to
  // switch.
  root.SetActive(false);
  return studio;
}

}  // namespace freekick
