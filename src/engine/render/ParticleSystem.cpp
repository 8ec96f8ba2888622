/*
 * Steps a pool of particles and turns the survivors into camera-facing quads. Simulate ages and
 * moves the live ones, drops the expired, then lets the cycle clock and the emission rate add new
 * ones through Emit. Play resets that clock and fires the first burst, while Stop leaves existing
 * particles moving. Collect writes four vertices and six indices per particle into the frame's
 * shared buffers and submits them as one draw.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ColorLerp.h"
#include "engine/render/DrawCollector.h"
#include "engine/render/Material.h"
#include "engine/render/TextureGenerator.h"

namespace engine {
namespace {
constexpr float kGravity = -9.81f;
}

ParticleSystem::ParticleSystem() {
  SetMaterial(Material::Transparent(Color::White(), TextureGenerator::SoftDot()));
}

// started_ limits playOnAwake to the first enable, so hiding and showing the object does not
// restart the effect.
void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (settings.playOnAwake && !started_) Play();
  started_ = true;
}

void ParticleSystem::Play() {
  playing_ = true;
  cycleTime_ = 0;
  emitDebt_ = 0;
  if (settings.burst > 0) Emit(settings.burst);
}

void ParticleSystem::Stop() {
  playing_ = false;
}

// Xorshift: a zero state would stay zero, so the seed must not be zero. Dropping the low 8 bits
// leaves 24, which a float holds exactly, so the result stays below 1.
float ParticleSystem::Random01() {
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  return static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 24);
}

Vector3 ParticleSystem::EmissionDirection(Vector3& offset) {
  if (settings.shape == Shape::Sphere) {
    // Uniform height and angle spread directions evenly over the sphere; the cube root fills the
    // volume evenly instead of crowding the centre.
    const float z = Random01() * 2 - 1, phi = Random01() * 2 * Mathf::PI;
    const float r = std::sqrt(std::max(0.0f, 1 - z * z));
    const Vector3 d{r * std::cos(phi), z, r * std::sin(phi)};
    offset = d * (settings.shapeRadius * std::cbrt(Random01()));
    return d;
  }
  const float cosMax = std::cos(settings.shapeAngle * Mathf::Deg2Rad);
  // A cosine drawn evenly between cosMax and 1 spreads directions evenly over the cone's cap.
  // Offset and direction share phi, so particles lean outward from the disc.
  const float cosT = 1 - Random01() * (1 - cosMax), phi = Random01() * 2 * Mathf::PI;
  const float sinT = std::sqrt(std::max(0.0f, 1 - cosT * cosT));
  const float rr = settings.shapeRadius * std::sqrt(Random01());
  offset = {rr * std::cos(phi), 0, rr * std::sin(phi)};
  return {sinT * std::cos(phi), cosT, sinT * std::sin(phi)};
}

void ParticleSystem::Emit(int count) {
  const Transform& t = transform();
  const Quaternion q = t.rotation();
  const Vector3 origin = t.position();
  // Particles beyond maxParticles are dropped, not queued for later.
  for (int i = 0; i < count && particleCount() < settings.maxParticles; ++i) {
    Vector3 offset{0, 0, 0};
    const Vector3 dir = EmissionDirection(offset);
    Particle p{offset, dir * settings.startSpeed, 0};
    if (settings.worldSpace) {
      p.position = origin + q * p.position;
      p.velocity = q * p.velocity;
    }
    particles_.push_back(p);
  }
}

void ParticleSystem::Update() {
  Simulate(Time::deltaTime());
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0) return;
  const float gravity = kGravity * settings.gravityModifier;
  for (Particle& p : particles_) {
    p.age += dt;
    // Velocity changes before position, so this step's gravity already counts in the move.
    p.velocity.y += gravity * dt;
    p.position += p.velocity * dt;
  }
  const float life = settings.startLifetime;
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                  [life](const Particle& p) { return p.age >= life; }),
                   particles_.end());
  if (!playing_) return;
  cycleTime_ += dt;
  if (cycleTime_ >= settings.duration) {
    if (!settings.looping) {
      playing_ = false;
      return;
    }
    // Wrapping keeps the overshoot: 1.05 s into a 1 s cycle becomes 0.05. The lower bound keeps a
    // zero duration out of fmod.
    cycleTime_ = std::fmod(cycleTime_, std::max(settings.duration, 1e-3f));
    if (settings.burst > 0) Emit(settings.burst);
  }
  // Fractions carry over: 20 per second at 0.016 s adds 0.32 a step, so the fourth step reaches
  // 1.28, emits one and keeps 0.28.
  emitDebt_ += settings.emissionRate * dt;
  const int due = static_cast<int>(emitDebt_);
  emitDebt_ -= static_cast<float>(due);
  Emit(due);
}

void ParticleSystem::Collect(DrawCollector& out) {
  if (!material() || particles_.empty()) return;
  const CameraView& view = out.view();
  const Matrix4 toWorld = settings.worldSpace ? Matrix4(1.0f) : transform().localToWorldMatrix();
  // Blended sprites are laid far to near so nearer ones cover farther ones.
  order_.resize(particles_.size());
  std::iota(order_.begin(), order_.end(), 0u);
  if (material()->blendMode() == BlendMode::Transparent) {
    std::sort(order_.begin(), order_.end(), [&](std::uint32_t a, std::uint32_t b) {
      return view.DepthOf(particles_[a].position) > view.DepthOf(particles_[b].position);
    });
  }
  const size_t firstIndex = out.dynamicIndexMark();
  auto& verts = out.dynamicVertices();
  auto& idx = out.dynamicIndices();
  const Vector3 normal = -view.forward;
  Vector3 centre{0, 0, 0};
  for (std::uint32_t i : order_) {
    const Particle& p = particles_[i];
    const float t = Mathf::Clamp01(p.age / std::max(settings.startLifetime, 1e-6f));
    const float half = Mathf::LerpUnclamped(settings.startSize, settings.endSize, t) * 0.5f;
    const Color c = LerpColor(settings.startColor, settings.endColor, t);
    const Vector3 at = Vector3(toWorld * Vector4(p.position, 1.0f));
    centre += at;
    const Vector3 r = view.right * half, u = view.up * half;
    // Read before the pushes: indices count from the start of the shared vertex buffer, which may
    // already hold other draws.
    const auto base = static_cast<std::uint32_t>(verts.size());
    verts.push_back({at - r - u, normal, {0, 0}, c});
    verts.push_back({at + r - u, normal, {1, 0}, c});
    verts.push_back({at + r + u, normal, {1, 1}, c});
    verts.push_back({at - r + u, normal, {0, 1}, c});
    idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  out.AddDynamic(material(), firstIndex, centre / static_cast<float>(particles_.size()));
}

}  // namespace engine
