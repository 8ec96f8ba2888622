/*
 * Converts between world space, camera space and screen pixels, and builds the view that culling
 * and drawing work from. The screen functions measure against Screen's current size, while ViewFor
 * takes the size of the surface to be drawn. Both go through PixelRectFor and ProjectionFor, so
 * they agree when the sizes do. A camera is registered with the world's RenderSystem only while
 * enabled, and main searches that list.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/render/DrawCollector.h"
#include "engine/render/RenderSystem.h"

namespace engine {

Rect Camera::PixelRectFor(int w, int h) const {
  const auto fw = static_cast<float>(w), fh = static_cast<float>(h);
  return {rect_.x * fw, rect_.y * fh, rect_.width * fw, rect_.height * fh};
}

Rect Camera::pixelRect() const {
  return PixelRectFor(Screen::width(), Screen::height());
}

float Camera::aspect() const {
  const Rect r = pixelRect();
  // A rect without height, as before the window has a size, gives 1 instead of a division by zero.
  return r.height > 0 ? r.width / r.height : 1.0f;
}

Matrix4 Camera::worldToCameraMatrix() const {
  // Scale is left out: a camera's view does not stretch with its object.
  const Transform& t = transform();
  const Matrix4 cameraToWorld = glm::translate(Matrix4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
  return glm::inverse(cameraToWorld);
}

Matrix4 Camera::ProjectionFor(float aspect) const {
  if (orthographic_) {
    const float h = orthographicSize_, w = h * aspect;
    // Left-handed, because the camera looks along +z, with clip depth from -1 to 1 as OpenGL
    // expects.
    return glm::orthoLH_NO(-w, w, -h, h, near_, far_);
  }
  return glm::perspectiveLH_NO(fieldOfView_ * Mathf::Deg2Rad, aspect, near_, far_);
}

Matrix4 Camera::projectionMatrix() const {
  return ProjectionFor(aspect());
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  const Rect r = pixelRect();
  const Vector4 viewPoint = worldToCameraMatrix() * Vector4(world, 1.0f);
  const Vector4 clip = projectionMatrix() * viewPoint;
  // Keeps a point level with the camera from dividing by zero. A point behind a perspective camera
  // has a negative w and lands mirrored on the screen, so callers should check that the returned z
  // is positive.
  const float w = std::fabs(clip.w) > 1e-12f ? clip.w : 1e-12f;
  return {r.x + (clip.x / w + 1) * 0.5f * r.width, r.y + (clip.y / w + 1) * 0.5f * r.height, viewPoint.z};
}

// Undoes the projection directly, without inverting a matrix. In perspective the half height grows
// with depth: at 60 degrees and z = 10 it is 10 * tan(30°), about 5.77, so the top edge of the
// view maps to y = 5.77. An orthographic view has the same half height at every depth.
Vector3 Camera::ScreenToCameraPoint(const Vector3& screen) const {
  const Rect r = pixelRect();
  const float nx = r.width > 0 ? (screen.x - r.x) / r.width * 2 - 1 : 0;
  const float ny = r.height > 0 ? (screen.y - r.y) / r.height * 2 - 1 : 0;
  const float halfH =
      orthographic_ ? orthographicSize_ : screen.z * std::tan(fieldOfView_ * Mathf::Deg2Rad * 0.5f);
  const float halfW = halfH * aspect();
  return {nx * halfW, ny * halfH, screen.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  const Transform& t = transform();
  return t.position() + t.rotation() * ScreenToCameraPoint(screen);
}

// The direction comes from two points under the same pixel, one unit of depth apart. This serves
// both projections: perspective rays spread out, and orthographic ones all run along the camera's
// forward.
Ray Camera::ScreenPointToRay(const Vector3& screen) const {
  const Vector3 nearPoint = ScreenToWorldPoint({screen.x, screen.y, near_});
  const Vector3 farPoint = ScreenToWorldPoint({screen.x, screen.y, near_ + 1.0f});
  return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

CameraView Camera::ViewFor(int surfaceWidth, int surfaceHeight) const {
  const Rect r = PixelRectFor(surfaceWidth, surfaceHeight);
  CameraView v;
  const Transform& t = transform();
  const Quaternion q = t.rotation();
  v.position = t.position();
  v.forward = q * Vec3::forward;
  v.right = q * Vec3::right;
  v.up = q * Vec3::up;
  v.view = worldToCameraMatrix();
  v.viewProjection = ProjectionFor(r.height > 0 ? r.width / r.height : 1.0f) * v.view;
  // Planes from the rows of the combined matrix; each keeps the inside on its positive side.
  const Matrix4 m = glm::transpose(v.viewProjection);
  const Vector4 planes[6] = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
  for (int i = 0; i < 6; ++i) {
    const float len = glm::length(Vector3(planes[i]));
    // Unit normals make a plane's value at a point a distance in world units.
    v.planes[static_cast<size_t>(i)] = len > 0 ? planes[i] / len : planes[i];
  }
  return v;
}

Camera* Camera::main() {
  World* world = World::Current();
  RenderSystem* rs = world ? world->FindSystem<RenderSystem>() : nullptr;
  if (!rs || rs->cameras().empty()) return nullptr;
  for (Camera* c : rs->cameras()) {
    if (c->gameObject().CompareTag("MainCamera")) return c;
  }
  return rs->cameras().front();
}

void Camera::OnEnable() {
  world().System<RenderSystem>().Add(*this);
}
void Camera::OnDisable() {
  world().System<RenderSystem>().Remove(*this);
}

}  // namespace engine
