/*
 * Gathers the core headers behind one include and adds free functions that forward to a world.
 * Destroy and DontDestroyOnLoad ask the object itself for its world and ignore null, while
 * Instantiate has no object to ask and uses the current world.
 */
#pragma once

// Everything game code needs from the engine core, and the free functions it calls.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

inline void Destroy(GameObject* object, float delay = 0.0f) {
  if (object) object->world().Destroy(object, delay);
}
inline void Destroy(Component* component, float delay = 0.0f) {
  if (component) component->world().Destroy(component, delay);
}
inline void DontDestroyOnLoad(GameObject* object) {
  if (object) object->world().DontDestroyOnLoad(object);
}
// A current world must exist before this is called.
inline GameObject& Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                               Transform* parent = nullptr) {
  return World::Current()->Instantiate(prefab, position, rotation, parent);
}

}  // namespace engine
