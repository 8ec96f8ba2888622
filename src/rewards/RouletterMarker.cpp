#include "rewards/RouletterMarker.h"

#include <charconv>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace freekick {

void RouletterMarker::OnTriggerEnter(engine::Collider& other) {
  Read(other);
}

void RouletterMarker::OnTriggerStay(engine::Collider& other) {
  Read(other);
}

// A collider whose parent is not named with a number is not a sector and leaves the reading alone.
void RouletterMarker::Read(const engine::Collider& other) {
  const engine::Transform* parent = other.transform().parent();
  if (!parent) return;
  const std::string& name = parent->gameObject().name();
  int sector = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), sector);
  if (error == std::errc() && end == name.data() + name.size()) currentSector = sector;
}

}  // namespace freekick
