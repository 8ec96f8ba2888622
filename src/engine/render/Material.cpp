/*
 * Builds materials through one helper, so the factories differ only in lighting and blend mode,
 * and resolves texture offsets by property name.
 */
#include "engine/render/Material.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr std::string_view kMainTex = "_MainTex";

// What is not set here keeps the class defaults: no name, texture scale 1, single-sided, no
// highlight.
std::shared_ptr<Material> Make(Color color, std::shared_ptr<Texture> texture, bool lit, BlendMode blend) {
  auto m = std::make_shared<Material>();
  m->SetColor(color);
  m->SetMainTexture(std::move(texture));
  m->SetLit(lit);
  m->SetBlendMode(blend);
  return m;
}

}  // namespace

std::shared_ptr<Material> Material::Lit(Color color, std::shared_ptr<Texture> texture) {
  return Make(color, std::move(texture), true, BlendMode::Opaque);
}

std::shared_ptr<Material> Material::Unlit(Color color, std::shared_ptr<Texture> texture) {
  return Make(color, std::move(texture), false, BlendMode::Opaque);
}

std::shared_ptr<Material> Material::Transparent(Color color, std::shared_ptr<Texture> texture, bool lit) {
  return Make(color, std::move(texture), lit, BlendMode::Transparent);
}

std::shared_ptr<Material> Material::Additive(Color color, std::shared_ptr<Texture> texture) {
  return Make(color, std::move(texture), false, BlendMode::Additive);
}

// An unknown property logs a warning and reads as a zero offset, so the result alone does not tell
// it from a main texture that has not been shifted.
Vector2 Material::GetTextureOffset(std::string_view property) const {
  if (property == kMainTex) return offset_;
  Log::Warningf("Material \"{}\" has no texture property \"{}\"", name_, property);
  return {0, 0};
}

void Material::SetTextureOffset(std::string_view property, Vector2 offset) {
  if (property == kMainTex) {
    offset_ = offset;
    return;
  }
  // Reached only for an unknown property; the stored offset stays as it was.
  Log::Warningf("Material \"{}\" has no texture property \"{}\"", name_, property);
}

}  // namespace engine
