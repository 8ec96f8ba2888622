/*
 * Builds the Bullet side of a rigidbody from its collider records. Build turns the colliders into
 * body-space parts, takes inertia and thinness from them while they still own their shapes, then
 * hands the shapes to the record and sets mass, flags, sweep and pose, ending with ApplySettings.
 * ApplySettings can also run alone, since it touches neither shape nor mass. Group and Mask choose
 * the collision filter from the kinematic flag and the part list.
 */
#include "engine/physics/BodyBuilder.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BodyRecord.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionGroups.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeFactory.h"

namespace engine {
namespace {
// Bodies slower than this for two seconds fall asleep (metres and radians per second).
constexpr float kSleepLinear = 0.1f;
constexpr float kSleepAngular = 0.1f;
// Continuous detection sweeps a sphere as thick as the body (any thinner lets shots that graze a post
// through), once the body moves more than kCcdMotionShare of its thinness in a step.
constexpr float kCcdSweptShare = 1.0f;
constexpr float kCcdMotionShare = 0.5f;

struct Part {
  std::unique_ptr<btCollisionShape> shape;
  Vector3 offset;
  Quaternion rotation;
  ColliderShape geometry;
};

// Bullet damps by (1 - d)^dt; this is the d that scales each fixed step's velocity by 1 / (1 + drag dt).
float DampingFor(float drag) {
  // Solving (1 - d)^dt = 1 / (1 + drag dt) for d. With dt = 0.02 and drag 1, d = 1 - 1.02^-50,
  // about 0.63, and each step scales velocity by 1 / 1.02. Negative drag counts as 0.
  const double dt = Clock::kFixedDeltaTime;
  return static_cast<float>(1.0 - std::pow(1.0 + std::max(0.0f, drag) * dt, -1.0 / dt));
}

btVector3 AxisFactors(RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y,
                      RigidbodyConstraints z) {
  return {HasConstraint(c, x) ? 0.0f : 1.0f, HasConstraint(c, y) ? 0.0f : 1.0f,
          HasConstraint(c, z) ? 0.0f : 1.0f};
}

std::vector<Part> MakeParts(BodyRecord& record) {
  const Transform& body = record.rigidbody->transform();
  const Vector3 origin = body.position();
  const Quaternion toBody = glm::inverse(body.rotation());
  // This order becomes the compound's child order, and BodyRecord::PartAt indexes record.parts by
  // child, so the list itself is sorted, not a copy.
  std::sort(record.parts.begin(), record.parts.end(),
            [](const ColliderRecord* a, const ColliderRecord* b) { return a->id < b->id; });
  std::vector<Part> parts;
  for (ColliderRecord* rec : record.parts) {
    const Collider& c = *rec->collider;
    const Transform& t = c.transform();
    Part p;
    p.geometry = c.shape().ScaledBy(t.lossyScale());
    p.shape = ShapeFactory::Make(p.geometry);
    // Parts carry their own world scale in the geometry, so the offset is only rotated into the
    // body's frame, never divided by its scale.
    p.offset = toBody * (c.worldCenter() - origin);
    p.rotation = toBody * t.rotation();
    rec->stamp = PoseStamp::Of(t, &body);
    rec->builtScale = t.lossyScale();
    rec->dirty = false;
    parts.push_back(std::move(p));
  }
  return parts;
}

bool Centred(const Part& p) {
  constexpr float kTolerance = 1e-6f;
  // q and -q are the same rotation, hence the absolute value of w.
  return glm::length(p.offset) < kTolerance && std::fabs(std::fabs(p.rotation.w) - 1.0f) < kTolerance;
}

// Diagonal inertia of the parts about the body origin; mass is shared out by volume.
btVector3 Inertia(const std::vector<Part>& parts, float mass) {
  if (parts.empty()) return btVector3(mass, mass, mass);
  float volume = 0;
  for (const Part& p : parts) volume += p.geometry.Volume();
  glm::mat3 total(0.0f);
  for (const Part& p : parts) {
    // Volumes 1 and 3 with mass 8 get 2 and 6; if the volumes sum to 0, the parts share equally.
    const float m =
        volume > 0 ? mass * p.geometry.Volume() / volume : mass / static_cast<float>(parts.size());
    btVector3 local;
    p.shape->calculateLocalInertia(m, local);
    const glm::mat3 r = glm::mat3_cast(p.rotation);
    const glm::mat3 own =
        r * glm::mat3(glm::vec3(local.x(), 0, 0), glm::vec3(0, local.y(), 0), glm::vec3(0, 0, local.z())) *
        glm::transpose(r);
    const Vector3 d = p.offset;
    // Parallel axis theorem: m = 2 at offset (3, 0, 0) adds 0 about x and 18 about y and z.
    const glm::mat3 shift = m * (glm::dot(d, d) * glm::mat3(1.0f) - glm::outerProduct(d, d));
    total += own + shift;
  }
  // Products of inertia are dropped, as Bullet takes only a diagonal.
  return btVector3(total[0][0], total[1][1], total[2][2]);
}

// The smallest thickness among the parts; 0 without parts, which turns continuous detection off in
// Build.
float Thinness(const std::vector<Part>& parts) {
  float thin = 0;
  for (const Part& p : parts)
    thin = thin == 0 ? p.geometry.Thinness() : std::min(thin, p.geometry.Thinness());
  return thin;
}
}  // namespace

void BodyBuilder::Build(BodyRecord& record, const Vector3& gravity) {
  Rigidbody& rb = *record.rigidbody;
  btRigidBody& body = *record.body;
  std::vector<Part> parts = MakeParts(record);
  const btVector3 inertia = Inertia(parts, rb.mass_);
  const float thin = Thinness(parts);

  std::unique_ptr<btCollisionShape> shape;
  std::vector<std::unique_ptr<btCollisionShape>> partShapes;
  if (parts.empty()) {
    shape = std::make_unique<btEmptyShape>();
  } else if (parts.size() == 1 && Centred(parts.front())) {
    shape = std::move(parts.front().shape);
  } else {
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(parts.size()));
    for (Part& p : parts) {
      compound->addChildShape(ToBt(p.offset, p.rotation), p.shape.get());
      // The compound keeps only raw pointers to its children, so the record must own them as long
      // as the compound lives.
      partShapes.push_back(std::move(p.shape));
    }
    shape = std::move(compound);
  }
  // The body is pointed at the new shape before the record's old one is freed by the assignment
  // below.
  body.setCollisionShape(shape.get());
  record.shape = std::move(shape);
  record.partShapes = std::move(partShapes);

