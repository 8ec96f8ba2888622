#include "physics/RunAfter.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace freekick {

std::unordered_map<const engine::Object*, std::vector<RunAfter*>> RunAfter::_hash;

RunAfter::RunAfter() {
  // Registered before the object wakes: a task scheduled inside a scene builder must still fire.
  RegisterOperation("Run", &RunAfter::Run);
}

RunAfter* RunAfter::runAfter(const engine::Object* owner, std::function<void()> action, float delaySeconds) {
  engine::World* world = engine::World::Current();
  if (!world) {
    engine::Log::Warning("RunAfter: no world to run in");
    return nullptr;
  }
  auto& task = world->CreateGameObject("RunAfter").AddComponent<RunAfter>();
  _hash[owner].push_back(&task);
  task._owner = owner;
  if (owner) task._ownerLife = owner->lifeToken();
  task._task = std::move(action);
  task.Invoke("Run", delaySeconds);
  return &task;
}

void RunAfter::removeTasks(const engine::Object* owner) {
  auto it = _hash.find(owner);
  if (it == _hash.end()) return;
  std::vector<RunAfter*> tasks;
  tasks.swap(it->second);
  _hash.erase(it);
  for (RunAfter* task : tasks) {
    task->CancelInvoke();
    task->_owner = nullptr;
    engine::Destroy(&task->gameObject());
  }
}

size_t RunAfter::pendingTasks(const engine::Object* owner) {
  auto it = _hash.find(owner);
  return it == _hash.end() ? 0 : it->second.size();
}

void RunAfter::Run() {
  // The action may cancel its own owner's tasks (a new turn cancels pending resets), this one
  // included, so it runs from a copy and the bookkeeping happens afterwards.
  auto action = std::move(_task);
  const bool ownerGone = _owner && _ownerLife.expired();
  if (action && !ownerGone) action();
  Forget();
  engine::Destroy(&gameObject());
}

void RunAfter::OnDestroy() {
  Forget();
}

void RunAfter::Forget() {
  if (!_owner) return;
  auto it = _hash.find(_owner);
  _owner = nullptr;
  if (it == _hash.end()) return;
  auto& tasks = it->second;
  tasks.erase(std::remove(tasks.begin(), tasks.end(), this), tasks.end());
  if (tasks.empty()) _hash.erase(it);
}

}  // namespace freekick
