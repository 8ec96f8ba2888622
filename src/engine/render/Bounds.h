#pragma once

#include "engine/core/Math.h"

namespace engine {

// An axis-aligned box by centre and half size.
struct Bounds {
  Vector3 center{0, 0, 0};
  Vector3 extents{0, 0, 0};

  static Bounds FromMinMax(const Vector3& min, const Vector3& max) {
    return {(min + max) * 0.5f, (max - min) * 0.5f};
  }
  // The smallest box holding the `position` of every item; no items give the zero box.
  template <class Items>
  static Bounds Around(const Items& items) {
    if (items.empty()) return {};
    Vector3 lo = items.front().position, hi = lo;
    for (const auto& item : items) {
      lo = glm::min(lo, item.position);
      hi = glm::max(hi, item.position);
    }
    return FromMinMax(lo, hi);
  }
  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  Vector3 size() const { return extents * 2.0f; }
  void Encapsulate(const Vector3& p) { *this = FromMinMax(glm::min(min(), p), glm::max(max(), p)); }
  bool Contains(const Vector3& p) const {
    const Vector3 d = glm::abs(p - center);
    return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
  }
  // The box around this box carried through `m`.
  Bounds Transformed(const Matrix4& m) const {
    const Vector3 c = Vector3(m * Vector4(center, 1.0f));
    const glm::mat3 a = glm::mat3(m);
    const Vector3 e = glm::abs(a[0]) * extents.x + glm::abs(a[1]) * extents.y + glm::abs(a[2]) * extents.z;
    return {c, e};
  }
};

}  // namespace engine
