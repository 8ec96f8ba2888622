/*
 * Makes the short effects of the play scene out of two building blocks: Burst throws particles
 * once, and Swell grows a glowing mesh while fading it. TargetHit and TntBlast combine them under
 * a root object that they return and that is destroyed after a fixed delay. BuildGoalFx instead
 * makes a lasting interface object, hidden at first, which a GoalMoment on its canvas holds for
 * reuse.
 */
#include "scenes/PlayEffects.h"

#include "core/Sentences.h"
#include "engine/anim/Tween.h"
#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureGenerator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/TweenAnimation.h"
#include "play/GoalMoment.h"
#include "scenes/OrientationAnchor.h"
#include "scenes/UiKit.h"

namespace freekick::gameplay {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

constexpr Color kGold{1.0f, 0.82f, 0.2f, 1};
// Shared by the banner's caption and its shadow, so that both show the same words.
constexpr int kGoalPhrase = 117;

// One burst of billboards that lives for `life` seconds, thrown outward from a sphere.
engine::ParticleSystem& Burst(engine::World& world, GameObject& parent, const char* name, const char* texture,
                              int count, float speed, float life, float startSize, float endSize, Color start,
                              Color end, float gravity = 0.0f) {
  GameObject& fx = world.CreateGameObject(name, &parent.transform());
  auto& particles = fx.AddComponent<engine::ParticleSystem>();
  engine::ParticleSystem::Settings& s = particles.settings;
  s.duration = life;
  s.looping = false;
  // With an emission rate of 0 the burst is the only source, so all `count` particles start
  // together and are gone after `life` seconds.
  s.burst = count;
  s.emissionRate = 0;
  s.startSpeed = speed;
  s.startLifetime = life;
  s.startSize = startSize;
  s.endSize = endSize;
  s.startColor = start;
  s.endColor = end;
  s.gravityModifier = gravity;
  s.shape = engine::ParticleSystem::Shape::Sphere;
  particles.SetMaterial(engine::Material::Additive(Color::White(), engine::Texture::Load(texture)));
  return particles;
}

// A glowing shape that swells to `scale` while it fades out over `seconds`.
void Swell(engine::World& world, GameObject& parent, const char* name, std::shared_ptr<engine::Mesh> mesh,
           std::shared_ptr<engine::Texture> texture, Color color, float scale, float seconds) {
  GameObject& glow = world.CreateGameObject(name, &parent.transform());
  auto material = engine::Material::Additive(color, std::move(texture));
  glow.AddComponent<engine::MeshRenderer>(std::move(mesh), material);
  // The scale multiplies the mesh's own size: the target's disc of radius 0.5 grows from 0.15 to 3
  // when `scale` is 6.
  glow.transform().SetLocalScale(Vector3(0.3f));
  engine::Tween::Scale(glow.transform(), Vector3(scale), seconds).SetEase(engine::Ease::OutCubic);
  // Only alpha falls, so the hue holds while the glow fades. The callback shares ownership of the
  // material, which keeps it valid for as long as the tween may call it, and the link ties the
  // tween to the glow object.
  engine::Tween::Color(glow, color, {color.r, color.g, color.b, 0}, seconds, [material](Color c) {
    material->SetColor(c);
  }).SetLink(glow);
}

}  // namespace

GameObject& TargetHit(engine::World& world) {
  GameObject& fx = world.CreateGameObject("TargetHit");
  Burst(world, fx, "TargetHitSparks", "Textures/Effects/spark", 60, 5.0f, 0.8f, 0.4f, 0.06f, kGold,
        {1, 1, 0.7f, 0}, 0.4f);
  // The glows face the ball, which comes from -z.
  GameObject& face = world.CreateGameObject("TargetHitFace", &fx.transform());
  face.transform().SetLocalEulerAngles({90, 0, 0});
  Swell(world, face, "TargetHitFlash", engine::MeshBuilder::Disc(0.5f), engine::TextureGenerator::SoftDot(),
        {1, 0.95f, 0.7f, 1}, 6.0f, 0.3f);
  Swell(world, face, "TargetHitRing", engine::MeshBuilder::Ring(0.42f, 0.5f), engine::Texture::White(),
        {1, 0.8f, 0.25f, 1}, 9.0f, 0.5f);
  // The delay has to outlast the longest part, here the sparks at 0.8 s, or the effect would be
  // cut off.
  engine::Destroy(&fx, 1.5f);
  return fx;
}

