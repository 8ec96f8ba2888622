#include "engine/sdk/RealTimeScheduler.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/sdk/SdkSystem.h"

namespace engine::sdk {
namespace {
double g_now = 0;
std::uint64_t g_seq = 0;
}  // namespace

// Never destroyed: the SDKs held in statics cancel their tasks from their destructors at exit, which
// may run after a static list made on first use would already be gone.
std::vector<RealTimeScheduler::Task>& RealTimeScheduler::Tasks() {
  static auto* tasks = new std::vector<Task>();
  return *tasks;
}

void RealTimeScheduler::Attach() {
  if (World* world = World::Current()) world->System<SdkSystem>();
}

void RealTimeScheduler::After(const void* owner, double seconds, std::function<void()> task) {
  Attach();
  Tasks().push_back({++g_seq, owner, g_now + std::max(0.0, seconds), std::move(task)});
}

void RealTimeScheduler::Cancel(const void* owner) {
  auto& tasks = Tasks();
  tasks.erase(std::remove_if(tasks.begin(), tasks.end(), [owner](const Task& t) { return t.owner == owner; }),
              tasks.end());
}

void RealTimeScheduler::Advance(double seconds) {
  g_now += std::max(0.0, seconds);
  const std::uint64_t lastSeq = g_seq;
  for (;;) {
    auto& tasks = Tasks();
    auto next = tasks.end();
    for (auto it = tasks.begin(); it != tasks.end(); ++it) {
      if (it->due > g_now || it->seq > lastSeq) continue;
      if (next == tasks.end() || it->due < next->due || (it->due == next->due && it->seq < next->seq))
        next = it;
    }
    if (next == tasks.end()) return;
    std::function<void()> run = std::move(next->run);
    tasks.erase(next);
    run();
  }
}

double RealTimeScheduler::now() {
  return g_now;
}
size_t RealTimeScheduler::pending() {
  return Tasks().size();
}

}  // namespace engine::sdk
