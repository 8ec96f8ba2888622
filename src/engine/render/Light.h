#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// The scene's directional light: it shines along its object's forward. When several are live the
// first one enabled lights the scene.
class Light : public Component {
 public:
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  float intensity() const { return intensity_; }
  void SetIntensity(float v) { intensity_ = v; }
  Vector3 direction() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  Color color_ = Color::White();
  float intensity_ = 1.0f;
};

}  // namespace engine
