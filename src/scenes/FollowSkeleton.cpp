#include "scenes/FollowSkeleton.h"

#include <cmath>
#include <map>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "scenes/FigureBuilder.h"

namespace freekick {
namespace {

// The joint a part at `centre` (figure coordinates, the figure's left +x) belongs to.
engine::Transform* JointOf(const Figure& f, const engine::Vector3& centre) {
  constexpr float kHips = FigureBuilder::kHipsHeight;
  constexpr float kNeck = kHips + FigureBuilder::kShoulderHeight + 0.08f;
  constexpr float kArmX = FigureBuilder::kShoulderHalfWidth - 0.06f;
  // The hands hang below the hips, out beside them.
  if (std::fabs(centre.x) >= kArmX && centre.y > 0.6f && centre.y < kNeck)
    return centre.x > 0 ? f.armL : f.armR;
  if (centre.y < kHips - 0.06f) return centre.x >= 0 ? f.legL : f.legR;
  if (centre.y > kNeck) return f.head;
  if (centre.y < kHips + 0.06f) return f.hips;
  return f.torso;
}

}  // namespace

FollowSkeleton& FollowSkeleton::Rig(engine::GameObject& outfit, const Figure& skeleton) {
  auto& follow = outfit.AddComponent<FollowSkeleton>();
  // One pivot per model and joint.
  std::map<std::pair<engine::Transform*, engine::Transform*>, engine::Transform*> pivots;
  for (auto* renderer : outfit.GetComponentsInChildren<engine::MeshRenderer>(true)) {
    engine::Transform& part = renderer->transform();
    engine::Transform* model = part.parent();
    if (!model || !renderer->mesh()) continue;
    const engine::Vector3 centre =
        outfit.transform().InverseTransformPoint(part.TransformPoint(renderer->mesh()->bounds().center));
    engine::Transform* joint = JointOf(skeleton, centre);
    if (!joint) continue;
    engine::Transform*& pivot = pivots[{model, joint}];
    if (!pivot) {
      pivot = &outfit.world().CreateGameObject(joint->gameObject().name() + "Pivot", model).transform();
      pivot->SetPosition(joint->position());
      pivot->SetRotation(joint->rotation());
      follow.bones.push_back({pivot, joint});
    }
    part.SetParent(pivot, true);
  }
  return follow;
}

void FollowSkeleton::LateUpdate() {
  // The outfit is only ever seen, never touched by the ball: a run that draws nothing leaves it where
  // it hangs (following every joint of every dressed figure was most of a headless attempt's time).
  if (engine::RenderSystem::presenting()) Follow();
}

void FollowSkeleton::Follow() {
  for (const Bone& bone : bones) {
    // Only the models that show: each kind has many, one or none of them worn.
    if (!bone.pivot->gameObject().activeInHierarchy()) continue;
    bone.pivot->SetPosition(bone.joint->position());
    bone.pivot->SetRotation(bone.joint->rotation());
  }
}

}  // namespace freekick
