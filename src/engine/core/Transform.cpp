/*
 * Derives world poses from local ones on demand and turns world-space writes back into local
 * values. Reads recurse up through the parents and cache nothing; the world setters first undo the
 * parent's part, then go through the local setters, which count the change. SetParent and Detach
 * keep both ends of a link, parent_ and the parent's children_, in step.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {
namespace {
// Per-axis division that maps a zero scale to zero instead of infinity.
Vector3 DivideOrZero(const Vector3& a, const Vector3& b) {
  auto div = [](float x, float y) { return y == 0.0f ? 0.0f : x / y; };
  return {div(a.x, b.x), div(a.y, b.y), div(a.z, b.z)};
}
}  // namespace

void Transform::SetLocalPosition(const Vector3& p) {
  localPosition_ = p;
  Changed();
}

void Transform::SetLocalRotation(const Quaternion& q) {
  // Renormalised so that rounding from repeated Rotate calls cannot build up; turning vectors by a
  // quaternion assumes unit length.
  localRotation_ = glm::normalize(q);
  Changed();
}

void Transform::SetLocalScale(const Vector3& s) {
  localScale_ = s;
  Changed();
}

Matrix4 Transform::localToWorldMatrix() const {
  // Applies right to left: scale, then rotation, then translation, the same order as
  // TransformPoint.
  Matrix4 local = glm::translate(Matrix4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                  glm::scale(Matrix4(1.0f), localScale_);
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Matrix4 Transform::worldToLocalMatrix() const {
  return glm::inverse(localToWorldMatrix());
}

Vector3 Transform::position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& p) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

Quaternion Transform::rotation() const {
  return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& q) {
  // World rotation is parent * local, so the local one is inverse(parent) * world.
  SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

Vector3 Transform::lossyScale() const {
  // Multiplies per axis and ignores rotation, so below a turned, unevenly scaled parent it only
  // approximates the true world scale.
  return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
  const Vector3 local = localPosition_ + localRotation_ * (localScale_ * p);
  return parent_ ? parent_->TransformPoint(local) : local;
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
  // The outermost parent is undone first, then this transform's steps in reverse. With position 1,
  // scale 2 and no rotation, 7 becomes (7 - 1) / 2 = 3.
  const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(p) : p;
  const Vector3 unrotated = glm::inverse(localRotation_) * (inParent - localPosition_);
  return DivideOrZero(unrotated, localScale_);
}

Vector3 Transform::TransformVector(const Vector3& v) const {
  const Vector3 local = localRotation_ * (localScale_ * v);
  return parent_ ? parent_->TransformVector(local) : local;
}

Vector3 Transform::InverseTransformVector(const Vector3& v) const {
  const Vector3 inParent = parent_ ? parent_->InverseTransformVector(v) : v;
  const Vector3 unrotated = glm::inverse(localRotation_) * inParent;
  return DivideOrZero(unrotated, localScale_);
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
  const Vector3 dir = worldPoint - position();
  // Within about 1e-6 units of the target there is no usable direction, so the rotation stays as
  // it is.
  if (glm::dot(dir, dir) < 1e-12f) return;
  SetRotation(QuatLookRotation(dir, worldUp));
}

void Transform::Translate(const Vector3& delta, Space relativeTo) {
  // A Self delta is turned by the world rotation but not scaled, so its length is in world units.
  SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
  const Quaternion q = QuatFromEuler(eulerDegrees);
  // Multiplying on the right turns about the object's own axes, on the left about the world's.
  if (relativeTo == Space::Self) {
    SetLocalRotation(localRotation_ * q);
  } else {
    SetRotation(q * rotation());
  }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
  const Quaternion q = QuatAngleAxis(degrees, axis);
  SetPosition(point + q * (position() - point));
  SetRotation(q * rotation());
}

void Transform::Detach() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_ || newParent == this) return;
  if (newParent && newParent->IsChildOf(*this)) return;  // would make a cycle
  // The world pose and the active state depend on the old parent, so they must be read before
  // Detach.
  const Vector3 worldPos = position();
  const Quaternion worldRot = rotation();
  const Vector3 worldScale = lossyScale();
  const bool wasActive = gameObject_->activeInHierarchy();
  Detach();
  parent_ = newParent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    // World scale 2 under a parent of scale 4 gives local scale 0.5.
    const Vector3 ps = parent_ ? parent_->lossyScale() : Vec3::one;
    SetLocalScale(DivideOrZero(worldScale, ps));
  }
  Changed();
  gameObject_->OnHierarchyChanged(wasActive);
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  // Each pass consumes one name: "a/b" finds child a, then b below it. Among equal names the first
  // sibling wins, inactive ones included, and an empty path returns this transform.
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const Transform* next = nullptr;
    for (const Transform* c : current->children_) {
      if (c->gameObject().name() == name) {
        next = c;
        break;
      }
    }
    if (!next) return nullptr;
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &other) return true;
  }
  return false;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  const auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  // Clamped after the removal, when size() is the last slot: among 3 siblings, the 3 passed by
  // SetAsLastSibling becomes 2.
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
}

}  // namespace engine
