/*
 * Walks from a transform up its parents, adding up versions and mixing each address into an
 * order-dependent hash, until `stop` or past the root.
 */
#include "engine/physics/PoseStamp.h"

#include "engine/core/Transform.h"

namespace engine {

PoseStamp PoseStamp::Of(const Transform& transform, const Transform* stop) {
  PoseStamp s;
  s.versions = 0;
  for (const Transform* t = &transform; t; t = t->parent()) {
    if (t == stop) {
      s.reachedStop = true;
      break;
    }
    s.versions += t->version();
    s.chain = s.chain * 1099511628211ull + reinterpret_cast<std::uintptr_t>(t);
  }
  return s;
}

}  // namespace engine
