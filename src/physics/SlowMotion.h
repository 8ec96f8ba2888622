#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace freekick {

// Slows time while a chosen shot nears the goal, for a set number of real seconds.
class SlowMotion : public engine::Behaviour {
 public:
  static inline SlowMotion* share = nullptr;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void FixedUpdate() override;

  void reset();
  void pause();
  void unPause();
  // Launch handler: decides whether this shot gets slow motion.
  void eventShoot();

  bool _slowMotion = false;
  float _slowMotionRange = 0.0f;
  float _slowMotionTimeScale = 1.0f;
  engine::Transform* _cachedTrans = nullptr;
  float _slowMotionTime = 0.0f;
  float _slowMotionTimeCount = 0.0f;
  bool _slowMotionActive = false;
  int _count = 0;
  std::string _mode = "Sometimes";
  int _slowMotionAfterCount = 0;
  float _currentTimeScale = 1.0f;
  // The ball it watches; the shot controller's when left empty.
  engine::Transform* _ball = nullptr;
};

}  // namespace freekick
