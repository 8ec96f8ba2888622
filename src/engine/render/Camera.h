#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Ray.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/RenderFrame.h"

namespace engine {

struct CameraView;

// Looks along its object's forward (+z) with y up and x to the right. Screen points are pixels with
// the origin at the bottom left; their z is the depth in world units in front of the camera.
class Camera : public Component {
 public:
  // Vertical, in degrees.
  float fieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float degrees) { fieldOfView_ = Mathf::Clamp(degrees, 1e-3f, 179.0f); }
  float nearClipPlane() const { return near_; }
  void SetNearClipPlane(float v) { near_ = v; }
  float farClipPlane() const { return far_; }
  void SetFarClipPlane(float v) { far_ = v; }
  bool orthographic() const { return orthographic_; }
  void SetOrthographic(bool v) { orthographic_ = v; }
  // Half the view's height in world units, when orthographic.
  float orthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float v) { orthographicSize_ = v; }

  CameraClearFlags clearFlags() const { return clearFlags_; }
  void SetClearFlags(CameraClearFlags f) { clearFlags_ = f; }
  Color backgroundColor() const { return background_; }
  void SetBackgroundColor(Color c) { background_ = c; }
  // Cameras draw in rising depth order; a later one draws over an earlier one.
  float depth() const { return depth_; }
  void SetDepth(float d) { depth_ = d; }
  // Layers drawn, one bit per layer.
  int cullingMask() const { return cullingMask_; }
  void SetCullingMask(int mask) { cullingMask_ = mask; }
  // Part of the screen drawn into, in fractions of its size.
  Rect rect() const { return rect_; }
  void SetRect(Rect r) { rect_ = r; }

  // Against the current screen size.
  Rect pixelRect() const;
  float aspect() const;
  Matrix4 worldToCameraMatrix() const;
  Matrix4 projectionMatrix() const;

  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  // From the near plane through the screen point.
  Ray ScreenPointToRay(const Vector3& screen) const;

  // The first live camera tagged "MainCamera", else the first live camera; nullptr when none.
  static Camera* main();

  // The view for a drawing surface of the given size (the renderer draws into the window's).
  CameraView ViewFor(int surfaceWidth, int surfaceHeight) const;
  Rect PixelRectFor(int surfaceWidth, int surfaceHeight) const;
  Matrix4 ProjectionFor(float aspect) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  // Screen point to a point in camera space at the screen point's depth.
  Vector3 ScreenToCameraPoint(const Vector3& screen) const;

  float fieldOfView_ = 60.0f;
  float near_ = 0.3f;
  float far_ = 1000.0f;
  bool orthographic_ = false;
  float orthographicSize_ = 5.0f;
  CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
  Color background_{0.19f, 0.30f, 0.47f, 1.0f};
  float depth_ = 0;
  int cullingMask_ = ~0;
  Rect rect_{0, 0, 1, 1};
};

}  // namespace engine
