#include "engine/core/World.h"

#include <algorithm>
#include <limits>

#include "engine/core/Fiber.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace engine {
namespace {
World* g_current = nullptr;
}

World::World() : previous_(g_current) { g_current = this; }

World::~World() {
  // A load cut off half way would leave its stack's objects undestroyed: it is finished first, in one
  // go, without asking a clock that may belong to what is already gone.
  if (stagedFiber_) clockMilliseconds_ = [] { return 0.0; };
  while (stagedFiber_) ContinueStagedLoad(std::numeric_limits<double>::infinity());
  // Destroy everything so OnDisable/OnDestroy run and handlers leave the static events.
  for (GameObject* root : rootObjects()) DestroyImmediate(root);
  // No registry may point at memory the graveyard is about to free.
  CompactRegistries();
  routines_.Cleanup();
  graveyardComponents_.clear();
  graveyardObjects_.clear();
  objects_.clear();
  systems_.clear();
  if (g_current == this) g_current = previous_;
}

World* World::Current() { return g_current; }

GameObject& World::CreateGameObject(std::string name, Transform* parent) {
  LoadCheckpoint();
  auto owned = std::make_unique<GameObject>(*this, std::move(name));
  GameObject& go = *owned;
  go.staged_ = stagedFiber_ && stagedFiber_->inside();
  go.registryIndex_ = objects_.size();
  objects_.push_back(std::move(owned));
  if (parent) go.transform().SetParent(parent, false);
  return go;
}

GameObject& World::Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                               Transform* parent) {
  BuildScope scope(*this);
  GameObject& root = prefab(*this);
  if (parent) root.transform().SetParent(parent, false);
  root.transform().SetPosition(position);
  root.transform().SetRotation(rotation);
  return root;
}

GameObject& World::Instantiate(const Prefab& prefab, Transform* parent) {
  BuildScope scope(*this);
  GameObject& root = prefab(*this);
  if (parent) root.transform().SetParent(parent, false);
  return root;
}

bool World::StartsLater(const Component* a, const Component* b) { return a->sequence_ > b->sequence_; }

std::vector<Component*>& World::HookList(Component::Hook hook) {
  switch (hook) {
    case Component::kFixedUpdate:
      return fixedUpdaters_;
    case Component::kUpdate:
      return updaters_;
    case Component::kLateUpdate:
      return lateUpdaters_;
    case Component::kOnGUI:
      break;
  }
  return guiDrawers_;
}

void World::RegisterComponent(Component& c) {
  c.sequence_ = ++nextSequence_;
  components_.push_back(&c);
  const std::type_index type = typeid(c);
  auto [at, added] = byClassIndex_.try_emplace(type, byClass_.size());
  if (added) byClass_.push_back({type, {}});
  byClass_[at->second].members.push_back(&c);
  for (Component::Hook hook : {Component::kFixedUpdate, Component::kUpdate, Component::kLateUpdate, Component::kOnGUI}) {
    if (c.hooks_ & hook) HookList(hook).push_back(&c);
  }
  RefreshComponent(c);
  LoadCheckpoint();
}

void World::QueueStart(Component& c) {
  pendingStarts_.push_back(&c);
  std::push_heap(pendingStarts_.begin(), pendingStarts_.end(), StartsLater);
}

void World::RefreshComponent(Component& c) {
  if (c.destroyed_) return;
  if (building()) {
    if (!c.pendingRefresh_) {
      c.pendingRefresh_ = true;
      pendingRefresh_.push_back(&c);
    }
    return;
  }
  GameObject& go = c.gameObject();
  bool active = go.activeInHierarchy();
  if (active && !c.awoken_) {
    c.awoken_ = true;
    c.Awake();
    if (c.destroyed_) return;
    active = go.activeInHierarchy();
  }
  const bool shouldBeLive = active && c.enabled_;
  if (shouldBeLive && !c.live_) {
    c.live_ = true;
    if (!c.started_) QueueStart(c);
    c.OnEnable();
  } else if (!shouldBeLive && c.live_) {
    c.live_ = false;
    c.OnDisable();
  }
  if (!go.activeInHierarchy()) routines_.StopAll(&c);
}

void World::CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
  out.push_back(&root);
  for (Transform* child : root.transform().children()) CollectSubtree(child->gameObject(), out);
}

