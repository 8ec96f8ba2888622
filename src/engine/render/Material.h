#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

// How a material meets what is already drawn: opaque writes depth; transparent and additive blend
// over it, drawn back to front after every opaque object.
enum class BlendMode { Opaque, Transparent, Additive };

// Surface of a renderer. Lit materials take the scene's directional light and ambient; unlit ones
// show their colour as it is. The main texture is sampled at uv * scale + offset and tinted by
// `color` (alpha included).
class Material {
 public:
  static std::shared_ptr<Material> Lit(Color color = Color::White(),
                                       std::shared_ptr<Texture> texture = nullptr);
  static std::shared_ptr<Material> Unlit(Color color = Color::White(),
                                         std::shared_ptr<Texture> texture = nullptr);
  static std::shared_ptr<Material> Transparent(Color color = Color::White(),
                                               std::shared_ptr<Texture> texture = nullptr, bool lit = false);
  static std::shared_ptr<Material> Additive(Color color = Color::White(),
                                            std::shared_ptr<Texture> texture = nullptr);
  std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  const std::shared_ptr<Texture>& mainTexture() const { return mainTexture_; }
  void SetMainTexture(std::shared_ptr<Texture> t) { mainTexture_ = std::move(t); }
  Vector2 mainTextureOffset() const { return offset_; }
  void SetMainTextureOffset(Vector2 offset) { offset_ = offset; }
  Vector2 mainTextureScale() const { return scale_; }
  void SetMainTextureScale(Vector2 scale) { scale_ = scale; }
  // By property name as authored materials name them; only "_MainTex" exists here.
  Vector2 GetTextureOffset(std::string_view property) const;
  void SetTextureOffset(std::string_view property, Vector2 offset);

  bool lit() const { return lit_; }
  void SetLit(bool lit) { lit_ = lit; }
  BlendMode blendMode() const { return blend_; }
  void SetBlendMode(BlendMode mode) { blend_ = mode; }
  bool transparent() const { return blend_ != BlendMode::Opaque; }
  // Both sides drawn (nets, flags, quads seen from behind).
  bool doubleSided() const { return doubleSided_; }
  void SetDoubleSided(bool v) { doubleSided_ = v; }
  // Strength of the light's highlight, 0 = matte.
  float specular() const { return specular_; }
  void SetSpecular(float v) { specular_ = v; }

 private:
  std::string name_;
  Color color_ = Color::White();
  std::shared_ptr<Texture> mainTexture_;
  Vector2 offset_{0, 0};
  Vector2 scale_{1, 1};
  bool lit_ = true;
  BlendMode blend_ = BlendMode::Opaque;
  bool doubleSided_ = false;
  float specular_ = 0;
};

}  // namespace engine
