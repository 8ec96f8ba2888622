/*
 * Builds the particle clouds that hang under a ball and hands them to its FxParticleSetter. The
 * clouds share one recipe in Effect and differ only in colours, speed and size.
 */
#include "scenes/BallEffects.h"

#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextureGenerator.h"
#include "shop/FxParticleSetter.h"

namespace freekick {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Material;

GameObject& Effect(engine::World& world, GameObject& ball, const char* name, Color from, Color to,
                   float speed, float size) {
  GameObject& fx = world.CreateGameObject(name, &ball.transform());
  auto& ps = fx.AddComponent<engine::ParticleSystem>();
  // Additive blending makes overlapping dots brighten each other, so the dense centre of the cloud
  // glows.
  ps.SetMaterial(Material::Additive(Color::White(), engine::TextureGenerator::SoftDot()));
  ps.settings.startColor = from;
  ps.settings.endColor = to;
  ps.settings.startSpeed = speed;
  ps.settings.startSize = size;
  // Particles shrink to 30% of their first size, so fire goes from 0.12 to 0.036.
  ps.settings.endSize = size * 0.3f;
  ps.settings.startLifetime = 0.8f;
  // At 60 a second and 0.8 s of life, about 48 particles are alive at once.
  ps.settings.emissionRate = 60;
  ps.settings.shape = engine::ParticleSystem::Shape::Sphere;
  ps.settings.shapeRadius = 0.13f;
  return fx;
}

}  // namespace

FxParticleSetter& BuildBallEffects(engine::World& world, GameObject& ball) {
  auto& fx = ball.AddComponent<FxParticleSetter>();
  // The position in this list is the effect's number, so the empty FxNone must stay first to keep
  // the others in place.
  fx.fxs = {&world.CreateGameObject("FxNone", &ball.transform()),
            &Effect(world, ball, "FxFire", {1, 0.7f, 0.2f, 1}, {1, 0.1f, 0, 0}, 0.5f, 0.12f),
            &Effect(world, ball, "FxGhost", {0.85f, 0.9f, 1, 0.5f}, {0.6f, 0.7f, 1, 0}, 0.2f, 0.2f),
            &Effect(world, ball, "FxIce", {0.6f, 0.9f, 1, 1}, {0.3f, 0.6f, 1, 0}, 0.3f, 0.08f),
            &Effect(world, ball, "FxLight", {1, 1, 0.7f, 1}, {1, 0.9f, 0.3f, 0}, 0.6f, 0.1f),
            &Effect(world, ball, "FxGamma", {0.4f, 1, 0.4f, 1}, {0.1f, 0.9f, 0.2f, 0}, 0.4f, 0.1f)};
  return fx;
}

}  // namespace freekick
