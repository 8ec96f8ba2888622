#pragma once

#include <memory>

namespace engine {

// Base of everything the world owns (game objects and components). Its life token expires when the
// object is destroyed, so events and timers can drop handlers instead of calling into freed memory.
class Object {
 public:
  using LifeToken = std::weak_ptr<const void>;

  Object() : life_(std::make_shared<char>(0)) {}
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  LifeToken lifeToken() const { return life_; }
  // False once destroyed (the memory may still be held until the end of the frame).
  bool alive() const { return life_ != nullptr; }

 protected:
  void EndLife() { life_.reset(); }

 private:
  std::shared_ptr<const void> life_;
};

}  // namespace engine
