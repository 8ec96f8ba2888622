#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

enum class Space { Self, World };

// Position, rotation and scale of a game object relative to its parent. World values are derived on
// each read by walking up the parents, so a parent's move is seen at once by its children.
class Transform {
 public:
  explicit Transform(GameObject& owner) : gameObject_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *gameObject_; }

  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(const Vector3& p);
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(const Quaternion& q);
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(const Vector3& s);
  Vector3 localEulerAngles() const { return EulerFromQuat(localRotation_); }
  void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(QuatFromEuler(degrees)); }

  Vector3 position() const;
  void SetPosition(const Vector3& p);
  Quaternion rotation() const;
  void SetRotation(const Quaternion& q);
  Vector3 eulerAngles() const { return EulerFromQuat(rotation()); }
  void SetEulerAngles(const Vector3& degrees) { SetRotation(QuatFromEuler(degrees)); }
  Vector3 lossyScale() const;

  Vector3 forward() const { return rotation() * Vec3::forward; }
  Vector3 right() const { return rotation() * Vec3::right; }
  Vector3 up() const { return rotation() * Vec3::up; }
  void SetForward(const Vector3& f) { SetRotation(QuatLookRotation(f, Vec3::up)); }

  Matrix4 localToWorldMatrix() const;
  Matrix4 worldToLocalMatrix() const;

  // Points take position, rotation and scale; directions only rotation; vectors rotation and scale.
  Vector3 TransformPoint(const Vector3& p) const;
  Vector3 InverseTransformPoint(const Vector3& p) const;
  Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
  Vector3 InverseTransformDirection(const Vector3& d) const { return glm::inverse(rotation()) * d; }
  Vector3 TransformVector(const Vector3& v) const;
  Vector3 InverseTransformVector(const Vector3& v) const;

  void LookAt(const Vector3& worldPoint, const Vector3& worldUp = Vec3::up);
  void LookAt(const Transform& target, const Vector3& worldUp = Vec3::up) { LookAt(target.position(), worldUp); }
  void Translate(const Vector3& delta, Space relativeTo = Space::Self);
  void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
  void RotateAround(const Vector3& point, const Vector3& axis, float degrees);

  Transform* parent() const { return parent_; }
  // Keeps the world pose by default, as authoring tools do when re-parenting.
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  Transform& root();
  size_t childCount() const { return children_.size(); }
  Transform* GetChild(size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
  const std::vector<Transform*>& children() const { return children_; }
  // A direct child by name, or a path of names separated by '/'.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& other) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(parent_ ? parent_->children_.size() : 0)); }

  // Bumped on every change of this transform's own pose; systems that mirror poses compare it.
  std::uint64_t version() const { return version_; }
  // Bumped on every pose change of any transform: a system that mirrors poses skips its scan while
  // it has not moved since the system last caught up.
  static std::uint64_t poseChanges() { return poseChanges_; }

 private:
  friend class World;
  void Detach();
  void Changed() {
    ++version_;
    ++poseChanges_;
  }

  static inline std::uint64_t poseChanges_ = 0;

  GameObject* gameObject_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 localPosition_{0, 0, 0};
  Quaternion localRotation_ = glm::identity<Quaternion>();
  Vector3 localScale_{1, 1, 1};
  std::uint64_t version_ = 0;
};

}  // namespace engine
