/*
 * Answers ray casts through Bullet and sphere overlaps by asking each collider directly. Both ray
 * queries go through Cast, which syncs the scene, lets RayCollector turn Bullet's callbacks into
 * hits, and sorts them by fraction. The nearest query takes the front of that list, while
 * RaycastAll copies the whole of it.
 */
#include "engine/physics/PhysicsQueries.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BodyRecord.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionGroups.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// The range test keeps the shift defined for a 32-bit mask. For example, layer 2 tests bit 4,
// which kDefaultRaycastLayers leaves clear, so default rays pass through it.
bool InMask(const Collider& c, int layerMask) {
  const int layer = c.gameObject().layer();
  return layer >= 0 && layer < 32 && (layerMask & (1 << layer)) != 0;
}

// The collider's creation id travels with the hit to order hits at equal fractions.
struct Hit {
  float fraction;
  std::uint32_t id;
  RaycastHit hit;
};

// Collects the hits a ray accepts; in nearest mode it keeps only the closest, so Bullet can skip the
// bodies farther away.
class RayCollector : public btCollisionWorld::RayResultCallback {
 public:
  RayCollector(const btVector3& from, const btVector3& to, float length, int layerMask, bool all)
      : from_(from), to_(to), length_(length), layerMask_(layerMask), all_(all) {
    // The base needsCollision checks group against mask in both directions, so the ray meets only
    // proxies whose own mask accepts kDynamic.
    m_collisionFilterGroup = CollisionGroups::kDynamic;
    m_collisionFilterMask = CollisionGroups::kAll;
  }

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if (!RayResultCallback::needsCollision(proxy)) return false;
    // Triggers are built with CF_NO_CONTACT_RESPONSE, so this drops them before their shapes are
    // tested.
    return static_cast<const btCollisionObject*>(proxy->m_clientObject)->hasContactResponse();
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    // For a compound body Bullet passes the child's index in m_triangleIndex; ColliderOf needs it
    // to tell which collider of the body was hit.
    const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    const ColliderRecord* rec = ColliderOf(r.m_collisionObject, child);
    // Returning the fraction unchanged keeps the search range as it was, so a masked-out collider
    // doesn't hide those behind it.
    if (!rec || !InMask(*rec->collider, layerMask_)) return m_closestHitFraction;
    if (!all_ && r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
    const btVector3 normal = normalInWorldSpace
                                 ? r.m_hitNormalLocal
                                 : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    Collider* collider = rec->collider;
    Rigidbody* rb = collider->attachedRigidbody();
    RaycastHit hit;
    hit.point = ToVec(from_.lerp(to_, r.m_hitFraction));
    hit.normal = SafeNormalize(ToVec(normal));
    // The ray spans length_ world units, so a fraction of 0.25 on a 50 unit ray is a distance of
    // 12.5.
    hit.distance = r.m_hitFraction * length_;
    hit.collider = collider;
    hit.rigidbody = rb;
    hit.transform = rb ? &rb->transform() : &collider->transform();
    if (!all_) {
      m_closestHitFraction = r.m_hitFraction;
      hits.clear();
    }
    m_collisionObject = r.m_collisionObject;
    hits.push_back({r.m_hitFraction, rec->id, hit});
    // In all mode the closest fraction never shrinks, so Bullet goes on reporting hits behind this
    // one.
    return all_ ? m_closestHitFraction : r.m_hitFraction;
  }

  std::vector<Hit> hits;

 private:
  btVector3 from_, to_;
  float length_;
  int layerMask_;
  bool all_;
};

std::vector<Hit> Cast(PhysicsScene& scene, const Ray& ray, float maxDistance, int layerMask, bool all) {
  const Vector3 direction = SafeNormalize(ray.direction);
  // A normalized direction has length 1, so 0.5 separates it from a zero one. The negated
  // comparison also rejects a NaN distance.
  if (glm::length(direction) < 0.5f || !(maxDistance > 0)) return {};
  const float length = std::min(maxDistance, PhysicsQueries::kMaxRayDistance);
  // Game code may have moved or changed colliders since the last step, and Bullet must see that
  // before the cast.
  scene.Sync();
  const btVector3 from = ToBt(ray.origin), to = ToBt(ray.origin + direction * length);
  RayCollector collector(from, to, length, layerMask, all);
  scene.bullet().dynamics().rayTest(from, to, collector);
  std::sort(collector.hits.begin(), collector.hits.end(), [](const Hit& a, const Hit& b) {
    return a.fraction != b.fraction ? a.fraction < b.fraction : a.id < b.id;
  });
  return std::move(collector.hits);
}

}  // namespace

bool PhysicsQueries::Raycast(PhysicsScene& scene, const Ray& ray, RaycastHit& hit, float maxDistance,
                             int layerMask) {
  const std::vector<Hit> hits = Cast(scene, ray, maxDistance, layerMask, false);
  if (hits.empty()) return false;
  hit = hits.front().hit;
  return true;
}

std::vector<RaycastHit> PhysicsQueries::RaycastAll(PhysicsScene& scene, const Ray& ray, float maxDistance,
                                                   int layerMask) {
  std::vector<RaycastHit> out;
  for (const Hit& h : Cast(scene, ray, maxDistance, layerMask, true)) out.push_back(h.hit);
  return out;
}

std::vector<Collider*> PhysicsQueries::OverlapSphere(const PhysicsScene& scene, const Vector3& centre,
                                                     float radius, int layerMask) {
  std::vector<Collider*> out;
  for (const auto& rec : scene.colliders()) {
    Collider& c = *rec->collider;
    if (!InMask(c, layerMask)) continue;
    // The scene is const and is not synced here, since the distance comes from the collider and
    // not from its Bullet object. A collider exactly radius away counts.
    if (glm::length(c.ClosestPoint(centre) - centre) <= radius) out.push_back(&c);
  }
  return out;
}

}  // namespace engine
