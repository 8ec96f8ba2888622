#pragma once

namespace engine::CollisionGroups {

// Broadphase groups and masks. Bullet pairs two objects when each one's group is in the other's mask.
// Static and kinematic solids never meet each other; triggers meet everything that moves, and a
// trigger carried by a rigidbody also meets static colliders.
inline constexpr int kDynamic = 1;
inline constexpr int kStatic = 2;
inline constexpr int kKinematic = 4;
inline constexpr int kStaticTrigger = 16;
inline constexpr int kBodyTrigger = 32;
inline constexpr int kAll = kDynamic | kStatic | kKinematic | kStaticTrigger | kBodyTrigger;

inline constexpr int kDynamicMask = kAll;
inline constexpr int kStaticMask = kDynamic | kBodyTrigger;
inline constexpr int kKinematicMask = kDynamic | kStaticTrigger | kBodyTrigger;
inline constexpr int kStaticTriggerMask = kDynamic | kKinematic | kBodyTrigger;
inline constexpr int kBodyTriggerMask = kAll;

}  // namespace engine::CollisionGroups
