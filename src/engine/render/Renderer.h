#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine {

class DrawCollector;
class Material;

// Anything that draws. A renderer takes part in the frame while it is enabled and its object is
// active; switching it off hides it and leaves the rest of the object as it is. Subclasses that
// override OnEnable or OnDisable call these first.
class Renderer : public Component {
 public:
  const std::shared_ptr<Material>& material() const { return material_; }
  void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

  void OnEnable() override;
  void OnDisable() override;

  // Adds this renderer's draws for the camera the collector stands for.
  virtual void Collect(DrawCollector& out) = 0;

 private:
  std::shared_ptr<Material> material_;
};

}  // namespace engine
