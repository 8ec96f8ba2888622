#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "engine/core/TimerQueue.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class Fiber;

// Builds an object tree and returns its root.
using Prefab = std::function<GameObject&(World&)>;

// Owns every game object and runs the frame:
// input (by the app) -> fixed steps (FixedUpdate, fixed-step routines, systems' FixedStep) -> Start of
// new live components -> Update -> frame and timed routines -> delayed calls -> systems' Animate ->
// LateUpdate -> systems' Render and OnGUI -> end-of-frame routines -> deferred destruction -> pending
// scene load.
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The world the static accessors (Time, SceneManager, ...) read: the most recent one alive.
  static World* Current();

  Clock& clock() { return clock_; }
  const Clock& clock() const { return clock_; }
  RoutineScheduler& routines() { return routines_; }
  TimerQueue& timers() { return timers_; }

  GameObject& CreateGameObject(std::string name = "GameObject", Transform* parent = nullptr);
  GameObject& Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                          Transform* parent = nullptr);
  GameObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr);

  // Destruction is deferred to the end of the frame (or `delay` seconds of game time later).
  void Destroy(GameObject* object, float delay = 0.0f);
  void Destroy(Component* component, float delay = 0.0f);
  // Runs OnDisable/OnDestroy now; the memory is released at the end of the frame.
  void DestroyImmediate(GameObject* object);
  void DestroyImmediate(Component* component);
  void DontDestroyOnLoad(GameObject* object);

  // One frame of `realDelta` seconds of real time.
  void Step(double realDelta);

  // Active objects only; a path "a/b/c" walks from a root object.
  GameObject* Find(std::string_view nameOrPath) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  std::vector<GameObject*> rootObjects() const;
  size_t objectCount() const;

  // The first made, and all in the order they were made. Only the classes that are a T are looked
  // through (see ByClass).
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    Component* first = nullptr;
    ForEachClassOf<T>([&](const std::vector<Component*>& members) {
      for (Component* c : members) {
        if (first && c->sequence_ > first->sequence_) break;
        if (Findable(*c, includeInactive)) {
          first = c;
          break;
        }
      }
    });
    return first ? dynamic_cast<T*>(first) : nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<Component*> found;
    ForEachClassOf<T>([&](const std::vector<Component*>& members) {
      for (Component* c : members) {
        if (Findable(*c, includeInactive)) found.push_back(c);
      }
    });
    std::sort(found.begin(), found.end(),
              [](const Component* a, const Component* b) { return a->sequence_ < b->sequence_; });
    std::vector<T*> out;
    out.reserve(found.size());
    for (Component* c : found) out.push_back(dynamic_cast<T*>(c));
    return out;
  }

  // While a build scope is open, new components do not wake; when the outermost scope closes they
  // wake in creation order (Awake then OnEnable per component), so builders can wire a whole tree.
  class BuildScope {
   public:
    explicit BuildScope(World& world) : world_(world) { ++world_.buildDepth_; }
    ~BuildScope() { world_.EndBuild(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    World& world_;
  };
  bool building() const { return buildDepth_ > 0; }

  // Systems are created on first use and live as long as the world.
  template <class S>
  S& System() {
    auto it = systems_.find(typeid(S));
    if (it != systems_.end()) return static_cast<S&>(*it->second);
    auto owned = std::make_unique<S>(*this);
    S& ref = *owned;
    AddSystem(typeid(S), std::move(owned));
    return ref;
  }
  template <class S>
  S* FindSystem() const {
    auto it = systems_.find(typeid(S));
    return it == systems_.end() ? nullptr : static_cast<S*>(it->second.get());
  }

  // Scenes (see SceneManager for the registry).
  void RequestSceneLoad(std::string name);
  const std::string& sceneName() const { return sceneName_; }
  int sceneBuildIndex() const { return sceneBuildIndex_; }
  bool sceneLoadPending() const { return !pendingScene_.empty(); }
  // Staged loads (a window's): a scene's builder runs on a stack of its own, a slice a frame at the
  // point where a load happens, while the scene before it keeps running and drawing. A slice lasts
  // until this frame's step has taken `frameMilliseconds` on `clockMilliseconds` (a cheap clock: it
  // is read at every checkpoint), and at least a third of that, so a load moves on even behind an old
  // scene whose own frames take most of it. Until the builder is done what it makes is seen by the
  // builder alone (lookups made outside it do not find it, and the builder's do not find the old
  // scene's objects), and nothing of it wakes, so nothing of it steps, draws, collides or sounds. Then the
  // switch: the old scene is destroyed, the new one wakes and its components start, exactly as a whole load
  // and the next frame's Start calls do them, also a slice a frame; those frames are held: they run nothing
  // else (no fixed step, update, routine, delayed call or system; the clock stands still; App presents
  // nothing in them, so the window keeps the last picture) and take half the budget; the first frame after
  // them passes no time (it runs no fixed step), the second one frame at most. A load asked for meanwhile
  // follows it. 0 (the default, and every headless run) loads a scene whole in the frame it is asked for.
  void SetStagedLoads(double frameMilliseconds, std::function<double()> clockMilliseconds);
  bool stagingScene() const { return stagedFiber_ != nullptr; }
  // A load asked for or under way: the scene named is not yet the one shown.
  bool loadingScene() const { return stagingScene() || sceneLoadPending(); }
  // Whether this frame's step was held by a staged switch (see SetStagedLoads).
  bool heldFrame() const { return heldFrame_; }
  // Whether a staged switch has begun and not ended: until it ends, lookups see both scenes.
  bool switchingScene() const { return holding_; }
  // Frames the last staged load took, its build and its held switch (0 for a load made whole).
  int lastLoadSlices() const { return lastLoadSlices_; }
  // What a builder sets for the whole process and the scene on screen reads too (its lighting, its
  // hooks into the game's statics) goes through here: run at once, or, from inside a staged build,
  // at its switch, once the old scene is gone and before anything of the new one wakes.
  void ApplyWhenShown(std::function<void()> apply);
  // Inside a staged load: back to the frame if this slice's time is up. Object and component
  // creation call it; so may a builder's long pieces of work between them.
  void LoadCheckpoint();
  // The same for the current world, from code that does not hold one (a long load of records, say).
  static void Checkpoint();
  // Raised after a scene's builder ran and its objects woke.
  Event<const std::string&> sceneLoaded;

  // Used by GameObject and Component.
  void RegisterComponent(Component& component);
  void RefreshComponent(Component& component);
  void RefreshSubtree(GameObject& root);

 private:
  // Whether a lookup made now may find `object` (see SetStagedLoads).
  bool Visible(const GameObject& object) const;
  bool Findable(const Component& c, bool includeInactive) const {
    return !c.isDestroyed() && Visible(c.gameObject()) &&
           (includeInactive || c.gameObject().activeInHierarchy());
  }
  // Components by their own class, each list in the order they were made; which classes are a T is
  // learnt once per class from a member (a class with no members yet is asked again later).
  struct ByClass {
    std::type_index type;
    std::vector<Component*> members;
  };
  template <class T, class F>
  void ForEachClassOf(F&& f) const {
    std::vector<std::int8_t>& isT = classMatches_[GameObject::TypeKey<T>()];
    isT.resize(byClass_.size(), -1);
    for (size_t i = 0; i < byClass_.size(); ++i) {
      const std::vector<Component*>& members = byClass_[i].members;
      if (members.empty()) continue;
      if (isT[i] < 0) isT[i] = dynamic_cast<T*>(members.front()) != nullptr;
      if (isT[i]) f(members);
    }
  }
  void AddSystem(std::type_index type, std::unique_ptr<WorldSystem> system);
  void StartStagedLoad(std::string name, int buildIndex, std::function<void(World&)> builder);
  void ContinueStagedLoad(double budget);
  // Inside the fiber once the builder is done: the old scene goes and the new one wakes and starts.
  void SwitchStagedScene();
  void SwapBuildScope();
  // During a held switch: back to the frame if this slice's time is up.
  void HeldCheckpoint();
  // Time the load may take in this frame (see SetStagedLoads).
  double SliceBudget() const;
  void EndBuild();
  void RunFixedSteps();
  void RunStarts();
  template <class F>
  void ForEachLive(Component::Hook hook, F&& f);
  std::vector<Component*>& HookList(Component::Hook hook);
  void QueueStart(Component& component);
  static bool StartsLater(const Component* a, const Component* b);
  template <class F>
  void ForEachSystem(F&& f);
  void ProcessDestroyQueue();
  void ReleaseGraveyard();
  void LoadPendingScene();
  void CompactRegistries();
  void CollectSubtree(GameObject& root, std::vector<GameObject*>& out);
  void Unregister(GameObject& object);

  Clock clock_;
  RoutineScheduler routines_{clock_};
  TimerQueue timers_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> components_;
  std::vector<ByClass> byClass_;
  std::unordered_map<std::type_index, size_t> byClassIndex_;
  // Per looked-up type, per class in byClass_: 1 a T, 0 not, -1 not asked yet.
  mutable std::unordered_map<const void*, std::vector<std::int8_t>> classMatches_;
  // Components by the hooks their classes override, in creation order like components_.
  std::vector<Component*> fixedUpdaters_, updaters_, lateUpdaters_, guiDrawers_;
  // Live components that have not started, kept as a heap on creation order.
  std::vector<Component*> pendingStarts_;
  std::uint64_t nextSequence_ = 0;
  std::vector<std::unique_ptr<GameObject>> graveyardObjects_;
  static constexpr size_t kObjectsReleasedPerFrame = 48;
  static constexpr double kGraveyardMillisecondsPerFrame = 0.05;
  std::vector<std::unique_ptr<Component>> graveyardComponents_;
  std::vector<Object::LifeToken> destroyQueueTokens_;
  std::vector<GameObject*> destroyQueue_;
  std::vector<Component*> destroyComponentQueue_;
  std::vector<Object::LifeToken> destroyComponentTokens_;
  std::vector<Component*> pendingRefresh_;
  std::unordered_map<std::type_index, std::unique_ptr<WorldSystem>> systems_;
  std::vector<WorldSystem*> orderedSystems_;
  int buildDepth_ = 0;
  bool hasHoles_ = false;
  std::string sceneName_;
  int sceneBuildIndex_ = -1;
  std::string pendingScene_;
  World* previous_ = nullptr;
  double frameMilliseconds_ = 0;
  double stepStart_ = 0;
  std::function<double()> clockMilliseconds_;
  std::unique_ptr<Fiber> stagedFiber_;
  std::string stagedScene_;
  int stagedBuildIndex_ = -1;
  double sliceEnd_ = 0;  // on the load's clock
  int stagedSlices_ = 0;
  int heldSlices_ = 0;
  bool holding_ = false;
  bool heldFrame_ = false;
  // Frames left of a staged switch's settling: the next is the first shown, then the second.
  static constexpr int kFirstFrameShown = 2, kSecondFrameShown = 1;
  static constexpr double kSettledDeltaTime = 1.0 / 60.0;  // the most the second one passes
  int settling_ = 0;
  int lastLoadSlices_ = 0;
  // The staged build's own build depth and deferred wakes, swapped in while it runs.
  int stagedDepth_ = 0;
  std::vector<Component*> stagedRefresh_;
  std::vector<std::function<void()>> stagedApplies_;
};

}  // namespace engine