void World::RefreshSubtree(GameObject& root) {
  std::vector<GameObject*> subtree;
  CollectSubtree(root, subtree);
  std::vector<Component*> comps;
  for (GameObject* go : subtree) {
    for (auto& c : go->components_) comps.push_back(c.get());
  }
  // Callbacks may destroy components of this list; their memory stays until the frame ends.
  for (Component* c : comps) RefreshComponent(*c);
}

void World::EndBuild() {
  if (--buildDepth_ > 0) return;
  std::vector<Component*> pending;
  pending.swap(pendingRefresh_);
  for (Component* c : pending) {
    HeldCheckpoint();
    c->pendingRefresh_ = false;
    RefreshComponent(*c);
  }
}

void World::AddSystem(std::type_index type, std::unique_ptr<WorldSystem> system) {
  orderedSystems_.push_back(system.get());
  std::stable_sort(orderedSystems_.begin(), orderedSystems_.end(),
                   [](WorldSystem* a, WorldSystem* b) { return a->order() < b->order(); });
  systems_.emplace(type, std::move(system));
}

template <class F>
void World::ForEachSystem(F&& f) {
  // By index: a callback may create a system and grow the list.
  for (size_t i = 0; i < orderedSystems_.size(); ++i) f(*orderedSystems_[i]);
}

template <class F>
void World::ForEachLive(Component::Hook hook, F&& f) {
  // Components added during the phase wait for the next frame.
  const std::vector<Component*>& list = HookList(hook);
  const size_t count = list.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = list[i];
    if (c->live_ && c->started_) f(*c);
  }
}

void World::RunFixedSteps() {
  while (clock_.NextFixedStep()) {
    clock_.inFixedStep = true;
    ForEachLive(Component::kFixedUpdate, [](Component& c) { c.FixedUpdate(); });
    routines_.ResumeFixedStep();
    ForEachSystem([](WorldSystem& s) { s.FixedStep(Clock::kFixedDeltaTime); });
    clock_.inFixedStep = false;
  }
}

void World::RunStarts() {
  // One pass in creation order: a component that becomes live during a Start starts before this
  // frame's Update when it was created after the one starting, else in the next frame.
  std::uint64_t reached = 0;
  std::vector<Component*> nextFrame;
  while (!pendingStarts_.empty()) {
    std::pop_heap(pendingStarts_.begin(), pendingStarts_.end(), StartsLater);
    Component* c = pendingStarts_.back();
    pendingStarts_.pop_back();
    if (!c->live_ || c->started_) continue;  // queued again when it next becomes live
    if (c->sequence_ < reached) {
      nextFrame.push_back(c);
      continue;
    }
    reached = c->sequence_;
    c->started_ = true;
    c->Start();
    HeldCheckpoint();
  }
  for (Component* c : nextFrame) QueueStart(*c);
}

void World::Step(double realDelta) {
  if (frameMilliseconds_ > 0) stepStart_ = clockMilliseconds_();
  heldFrame_ = holding_;
  if (holding_) {
    ++heldSlices_;
    // A staged scene is switching in: nothing else runs, no time passes, and the last picture stays.
    // Nothing is drawn in these frames, so they take half a frame's budget: more of them cost next to
    // nothing, and a unit of work that overruns its slice still ends well inside the frame.
    ContinueStagedLoad(frameMilliseconds_ / 2);
    return;
  }
  // The first frame after a staged switch passes no time, so the new scene's first physics steps come
  // a frame after its first picture rather than in the same frame. Putting that picture up is slow (its
  // textures and meshes go to the GPU), and the frame after does not catch that up in fixed steps.
  double delta = realDelta;
  if (settling_ == kFirstFrameShown) {
    delta = 0;
  } else if (settling_ == kSecondFrameShown) {
    delta = std::min(realDelta, kSettledDeltaTime);
  }
  if (settling_ > 0) --settling_;
  clock_.BeginFrame(delta);
  RunFixedSteps();
  RunStarts();
  ForEachLive(Component::kUpdate, [](Component& c) { c.Update(); });
  routines_.ResumeFrame();
  timers_.RunDue(clock_.time);
  ForEachSystem([this](WorldSystem& s) { s.Animate(clock_.deltaTime); });
  ForEachLive(Component::kLateUpdate, [](Component& c) { c.LateUpdate(); });
  ForEachSystem([](WorldSystem& s) { s.Render(); });
  ForEachLive(Component::kOnGUI, [](Component& c) { c.OnGUI(); });
  routines_.ResumeEndOfFrame();
  ProcessDestroyQueue();
  ForEachSystem([](WorldSystem& s) { s.FrameEnd(); });
  routines_.Cleanup();
  ReleaseGraveyard();
  LoadPendingScene();
  CompactRegistries();
}

