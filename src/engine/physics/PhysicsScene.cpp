#include "engine/physics/PhysicsScene.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/BodyBuilder.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionGroups.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeFactory.h"

namespace engine {
namespace {
struct WorldPose {
  btTransform pose;
  Vector3 scale;
};

// The collider's world centre, rotation and scale in one walk up the parents, computed exactly as
// Transform::TransformPoint, rotation and lossyScale do (the same operations in the same order, so the
// same bits): the point from the collider up, rotation and scale from the root down.
WorldPose WorldPoseOf(const Collider& c) {
  constexpr int kMaxDepth = 32;
  const Transform* chain[kMaxDepth];
  int depth = 0;
  Vector3 point = c.center();
  const Transform* t = &c.transform();
  for (; t && depth < kMaxDepth; t = t->parent()) {
    point = t->localPosition() + t->localRotation() * (t->localScale() * point);
    chain[depth++] = t;
  }
  if (t) {  // deeper than any scene of ours
    return {ToBt(c.worldCenter(), c.transform().rotation()), c.transform().lossyScale()};
  }
  Quaternion rotation = chain[depth - 1]->localRotation();
  Vector3 scale = chain[depth - 1]->localScale();
  for (int i = depth - 2; i >= 0; --i) {
    rotation = rotation * chain[i]->localRotation();
    scale = scale * chain[i]->localScale();
  }
  return {ToBt(point, rotation), scale};
}

btTransform PoseOf(const Collider& c) {
  return WorldPoseOf(c).pose;
}

template <class Record>
void EraseRecord(std::vector<std::unique_ptr<Record>>& list, const Record* record) {
  list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& r) { return r.get() == record; }),
             list.end());
}

void ErasePointer(std::vector<ColliderRecord*>& list, const ColliderRecord* record) {
  list.erase(std::remove(list.begin(), list.end(), record), list.end());
}
}  // namespace

PhysicsScene::PhysicsScene()
    : bullet_(std::make_unique<BulletWorld>(
          [this](const btCollisionObject& a, const btCollisionObject& b) { return filter_.Allows(a, b); })) {
  bullet_->dynamics().setGravity(ToBt(gravity_));
}

PhysicsScene::~PhysicsScene() {
  for (auto& c : colliders_) {
    if (c->object) bullet_->dynamics().removeCollisionObject(c->object.get());
  }
  for (auto& b : bodies_) {
    if (b->inWorld) bullet_->dynamics().removeRigidBody(b->body.get());
  }
  bullet_.reset();
}

// ---- Registration ----

void PhysicsScene::AddCollider(Collider& collider) {
  auto owned = std::make_unique<ColliderRecord>();
  ColliderRecord& rec = *owned;
  rec.collider = &collider;
  rec.id = nextId_++;
  collider.record_ = &rec;
  colliders_.push_back(std::move(owned));
  Attach(rec);
}

void PhysicsScene::RemoveCollider(Collider& collider) {
  ColliderRecord* rec = collider.record_;
  if (!rec) return;
  if (onRemove_) onRemove_(*rec);
  Detach(*rec);
  filter_.Forget(rec->id);
  collider.record_ = nullptr;
  EraseRecord(colliders_, rec);
}

void PhysicsScene::ColliderChanged(Collider& collider) {
  if (!collider.record_) return;
  Detach(*collider.record_);
  Attach(*collider.record_);
}

void PhysicsScene::AddBody(Rigidbody& rigidbody) {
  auto owned = std::make_unique<BodyRecord>();
  BodyRecord& rec = *owned;
  rec.rigidbody = &rigidbody;
  rec.id = nextId_++;
  rec.shape = std::make_unique<btEmptyShape>();
  rec.body = std::make_unique<btRigidBody>(rigidbody.mass_, nullptr, rec.shape.get());
  rec.body->setUserPointer(&rec);
  rec.body->setUserIndex(BodyRecord::kTag);
  rec.body->setLinearVelocity(ToBt(rigidbody.velocity_));
  rec.body->setAngularVelocity(ToBt(rigidbody.angularVelocity_));
  rigidbody.record_ = &rec;
  bodies_.push_back(std::move(owned));
  pullOrderDirty_ = true;
  MarkDirty(rec);
  // Colliders below it now belong to it, unless a nearer rigidbody claims them.
  for (auto& c : colliders_) {
    if (c->collider->transform().IsChildOf(rigidbody.transform())) ColliderChanged(*c->collider);
  }
}

