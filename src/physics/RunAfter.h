#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"

namespace freekick {

// Runs an action once after a delay of game time, on behalf of an owner whose pending actions can
// all be cancelled together. Each pending action lives on a scene object of its own named
// "RunAfter", so a scene change takes pending actions with it.
class RunAfter : public engine::Behaviour {
 public:
  RunAfter();

  // The delay stretches under slow motion and stands still while the time scale is 0.
  static RunAfter* runAfter(const engine::Object* owner, std::function<void()> action, float delaySeconds);
  static void removeTasks(const engine::Object* owner);
  // How many actions of the owner are waiting.
  static size_t pendingTasks(const engine::Object* owner);

  void OnDestroy() override;

  const engine::Object* _owner = nullptr;
  // An action captures its owner; it is dropped, not run, once the owner is destroyed.
  engine::Object::LifeToken _ownerLife;
  std::function<void()> _task;

 private:
  void Run();
  void Forget();

  static std::unordered_map<const engine::Object*, std::vector<RunAfter*>> _hash;
};

}  // namespace freekick