GameObject& TntBlast(engine::World& world) {
  GameObject& fx = world.CreateGameObject("TntBlast");
  // A sphere looks the same from every side, so this flash needs no turned parent like the
  // target's.
  Swell(world, fx, "TntFlash", engine::MeshBuilder::Sphere(0.5f, 16, 10), engine::TextureGenerator::SoftDot(),
        {1, 0.85f, 0.5f, 1}, 6.0f, 0.3f);
  Burst(world, fx, "TntFire", "Textures/Effects/flame", 60, 6.0f, 0.7f, 0.7f, 2.0f, {1, 0.75f, 0.3f, 1},
        {1, 0.3f, 0.05f, 0});
  Burst(world, fx, "TntSparks", "Textures/Effects/spark", 50, 11.0f, 0.9f, 0.18f, 0.05f, {1, 0.95f, 0.6f, 1},
        {1, 0.5f, 0.1f, 0}, 1.0f);
  // Negative gravity lets the smoke drift upward. At 1.8 s it is the longest part and sets the
  // lower limit for the delay below.
  Burst(world, fx, "TntSmoke", "Textures/Effects/smoke", 24, 1.6f, 1.8f, 1.0f, 3.2f,
        {0.5f, 0.45f, 0.4f, 0.6f}, {0.2f, 0.2f, 0.2f, 0}, -0.1f);
  engine::Destroy(&fx, 2.5f);
  return fx;
}

GameObject& BuildGoalFx(engine::World& world) {
  // Under the HUD's canvas: a result screen that follows the last goal covers it.
  GameObject& canvas = ui::Canvas(world, "GoalFxCanvas", 8);
  GameObject& fx = ui::Stretch(canvas, "GoalFx");

  GameObject& flash = ui::Stretch(fx, "GoalFxFlash");
  // The flash covers the whole screen, so it must let touches through to what lies beneath.
  ui::Panel(flash, Color::White()).SetRaycastTarget(false);
  flash.AddComponent<engine::CanvasGroup>().SetBlocksRaycasts(false);
  auto& fade = flash.AddComponent<TweenAnimation>();
  fade.animationType = TweenAnimation::AnimationType::Fade;
  // The fade uses one number, passed as a vector with equal components: from 0.6 down to 0, so the
  // flash never hides the scene completely.
  fade.startValue = Vector3(0.6f);
  fade.endValue = Vector3(0.0f);
  fade.duration = 0.45f;

  GameObject& banner = ui::Element(fx, "GoalFxBanner", {0.5f, 0.78f}, {1500, 280});
  ui::Panel(banner, {0.05f, 0.1f, 0.08f, 0.8f}).SetRaycastTarget(false);
  // A short landscape screen has the HUD, the distance and the score pop-up in the upper part: the
  // banner goes over the goal there.
  auto& anchor = banner.AddComponent<OrientationAnchor>();
  // Repeats the anchor given to the banner's element above; change the two together.
  anchor.portrait = {0.5f, 0.78f};
  anchor.landscape = {0.5f, 0.42f};
  // The shadow is made before the caption so that it lies beneath it, shifted 10 right and 10
  // down.
  GameObject& shadow = ui::Element(banner, "GoalFxShadow", {0.5f, 0.5f}, {1400, 280}, {10, -10});
  ui::Label(shadow, "GOAL!", 210, engine::TextAnchor::MiddleCenter, {0, 0, 0, 0.7f});
  shadow.AddComponent<Sentences>().idPhrase = kGoalPhrase;
  GameObject& caption = ui::Element(banner, "GoalFxText", {0.5f, 0.5f}, {1400, 280});
  ui::Label(caption, "GOAL!", 210, engine::TextAnchor::MiddleCenter, kGold);
  caption.AddComponent<Sentences>().idPhrase = kGoalPhrase;
  auto& pop = banner.AddComponent<TweenAnimation>();
  pop.startValue = {0.2f, 0.2f, 1};
  pop.endValue = {1, 1, 1};
  pop.duration = 0.35f;
  // OutBack runs a little past full size before settling at 1, which gives the banner its pop.
  pop.ease = engine::Ease::OutBack;

  fx.SetActive(false);
  // GoalMoment sits on the canvas, which stays active, because a component on the hidden `fx`
  // could not be relied on to run and show it.
  canvas.AddComponent<GoalMoment>().goalFx = &fx;
  return fx;
}

}  // namespace freekick::gameplay