void PhysicsScene::RemoveBody(Rigidbody& rigidbody) {
  BodyRecord* rec = rigidbody.record_;
  if (!rec) return;
  rigidbody.velocity_ = ToVec(rec->body->getLinearVelocity());
  rigidbody.angularVelocity_ = ToVec(rec->body->getAngularVelocity());
  if (rec->inWorld) bullet_->dynamics().removeRigidBody(rec->body.get());
  rigidbody.record_ = nullptr;
  std::vector<ColliderRecord*> orphans = rec->parts;
  orphans.insert(orphans.end(), rec->triggers.begin(), rec->triggers.end());
  for (ColliderRecord* c : orphans) {
    Detach(*c);
    Attach(*c);
  }
  pullOrder_.erase(std::remove(pullOrder_.begin(), pullOrder_.end(), rec), pullOrder_.end());
  EraseRecord(bodies_, rec);
}

void PhysicsScene::BodyChanged(Rigidbody& rigidbody) {
  if (rigidbody.record_) MarkDirty(*rigidbody.record_);
}

void PhysicsScene::BodySettingsChanged(Rigidbody& rigidbody) {
  BodyRecord* rec = rigidbody.record_;
  if (!rec) return;
  BodyBuilder::ApplySettings(*rec, gravity_);
  rec->body->activate(true);
}

BodyRecord* PhysicsScene::FindBodyFor(const Collider& collider) const {
  for (const Transform* t = &collider.transform(); t; t = t->parent()) {
    if (const Rigidbody* rb = t->gameObject().GetComponent<Rigidbody>(); rb && rb->record_)
      return rb->record_;
  }
  return nullptr;
}

void PhysicsScene::Attach(ColliderRecord& rec) {
  rec.body = FindBodyFor(*rec.collider);
  rec.trigger = rec.collider->isTrigger();
  if (rec.body) {
    (rec.trigger ? rec.body->triggers : rec.body->parts).push_back(&rec);
    MarkDirty(*rec.body);
  }
  MarkDirty(rec);
}

void PhysicsScene::Detach(ColliderRecord& rec) {
  DestroyOwnObject(rec);
  if (!rec.body) return;
  ErasePointer(rec.body->parts, &rec);
  ErasePointer(rec.body->triggers, &rec);
  MarkDirty(*rec.body);
  rec.body = nullptr;
}

void PhysicsScene::MarkDirty(ColliderRecord& rec) {
  rec.dirty = true;
  anyDirty_ = true;
}

void PhysicsScene::MarkDirty(BodyRecord& rec) {
  rec.dirty = true;
  anyDirty_ = true;
}

// ---- Bullet objects ----