  // A massless body is static to Bullet; kinematic bodies drop that flag so Bullet keeps them among the
  // moving bodies whose velocity it derives from their moves.
  int flags = body.getCollisionFlags() &
              ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT |
                btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
  if (!parts.empty()) flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  if (rb.isKinematic_) {
    // Zero mass makes Bullet set the static flag, so the flags must be written after this call.
    body.setMassProps(0, btVector3(0, 0, 0));
    body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    body.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    body.setMassProps(rb.mass_, inertia);
    body.setCollisionFlags(flags);
    // Only a body that was kinematic is still in this state; others keep theirs, so a sleeping
    // body is not woken here.
    if (body.getActivationState() == DISABLE_DEACTIVATION) body.forceActivationState(ACTIVE_TAG);
  }
  const bool continuous = rb.detectionMode_ != CollisionDetectionMode::Discrete && thin > 0;
  // A body 0.2 thin is swept once it moves over 0.1 in a step; 0 disables the sweep.
  body.setCcdMotionThreshold(continuous ? kCcdMotionShare * thin : 0);
  body.setCcdSweptSphereRadius(continuous ? kCcdSweptShare * thin : 0);

  const Transform& t = rb.transform();
  const btTransform pose = ToBt(t.position(), t.rotation());
  body.setWorldTransform(pose);
  // Bullet derives a kinematic body's velocity from the gap between these two poses, so both are
  // set, or the placement would read as motion.
  body.setInterpolationWorldTransform(pose);
  // The world inertia depends on both the mass properties and the rotation, so it comes after
  // them.
  body.updateInertiaTensor();
  record.stamp = PoseStamp::Of(t);
  record.builtScale = t.lossyScale();
  ApplySettings(record, gravity);
  record.dirty = false;
}

void BodyBuilder::ApplySettings(BodyRecord& record, const Vector3& gravity) {
  const Rigidbody& rb = *record.rigidbody;
  btRigidBody& body = *record.body;
  using C = RigidbodyConstraints;
  body.setDamping(DampingFor(rb.drag_), DampingFor(rb.angularDrag_));
  body.setLinearFactor(
      AxisFactors(rb.constraints_, C::FreezePositionX, C::FreezePositionY, C::FreezePositionZ));
  body.setAngularFactor(
      AxisFactors(rb.constraints_, C::FreezeRotationX, C::FreezeRotationY, C::FreezeRotationZ));
  body.setSleepingThresholds(kSleepLinear, kSleepAngular);
  const bool gravityOn = rb.useGravity_ && !rb.isKinematic_;
  // Without this flag, Bullet would overwrite the body's zero gravity with the world's when the
  // body is added.
  body.setFlags(gravityOn ? body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                          : body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  body.setGravity(gravityOn ? ToBt(gravity) : btVector3(0, 0, 0));
}

int BodyBuilder::Group(const BodyRecord& record) {
  return record.rigidbody->isKinematic_ ? CollisionGroups::kKinematic : CollisionGroups::kDynamic;
}

int BodyBuilder::Mask(const BodyRecord& record) {
  // A body without solid parts has an empty shape and collides with nothing.
  if (record.parts.empty()) return 0;
  return record.rigidbody->isKinematic_ ? CollisionGroups::kKinematicMask : CollisionGroups::kDynamicMask;
}

}  // namespace engine
