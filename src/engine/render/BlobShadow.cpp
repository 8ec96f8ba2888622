/*
 * Draws a soft patch on the ground below its object, with a strength and width that follow the
 * object's height. Collect asks currentOpacity first and adds nothing when the patch would be
 * invisible. The quad and texture are shared by all shadows, while the changing alpha is written
 * into the material.
 */
#include "engine/render/BlobShadow.h"

#include "engine/core/Transform.h"
#include "engine/render/DrawCollector.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/TextureGenerator.h"

namespace engine {
namespace {

// Lifted a little off the ground so it does not fight the pitch for depth.
constexpr float kLift = 0.01f;

const std::shared_ptr<Mesh>& GroundQuad() {
  static const std::shared_ptr<Mesh> quad = MeshBuilder::Plane(1, 1, 1);
  return quad;
}

std::shared_ptr<Texture> ShadowTexture() {
  static const std::shared_ptr<Texture> t = TextureGenerator::RadialFalloff(64, 0.2f);
  return t;
}

}  // namespace

BlobShadow::BlobShadow() {
  SetMaterial(Material::Transparent(Color::Black(), ShadowTexture()));
}

float BlobShadow::currentOpacity() const {
  const float h = transform().position().y - groundHeight_;
  // Down to half a unit below the ground the shadow still shows at full strength. A fade height of
  // zero or less hides it, which also keeps the divisions by fadeHeight_ here and in Collect
  // valid.
  if (h < -0.5f || fadeHeight_ <= 0 || h > fadeHeight_) return 0;
  return opacity_ * (1.0f - Mathf::Clamp01(h / fadeHeight_));
}

void BlobShadow::Collect(DrawCollector& out) {
  const float alpha = currentOpacity();
  if (!material() || alpha <= 0) return;
  Color c = material()->color();
  c.a = alpha;
  material()->SetColor(c);
  const Vector3 p = transform().position();
  const float h = std::max(0.0f, p.y - groundHeight_);
  // Grows by up to 60 percent: with size 0.5 and fade height 4, a height of 2 gives 0.5 * 1.3 =
  // 0.65, at half the full opacity.
  const float d = size_ * (1.0f + 0.6f * h / fadeHeight_);
  const Matrix4 model =
      glm::scale(glm::translate(Matrix4(1.0f), {p.x, groundHeight_ + kLift, p.z}), {d, 1, d});
  out.AddMesh(GroundQuad(), material(), model);
}

}  // namespace engine
