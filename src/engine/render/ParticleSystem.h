#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace engine {

// Camera-facing sprites emitted from the object, each living startLifetime seconds of game time,
// moving at its start speed under a share of gravity, its size and colour running from the start
// to the end values over its life.
class ParticleSystem : public Renderer {
 public:
  ParticleSystem();

  enum class Shape { Sphere, Cone };

  struct Settings {
    float duration = 1.0f;  // seconds of one emission cycle
    bool looping = true;
    bool playOnAwake = true;
    float startLifetime = 1.0f;
    float startSpeed = 2.0f;
    float startSize = 0.2f;
    float endSize = 0.2f;
    Color startColor = Color::White();
    Color endColor{1, 1, 1, 0};
    float emissionRate = 20.0f;  // particles per second while playing
    int burst = 0;               // particles emitted at once at the start of each cycle
    float gravityModifier = 0.0f;
    Shape shape = Shape::Cone;
    float shapeAngle = 25.0f;  // cone half angle in degrees, around the object's up
    float shapeRadius = 0.0f;  // emission from a sphere (or the cone's base disc) of this radius
    int maxParticles = 500;
    bool worldSpace = true;  // particles stay where they were emitted when the object moves
  };
  Settings settings;

  void Play();
  // Emission stops; live particles finish their lives.
  void Stop();
  void Clear() { particles_.clear(); }
  void Emit(int count);
  bool isPlaying() const { return playing_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // Advances the particles; the frame does this with the game's frame time.
  void Simulate(float dt);

  struct Particle {
    Vector3 position;
    Vector3 velocity;
    float age;
  };
  const std::vector<Particle>& particles() const { return particles_; }

  void OnEnable() override;
  void Update() override;
  void Collect(DrawCollector& out) override;

 private:
  float Random01();
  Vector3 EmissionDirection(Vector3& offset);

  std::vector<Particle> particles_;
  std::vector<std::uint32_t> order_;
  bool playing_ = false;
  bool started_ = false;
  float cycleTime_ = 0;
  float emitDebt_ = 0;
  // Effects keep their own generator so that showing them never moves the game's random sequence.
  std::uint32_t rng_ = 0x9E3779B9u;
};

}  // namespace engine