void World::Destroy(GameObject* object, float delay) {
  if (!object || object->destroyed_) return;
  if (delay > 0) {
    timers_.Schedule(object, "", clock_.time + delay, -1, [this, object] { Destroy(object, 0); });
    return;
  }
  if (std::find(destroyQueue_.begin(), destroyQueue_.end(), object) != destroyQueue_.end()) return;
  destroyQueue_.push_back(object);
  destroyQueueTokens_.push_back(object->lifeToken());
}

void World::Destroy(Component* component, float delay) {
  if (!component || component->destroyed_) return;
  if (delay > 0) {
    timers_.Schedule(component, "", clock_.time + delay, -1, [this, component] { DestroyImmediate(component); });
    return;
  }
  destroyComponentQueue_.push_back(component);
  destroyComponentTokens_.push_back(component->lifeToken());
}

void World::ProcessDestroyQueue() {
  std::vector<GameObject*> queue;
  std::vector<Object::LifeToken> tokens;
  queue.swap(destroyQueue_);
  tokens.swap(destroyQueueTokens_);
  for (size_t i = 0; i < queue.size(); ++i) {
    if (!tokens[i].expired()) DestroyImmediate(queue[i]);
  }
  std::vector<Component*> comps;
  comps.swap(destroyComponentQueue_);
  tokens.clear();
  tokens.swap(destroyComponentTokens_);
  for (size_t i = 0; i < comps.size(); ++i) {
    if (!tokens[i].expired()) DestroyImmediate(comps[i]);
  }
}

void World::DestroyImmediate(Component* c) {
  if (!c || c->destroyed_) return;
  if (c->live_) {
    c->live_ = false;
    c->OnDisable();
  }
  c->destroyed_ = true;
  c->gameObject_->ForgetTypedLookups();
  if (c->awoken_) c->OnDestroy();
  routines_.StopAll(c);
  timers_.CancelAll(c);
  c->EndLife();
  auto& list = c->gameObject_->components_;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->get() == c) {
      graveyardComponents_.push_back(std::move(*it));
      list.erase(it);
      break;
    }
  }
  hasHoles_ = true;
}

void World::DestroyImmediate(GameObject* object) {
  if (!object || object->destroyed_) return;
  std::vector<GameObject*> subtree;
  CollectSubtree(*object, subtree);
  for (GameObject* go : subtree) go->destroyed_ = true;
  for (GameObject* go : subtree) {
    for (size_t i = 0; i < go->components_.size(); ++i) {
      Component* c = go->components_[i].get();
      if (c->live_) {
        HeldCheckpoint();
        c->live_ = false;
        c->OnDisable();
      }
    }
  }
  for (GameObject* go : subtree) {
    for (size_t i = 0; i < go->components_.size(); ++i) {
      Component* c = go->components_[i].get();
      if (c->destroyed_) continue;
      HeldCheckpoint();
      c->destroyed_ = true;
      go->ForgetTypedLookups();
      if (c->awoken_) c->OnDestroy();
      routines_.StopAll(c);
      timers_.CancelAll(c);
      c->EndLife();
    }
  }
  object->transform().Detach();
  for (GameObject* go : subtree) {
    timers_.CancelAll(go);
    go->EndLife();
    Unregister(*go);
  }
}

void World::Unregister(GameObject& go) {
  auto& slot = objects_[go.registryIndex_];
  graveyardObjects_.push_back(std::move(slot));
  hasHoles_ = true;
}

void World::ReleaseGraveyard() {
  // The registries drop destroyed components while their memory is still held.
  CompactRegistries();
  graveyardComponents_.clear();
  if (graveyardObjects_.empty()) return;
  // The objects of a scene that went are let go over frames, oldest first: freeing thousands at once
  // would make one long frame. Nothing reaches them any more; only their memory is held. With a load
  // clock (a window's) a frame also stops after a twentieth of a millisecond of it.
  const size_t most = std::min(graveyardObjects_.size(), kObjectsReleasedPerFrame);
  const double until = clockMilliseconds_ ? clockMilliseconds_() + kGraveyardMillisecondsPerFrame : 0;
  size_t released = 0;
  while (released < most) {
    graveyardObjects_[released++].reset();
    if (clockMilliseconds_ && clockMilliseconds_() >= until) break;
  }
  graveyardObjects_.erase(graveyardObjects_.begin(), graveyardObjects_.begin() + static_cast<std::ptrdiff_t>(released));
}