void PhysicsScene::BuildOwnObject(ColliderRecord& rec) {
  DestroyOwnObject(rec);
  const Collider& c = *rec.collider;
  const Transform& t = c.transform();
  rec.shape = ShapeFactory::Make(c.shape().ScaledBy(t.lossyScale()));
  rec.object = std::make_unique<btCollisionObject>();
  btCollisionObject& obj = *rec.object;
  obj.setCollisionShape(rec.shape.get());
  obj.setUserPointer(&rec);
  obj.setUserIndex(ColliderRecord::kTag);
  obj.setWorldTransform(PoseOf(c));
  using namespace CollisionGroups;
  int group = kStatic, mask = kStaticMask;
  if (rec.trigger) {
    obj.setCollisionFlags(
        btCollisionObject::CF_NO_CONTACT_RESPONSE |
        (rec.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT));
    group = rec.body ? kBodyTrigger : kStaticTrigger;
    mask = rec.body ? kBodyTriggerMask : kStaticTriggerMask;
  } else {
    obj.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                          btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
  }
  // Carried triggers move every step; static colliders sleep until game code moves them.
  obj.forceActivationState(rec.body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  bullet_->dynamics().addCollisionObject(&obj, group, mask);
  rec.stamp = PoseStamp::Of(t, rec.body ? &rec.body->rigidbody->transform() : nullptr);
  rec.builtScale = t.lossyScale();
}

void PhysicsScene::DestroyOwnObject(ColliderRecord& rec) {
  if (!rec.object) return;
  bullet_->dynamics().removeCollisionObject(rec.object.get());
  rec.object.reset();
  rec.shape.reset();
}

void PhysicsScene::RebuildBody(BodyRecord& rec) {
  if (rec.inWorld) bullet_->dynamics().removeRigidBody(rec.body.get());
  BodyBuilder::Build(rec, gravity_);
  bullet_->dynamics().addRigidBody(rec.body.get(), BodyBuilder::Group(rec), BodyBuilder::Mask(rec));
  rec.inWorld = true;
  rec.body->activate(true);
}

void PhysicsScene::SetGravity(const Vector3& gravity) {
  gravity_ = gravity;
  bullet_->dynamics().setGravity(ToBt(gravity));
  // Bullet only updates awake bodies; sleeping ones must fall the new way when they wake.
  for (auto& b : bodies_) BodyBuilder::ApplySettings(*b, gravity_);
}

// ---- Ignored pairs ----

bool PhysicsScene::SetIgnored(const Collider& a, const Collider& b, bool ignore) {
  if (!a.record_ || !b.record_) return false;
  filter_.SetIgnored(a.record_->id, b.record_->id, ignore);
  for (const ColliderRecord* rec : {a.record_, b.record_}) {
    if (rec->object) bullet_->ForgetContacts(*rec->object);
    if (rec->body && rec->body->inWorld) bullet_->ForgetContacts(*rec->body->body);
  }
  return true;
}

bool PhysicsScene::IsIgnored(const Collider& a, const Collider& b) const {
  return a.record_ && b.record_ && filter_.IsIgnored(a.record_->id, b.record_->id);
}

// ---- Stepping ----

void PhysicsScene::SyncForStep() {
  stepping_ = true;
  Sync();
  stepping_ = false;
}

void PhysicsScene::Sync() {
  const bool anyMoved = Transform::poseChanges() != posesSeen_;
  if (anyMoved) DetectMoves();
  RebuildDirty();
  PushOwnObjects(anyMoved);
  RebuildDirty();  // colliders the push found under a rigidbody
  if (anyMoved) PushBodies();
  posesSeen_ = Transform::poseChanges();
}

void PhysicsScene::DetectMoves() {
  // Colliders of a body moved within it, re-parented or scaled: the body's shape is rebuilt. Colliders
  // without a body are looked at when they are pushed.
  for (auto& rec : colliders_) {
    if (rec->dirty || !rec->body) continue;
    const Transform& t = rec->collider->transform();
    if (PoseStamp::Of(t, &rec->body->rigidbody->transform()) != rec->stamp) ColliderChanged(*rec->collider);
  }
}

void PhysicsScene::RebuildDirty() {
  if (!anyDirty_) return;
  anyDirty_ = false;
  for (auto& rec : colliders_) {
    if (!rec->dirty) continue;
    rec->dirty = false;
    if (!rec->partOfBody()) BuildOwnObject(*rec);
  }
  for (auto& rec : bodies_) {
    if (rec->dirty) RebuildBody(*rec);
  }
}

void PhysicsScene::PushOwnObjects(bool anyMoved) {
  for (auto& rec : colliders_) {
    if (!rec->object) continue;
    if (rec->body) {
      PushCarriedTrigger(*rec);
    } else if (anyMoved) {
      PushMovedStatic(*rec);
    }
  }
}

void PhysicsScene::PushCarriedTrigger(ColliderRecord& rec) {
  // A trigger carried by a rigidbody follows the pose written back after the last step.
  const btTransform pose = PoseOf(*rec.collider);
  btTransform& current = rec.object->getWorldTransform();
  if (pose == current) return;
  current = pose;
  if (!stepping_) bullet_->dynamics().updateSingleAabb(rec.object.get());
}

void PhysicsScene::PushMovedStatic(ColliderRecord& rec) {
  const Transform& t = rec.collider->transform();
  const PoseStamp now = PoseStamp::Of(t);
  if (now == rec.stamp) return;
  // Only a new chain of parents can put a rigidbody above a collider that had none; it then joins the
  // body when the sync rebuilds what changed.
  if (now.chain != rec.stamp.chain && FindBodyFor(*rec.collider)) {
    ColliderChanged(*rec.collider);
    return;
  }
  rec.stamp = now;
  btVector3 oldMin, oldMax;
  rec.object->getCollisionShape()->getAabb(rec.object->getWorldTransform(), oldMin, oldMax);
  const WorldPose world = WorldPoseOf(*rec.collider);
  if (world.scale != rec.builtScale) {
    BuildOwnObject(rec);
  } else {
    rec.object->setWorldTransform(world.pose);
  }
  // A static collider that game code moves stays awake so Bullet refreshes its bounds each step; a
  // query before the next step needs them now.
  rec.object->forceActivationState(ACTIVE_TAG);
  if (!stepping_) bullet_->dynamics().updateSingleAabb(rec.object.get());
  WakeBodiesNear(*rec.object, oldMin, oldMax);
}

void PhysicsScene::WakeBodiesNear(const btCollisionObject& moved, const btVector3& oldMin,
                                  const btVector3& oldMax) {
  // Bodies asleep on (or under) a collider that game code moved must notice it has gone or arrived.
  // Every dynamic body whose broadphase volume meets the swept bounds is activated, as a broadphase
  // query would, so awake ones restart their count to sleep too; the bodies are few, the tree is not.
  btVector3 newMin, newMax;
  moved.getCollisionShape()->getAabb(moved.getWorldTransform(), newMin, newMax);
  newMin.setMin(oldMin);
  newMax.setMax(oldMax);
  const btDbvtVolume bounds = btDbvtVolume::FromMM(newMin, newMax);
  for (auto& rec : bodies_) {
    btRigidBody& body = *rec->body;
    if (!rec->inWorld || body.isStaticOrKinematicObject()) continue;
    const auto* proxy = static_cast<const btDbvtProxy*>(body.getBroadphaseHandle());
    if (proxy && proxy->leaf && Intersect(proxy->leaf->volume, bounds)) body.activate(true);
  }
}

void PhysicsScene::PushBodies() {
  for (auto& rec : bodies_) {
    const Transform& t = rec->rigidbody->transform();
    const PoseStamp now = PoseStamp::Of(t);
    if (now == rec->stamp) continue;
    if (t.lossyScale() != rec->builtScale) {
      RebuildBody(*rec);
      continue;
    }
    // Game code placed the body: a teleport, with no velocity made up from the jump.
    const btTransform pose = ToBt(t.position(), t.rotation());
    btRigidBody& body = *rec->body;
    body.setWorldTransform(pose);
    body.setInterpolationWorldTransform(pose);
    body.updateInertiaTensor();
    body.activate(true);
    bullet_->dynamics().updateSingleAabb(&body);
    rec->stamp = now;
  }
}

void PhysicsScene::Step(float dt) {
  for (auto& rec : bodies_) {
    Rigidbody& rb = *rec->rigidbody;
    btRigidBody& body = *rec->body;
    if (rb.pendingPosition_ || rb.pendingRotation_) {
      const btTransform& now = body.getWorldTransform();
      btTransform target = now;
      if (rb.pendingPosition_) target.setOrigin(ToBt(*rb.pendingPosition_));
      if (rb.pendingRotation_) target.setRotation(ToBt(*rb.pendingRotation_));
      // Kinematic bodies keep their old pose as the interpolation start, so Bullet gives them the
      // velocity of the move and they push what they meet; dynamic bodies are simply placed.
      body.setCenterOfMassTransform(target);
      body.activate(true);
      bullet_->dynamics().updateSingleAabb(&body);
      rb.pendingPosition_.reset();
      rb.pendingRotation_.reset();
      rec->movedByGame = true;
    }
    const btVector3 spin = body.getAngularVelocity();
    const float maxSpin = rb.maxAngularVelocity_;
    if (spin.length2() > maxSpin * maxSpin) body.setAngularVelocity(spin * (maxSpin / spin.length()));
    rec->velocityBeforeStep = ToVec(body.getLinearVelocity());
    rec->awakeBeforeStep = body.isActive();
  }
  bullet_->Step(dt);
}

void PhysicsScene::SortPullOrder() {
  pullOrder_.clear();
  for (auto& rec : bodies_) {
    rec->depth = 0;
    for (const Transform* t = rec->rigidbody->transform().parent(); t; t = t->parent()) ++rec->depth;
    pullOrder_.push_back(rec.get());
  }
  // Parents first: writing a parent moves its children, whose own poses are written after.
  std::stable_sort(pullOrder_.begin(), pullOrder_.end(),
                   [](const BodyRecord* a, const BodyRecord* b) { return a->depth < b->depth; });
  pullOrderDirty_ = false;
}

void PhysicsScene::Pull() {
  if (pullOrderDirty_) SortPullOrder();
  for (BodyRecord* rec : pullOrder_) {
    const btRigidBody& body = *rec->body;
    const bool moved = rec->rigidbody->isKinematic_
                           ? rec->movedByGame
                           : rec->awakeBeforeStep || body.isActive() || rec->movedByGame;
    rec->movedByGame = false;
    if (!moved) continue;
    Transform& t = rec->rigidbody->transform();
    const btTransform& pose = body.getWorldTransform();
    t.SetPosition(ToVec(pose.getOrigin()));
    t.SetRotation(ToQuat(pose.getRotation()));
    rec->stamp = PoseStamp::Of(t);
  }
  // The poses written here are known; a body below another one is not, as its parent carried it.
  if (std::none_of(bodies_.begin(), bodies_.end(), [this](const auto& rec) { return HasBodyAbove(*rec); }))
    posesSeen_ = Transform::poseChanges();
}

bool PhysicsScene::HasBodyAbove(const BodyRecord& rec) const {
  for (const Transform* t = rec.rigidbody->transform().parent(); t; t = t->parent()) {
    if (const Rigidbody* rb = t->gameObject().GetComponent<Rigidbody>(); rb && rb->record_) return true;
  }
  return false;
}

}  // namespace engine
