/*
 * Forwards the static physics calls to the PhysicsWorld of the current world, which Current()
 * looks up afresh on each call, so nothing is cached across a change of world. With no world
 * alive, a warning is logged and the call gives an empty result, the default gravity or no effect.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {
PhysicsWorld* Current() {
  World* world = World::Current();
  if (!world) {
    Log::Warning("Physics used with no world alive");
    return nullptr;
  }
  return &world->System<PhysicsWorld>();
}
}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
  PhysicsWorld* p = Current();
  // On false, hit keeps whatever the caller had in it, so test the result before reading it.
  return p && p->Raycast(ray, hit, maxDistance, layerMask);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask) {
  return Raycast(Ray{origin, direction}, hit, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
  PhysicsWorld* p = Current();
  return p ? p->RaycastAll(ray, maxDistance, layerMask) : std::vector<RaycastHit>{};
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& centre, float radius, int layerMask) {
  PhysicsWorld* p = Current();
  return p ? p->OverlapSphere(centre, radius, layerMask) : std::vector<Collider*>{};
}

Vector3 Physics::gravity() {
  PhysicsWorld* p = Current();
  // The fallback equals the gravity a new PhysicsScene starts with.
  return p ? p->gravity() : Vector3(0, -9.81f, 0);
}

void Physics::SetGravity(const Vector3& gravity) {
  if (PhysicsWorld* p = Current()) p->SetGravity(gravity);
}

void Physics::IgnoreCollision(Collider* a, Collider* b, bool ignore) {
  if (!a || !b) {
    Log::Warning("Physics::IgnoreCollision needs two colliders");
    return;
  }
  if (PhysicsWorld* p = Current()) p->IgnoreCollision(*a, *b, ignore);
}

bool Physics::GetIgnoreCollision(Collider* a, Collider* b) {
  // The null test comes first, so a null collider gives false without the no-world warning.
  PhysicsWorld* p = a && b ? Current() : nullptr;
  return p && p->GetIgnoreCollision(*a, *b);
}

}  // namespace engine
