/*
 * Builds the goal and the detector that judges shots at it. The coordinates put the goal line at z
 * = 0, with -x as left, y up and the net towards +z. The posts, bar, net and reference points hang
 * from one goal object, while the scoring areas have a root of their own. BuildGoal makes the
 * woodwork first because the detector needs the post transforms, then fills the detector's fields
 * with the points, areas and marker, and returns the parts that others use.
 */
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "physics/GoalDetermine.h"
#include "physics/Pole.h"
#include "scenes/GamePlayLayout.h"
#include "scenes/GamePlayParts.h"
#include "scenes/PropBuilder.h"
#include "scenes/SceneTextures.h"

namespace freekick::gameplay {
namespace {

using engine::Vector3;

// The post's axis, set one radius outside the mouth, so the inner faces of the posts are exactly
// the goal's width apart.
constexpr float kPostX = kGoalHalfWidth + kPostRadius;
// The top edge of the bar, whose underside is at the goal's height.
constexpr float kFrameTop = kGoalHeight + 2.0f * kPostRadius;
constexpr float kNetCell = 0.12f;
constexpr float kNetThickness = 0.1f;
// Alpha is zero, so an overlay has no opacity of its own to begin with.
constexpr engine::Color kOverlayColor{1.0f, 0.85f, 0.2f, 0.0f};

// The combine mode decides whose bounciness wins against the ball. Below 0.1 the smaller value
// counts, so a soft surface deadens even a lively ball; from 0.1 up the larger one counts, so the
// ball keeps its rebound. For example, 0.05 gives Minimum and 0.6 gives Maximum.
engine::PhysicMaterial Bounce(float bounciness) {
  engine::PhysicMaterial m;
  m.bounciness = bounciness;
  m.bounceCombine =
      bounciness < 0.1f ? engine::PhysicMaterialCombine::Minimum : engine::PhysicMaterialCombine::Maximum;
  return m;
}

// A post stands on its foot, the bar lies along x through its centre; the object carries the
// collider and the pole mark, the mesh is a child.
engine::GameObject& Woodwork(engine::World& world, engine::Transform* goal, const char* name, Area area,
                             const Vector3& at, bool upright, float length) {
  engine::GameObject& pole = world.CreateGameObject(name, goal);
  pole.transform().SetLocalPosition(at);
  // A post's centre is half its length up, because its object stands at the foot; the bar's object
  // is already at the middle.
  const Vector3 centre = upright ? Vector3{0, length / 2.0f, 0} : Vector3{0, 0, 0};
  auto& collider = pole.AddComponent<engine::CapsuleCollider>();
  collider.SetRadius(kPostRadius);
  collider.SetHeight(length);
  // The axis index of the capsule: 1 is y for a post, 0 is x for the bar.
  collider.SetDirection(upright ? 1 : 0);
  collider.SetCenter(centre);
  collider.SetMaterial(Bounce(kPostBounciness));
  pole.AddComponent<Pole>()._myPole = area;
  auto paint = engine::Material::Lit(engine::Color::White());
  paint->SetSpecular(0.5f);
  auto& mesh = PropBuilder::Visual(world, "Mesh", &pole.transform(), centre,
                                   engine::MeshBuilder::Cylinder(kPostRadius, length, 16), paint);
  // The cylinder mesh stands along y, so the bar's is laid over onto x. Only the mesh child turns;
  // the collider already has its direction, and turning the pole itself would rotate that too.
  if (!upright) mesh.transform().SetLocalEulerAngles({0, 0, 90});
  return pole;
}

// One panel of the net: drawn as a see-through mesh and colliding softly.
void NetPanel(engine::World& world, engine::Transform* net, const char* name, const Vector3& centre,
              const Vector3& size, engine::Vector2 meshes) {
  // The counts arrive as fractions and are rounded to whole meshes, so the drawn cells can differ
  // slightly from kNetCell.
  auto mat = engine::Material::Transparent(
      engine::Color::White(),
      SceneTextures::NetMesh(engine::Mathf::RoundToInt(meshes.x), engine::Mathf::RoundToInt(meshes.y)));
  // The panels are seen from inside the goal as well as from outside.
  mat->SetDoubleSided(true);
  engine::GameObject& panel = PropBuilder::SolidBox(world, name, net, centre, size, mat);
  panel.SetTag("Net");
  panel.GetComponent<engine::BoxCollider>()->SetMaterial(Bounce(kNetBounciness));
}

// Closes the goal with four panels placed against the outside of the frame. Their thickness
// extends outwards, so the space inside keeps its full size.
void BuildNet(engine::World& world, engine::Transform* goal) {
  engine::GameObject& net = world.CreateGameObject("Net", goal);
  net.SetTag("Net");
  const float height = kFrameTop;
  const float width = 2.0f * kPostX + 2.0f * kPostRadius;
  // The sides and roof start behind the posts, at z = kPostRadius, and end at kNetDepth, where the
  // back panel begins. sideZ is the middle of that span.
  const float sideDepth = kNetDepth - kPostRadius;
  const float sideZ = kPostRadius + sideDepth / 2.0f;
  // One mesh per kNetCell of length: a panel 2.4 wide would get 20 across.
  NetPanel(world, &net.transform(), "Back", {0, height / 2.0f, kNetDepth + kNetThickness / 2.0f},
           {width, height, kNetThickness}, {width / kNetCell, height / kNetCell});
  for (float side : {-1.0f, 1.0f}) {
    // Half the thickness is added to the post's outer edge, so the panel's inner face touches the
    // post without cutting into it.
    NetPanel(world, &net.transform(), side < 0 ? "SideLeft" : "SideRight",
             {side * (kPostX + kPostRadius + kNetThickness / 2.0f), height / 2.0f, sideZ},
             {kNetThickness, height, sideDepth}, {sideDepth / kNetCell, height / kNetCell});
  }
  NetPanel(world, &net.transform(), "Roof", {0, height + kNetThickness / 2.0f, sideZ},
           {width, kNetThickness, sideDepth}, {width / kNetCell, sideDepth / kNetCell});
}

engine::Transform* Point(engine::World& world, engine::Transform* parent, const char* name,
                         const Vector3& at) {
  engine::GameObject& point = world.CreateGameObject(name, parent);
  point.transform().SetLocalPosition(at);
  return &point.transform();
}

// An area of the goal mouth as edges in x and y, in the coordinates of the goal line.
struct Rect {
  float minX, maxX, minY, maxY;
};

// The box whose bounds are an area: not drawn, only measured.
engine::MeshRenderer* AreaBox(engine::World& world, engine::Transform* parent, const char* name, Rect r) {
  const Vector3 size{r.maxX - r.minX, r.maxY - r.minY, kNetDepth + 0.1f};
  // With this centre and size the box runs in depth from 0.1 in front of the goal line to
  // kNetDepth, so a ball just short of the line is already within it.
  const Vector3 centre{(r.minX + r.maxX) / 2.0f, (r.minY + r.maxY) / 2.0f, kNetDepth / 2.0f - 0.05f};
  auto& box = PropBuilder::Visual(world, name, parent, centre, engine::MeshBuilder::Box(size),
                                  engine::Material::Unlit(engine::Color::Clear()));
  auto* renderer = box.GetComponent<engine::MeshRenderer>();
  renderer->SetEnabled(false);
  return renderer;
}

// The flashing face of an area, in the goal mouth just behind the line.
engine::MeshRenderer* Overlay(engine::World& world, engine::Transform* parent, const char* name, Rect r) {
  const Vector3 centre{(r.minX + r.maxX) / 2.0f, (r.minY + r.maxY) / 2.0f, 0.02f};
  auto& quad = PropBuilder::Visual(world, name, parent, centre,
                                   engine::MeshBuilder::Quad(r.maxX - r.minX, r.maxY - r.minY),
                                   engine::Material::Additive(kOverlayColor));
  auto* renderer = quad.GetComponent<engine::MeshRenderer>();
  // Starts hidden; the detector is given the renderer and can switch it on.
  renderer->SetEnabled(false);
  return renderer;
}

// Each area's box and overlay are made from the same Rect, so the zone that is measured and the
// zone that flashes cannot drift apart.
void BuildAreas(engine::World& world, GoalDetermine& detector) {
  engine::Transform* areas = &world.CreateGameObject("GoalAreas").transform();
  const float w = kGoalHalfWidth;
  // Reaches 0.1 above the goal's height, into the bar, so the top and corner areas leave no gap
  // beneath it.
  const float h = kGoalHeight + 0.1f;
  const Rect top{-kTopStripHalfWidth, kTopStripHalfWidth, kTopStripBottom, h};
  // The side strips end at kCornerBottom, the height where the corner areas begin.
  const Rect left{-w, -kSideStripInnerX, 0.0f, kCornerBottom};
  const Rect right{kSideStripInnerX, w, 0.0f, kCornerBottom};
  const Rect cornerLeft{-w, -kCornerInnerX, kCornerBottom, h};
  const Rect cornerRight{kCornerInnerX, w, kCornerBottom, h};
  detector._areaTop = AreaBox(world, areas, "AreaTop", top);
  detector._areaLeft = AreaBox(world, areas, "AreaLeft", left);
  detector._areaRight = AreaBox(world, areas, "AreaRight", right);
  detector._areaCornerLeft = AreaBox(world, areas, "AreaCornerLeft", cornerLeft);
  detector._areaCornerRight = AreaBox(world, areas, "AreaCornerRight", cornerRight);
  detector._effectTop = Overlay(world, areas, "EffectTop", top);
  detector._effectLeft = Overlay(world, areas, "EffectLeft", left);
  detector._effectRight = Overlay(world, areas, "EffectRight", right);
  detector._effectCornerLeft = Overlay(world, areas, "EffectCornerLeft", cornerLeft);
  detector._effectCornerRight = Overlay(world, areas, "EffectCornerRight", cornerRight);
}

// Makes the two target textures and the marker quad. The quad is built with the material held in
// _matCenter, which starts on the normal texture, so the detector has both the material and the
// texture to change it to.
void BuildGoalMarker(engine::World& world, GoalDetermine& detector) {
  detector._centerNormal = SceneTextures::Target(engine::Color::White());
  detector._centerCritical = SceneTextures::Target({1.0f, 0.78f, 0.1f, 1.0f});
  detector._matCenter = engine::Material::Transparent(engine::Color::White(), detector._centerNormal);
  detector._matCenter->SetDoubleSided(true);
  detector._prefabGoalSuccess = &PropBuilder::Visual(world, "GoalSuccess", nullptr, {0, 1, 0},
                                                     engine::MeshBuilder::Quad(1, 1), detector._matCenter);
}

}  // namespace

GoalParts BuildGoal(engine::World& world) {
  GoalParts parts;
  engine::Transform* goal = &world.CreateGameObject("Goal").transform();
  parts.poleLeft =
      &Woodwork(world, goal, "PoleLeft", Area::CornerLeft, {-kPostX, 0, 0}, true, kFrameTop).transform();
  // Each pole carries the Area it stands beside, so a hit on the woodwork can be told apart by
  // side.
  parts.poleRight =
      &Woodwork(world, goal, "PoleRight", Area::CornerRight, {kPostX, 0, 0}, true, kFrameTop).transform();
  // Raised by one radius so that its underside is level with the goal's height, and long enough to
  // reach the outer edges of both posts.
  Woodwork(world, goal, "Bar", Area::Top, {0, kGoalHeight + kPostRadius, 0}, false,
           2.0f * kPostX + 2.0f * kPostRadius);
  BuildNet(world, goal);

  // The keeper's goal plane: its up vector is the plane's normal, along the depth axis.
  parts.endPoint = Point(world, goal, "EndPoint", {0, 0, 0});
  // A quarter turn about x takes the local y axis onto z.
  parts.endPoint->SetLocalEulerAngles({90, 0, 0});

  auto& detector = world.CreateGameObject("GoalDetermine").AddComponent<GoalDetermine>();
  // These points mark the clear opening: the side ones lie on the inner faces of the posts, the
  // upper one on the underside of the bar.
  detector._pointLeft = Point(world, goal, "PointLeft", {-kGoalHalfWidth, 0, 0});
  detector._pointRight = Point(world, goal, "PointRight", {kGoalHalfWidth, 0, 0});
  detector._pointUp = Point(world, goal, "PointUp", {0, kGoalHeight, 0});
  detector._pointDown = Point(world, goal, "PointDown", {0, 0, 0});
  detector._pointBack = Point(world, goal, "PointBack", {0, 0, kNetDepth});
  detector._poleLeft = parts.poleLeft;
  detector._poleRight = parts.poleRight;
  BuildAreas(world, detector);
  BuildGoalMarker(world, detector);
  parts.detector = &detector;
  return parts;
}

}  // namespace freekick::gameplay