void World::CompactRegistries() {
  if (!hasHoles_) return;
  hasHoles_ = false;
  // A staged build's deferred wakes outlive frames, and destroyed components' memory goes at the next.
  stagedRefresh_.erase(std::remove_if(stagedRefresh_.begin(), stagedRefresh_.end(),
                                      [](const Component* c) { return c->destroyed_; }),
                       stagedRefresh_.end());
  objects_.erase(std::remove(objects_.begin(), objects_.end(), nullptr), objects_.end());
  for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->registryIndex_ = i;
  const auto destroyed = [](const Component* c) { return c->destroyed_; };
  for (std::vector<Component*>* list :
       {&components_, &fixedUpdaters_, &updaters_, &lateUpdaters_, &guiDrawers_, &pendingStarts_}) {
    list->erase(std::remove_if(list->begin(), list->end(), destroyed), list->end());
  }
  for (ByClass& c : byClass_)
    c.members.erase(std::remove_if(c.members.begin(), c.members.end(), destroyed), c.members.end());
  std::make_heap(pendingStarts_.begin(), pendingStarts_.end(), StartsLater);
}

void World::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  object->transform().SetParent(nullptr, true);
  object->kept_ = true;
}

GameObject* World::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (const auto& o : objects_) {
    if (!o || o->destroyed_ || o->name() != first || !Visible(*o)) continue;
    if (slash == std::string_view::npos) {
      if (o->activeInHierarchy()) return o.get();
      continue;
    }
    if (o->transform().parent()) continue;
    Transform* t = o->transform().Find(path.substr(slash + 1));
    if (t && t->gameObject().activeInHierarchy()) return &t->gameObject();
  }
  return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
  for (const auto& o : objects_) {
    if (o && !o->destroyed_ && Visible(*o) && o->tag() == tag && o->activeInHierarchy()) return o.get();
  }
  return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (const auto& o : objects_) {
    if (o && !o->destroyed_ && Visible(*o) && o->tag() == tag && o->activeInHierarchy()) out.push_back(o.get());
  }
  return out;
}

std::vector<GameObject*> World::rootObjects() const {
  std::vector<GameObject*> out;
  for (const auto& o : objects_) {
    if (o && !o->destroyed_ && Visible(*o) && !o->transform().parent()) out.push_back(o.get());
  }
  return out;
}

size_t World::objectCount() const {
  return std::count_if(objects_.begin(), objects_.end(), [](const auto& o) { return o && !o->destroyed_; });
}

void World::RequestSceneLoad(std::string name) { pendingScene_ = std::move(name); }

void World::LoadPendingScene() {
  // A load asked for during a staged build waits for it.
  if (stagedFiber_) {
    ContinueStagedLoad(SliceBudget());
    return;
  }
  if (pendingScene_.empty()) return;
  const std::string name = std::move(pendingScene_);
  pendingScene_.clear();
  const SceneManager::SceneInfo* scene = SceneManager::Lookup(name);
  if (!scene) {
    Log::Errorf("Scene \"{}\" is not registered", name);
    return;
  }
  if (frameMilliseconds_ > 0) {
    StartStagedLoad(scene->name, scene->buildIndex, scene->builder);
    return;
  }
  lastLoadSlices_ = 0;
  for (GameObject* root : rootObjects()) {
    if (!root->kept_) DestroyImmediate(root);
  }
  sceneName_ = scene->name;
  sceneBuildIndex_ = scene->buildIndex;
  {
    BuildScope scope(*this);
    scene->builder(*this);
  }
  CompactRegistries();
  sceneLoaded.Raise(sceneName_);
}

void World::SetStagedLoads(double frameMilliseconds, std::function<double()> clockMilliseconds) {
  frameMilliseconds_ = clockMilliseconds ? frameMilliseconds : 0;
  clockMilliseconds_ = std::move(clockMilliseconds);
}

double World::SliceBudget() const {
  const double spent = clockMilliseconds_() - stepStart_;
  return std::max(frameMilliseconds_ / 3, frameMilliseconds_ - spent);
}

void World::ApplyWhenShown(std::function<void()> apply) {
  if (stagedFiber_ && stagedFiber_->inside()) {
    stagedApplies_.push_back(std::move(apply));
    return;
  }
  apply();
}

bool World::Visible(const GameObject& object) const {
  if (!stagedFiber_ || holding_) return true;
  if (stagedFiber_->inside()) return object.staged_ || object.kept_;
  return !object.staged_;
}

void World::StartStagedLoad(std::string name, int buildIndex, std::function<void(World&)> builder) {
  stagedScene_ = std::move(name);
  stagedBuildIndex_ = buildIndex;
  stagedSlices_ = 0;
  // The build scope of a whole load, held open until the switch (see SwitchStagedScene).
  stagedFiber_ = std::make_unique<Fiber>([this, builder = std::move(builder)] {
    ++buildDepth_;
    builder(*this);
    SwitchStagedScene();
  });
  ContinueStagedLoad(SliceBudget());
}

void World::ContinueStagedLoad(double budget) {
  ++stagedSlices_;
  sliceEnd_ = clockMilliseconds_() + budget;
  // While building, the build's own scope is swapped in around each slice; the switch swaps it back
  // for good when it begins (see SwitchStagedScene).
  const bool building = !holding_;
  if (building) SwapBuildScope();
  bool running = false;
  try {
    running = stagedFiber_->Resume();
  } catch (...) {
    if (building && !holding_) SwapBuildScope();
    stagedFiber_.reset();
    stagedApplies_.clear();
    holding_ = false;
    throw;
  }
  if (building && !holding_) SwapBuildScope();
  if (running) return;
  stagedFiber_.reset();
  holding_ = false;
  settling_ = kFirstFrameShown;
  lastLoadSlices_ = stagedSlices_;
  Log::Debugf("Scene \"{}\" built and shown over {} frames, {} of them held", sceneName_, lastLoadSlices_,
              heldSlices_);
}

void World::SwapBuildScope() {
  std::swap(buildDepth_, stagedDepth_);
  pendingRefresh_.swap(stagedRefresh_);
}

void World::HeldCheckpoint() {
  if (holding_) LoadCheckpoint();
}

void World::Checkpoint() {
  if (g_current) g_current->LoadCheckpoint();
}

void World::LoadCheckpoint() {
  if (!stagedFiber_ || !stagedFiber_->inside()) return;
  if (clockMilliseconds_() < sliceEnd_) return;
  stagedFiber_->Yield();
}

void World::SwitchStagedScene() {
  // From here until the new scene has started, frames run nothing but this (see Step). The world's own
  // build scope comes back, and the staged build's is held aside until the old scene has gone.
  holding_ = true;
  heldSlices_ = 0;
  SwapBuildScope();
  ForEachSystem([](WorldSystem& s) { s.Hold(); });
  // The old scene goes as if the new one did not exist yet.
  std::vector<GameObject*> oldRoots;
  for (const auto& o : objects_) {
    if (o && !o->destroyed_ && !o->staged_ && !o->kept_ && !o->transform().parent()) oldRoots.push_back(o.get());
  }
  for (GameObject* root : oldRoots) DestroyImmediate(root);
  // Their entries leave the registries here, in a held frame, rather than in the first frame shown.
  CompactRegistries();
  HeldCheckpoint();
  for (const auto& o : objects_) {
    if (o) o->staged_ = false;
  }
  sceneName_ = std::move(stagedScene_);
  sceneBuildIndex_ = stagedBuildIndex_;
  std::vector<std::function<void()>> applies;
  applies.swap(stagedApplies_);
  for (auto& apply : applies) apply();
  // The staged build's scope closes here: its components wake in creation order, then start.
  buildDepth_ += stagedDepth_;
  stagedDepth_ = 0;
  pendingRefresh_.insert(pendingRefresh_.end(), stagedRefresh_.begin(), stagedRefresh_.end());
  stagedRefresh_.clear();
  EndBuild();
  sceneLoaded.Raise(sceneName_);
  RunStarts();
  ForEachSystem([](WorldSystem& s) { s.WarmUp(); });
}

}  // namespace engine
