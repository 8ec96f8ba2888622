/*
 * Pins down when a component's hooks run and when its object can be found, from waking through
 * start and updates to destruction. Probe components append their name and hook to the fixture's
 * log, so a comparison checks both which hooks ran and their order; several tests clear the log
 * first to isolate one phase. Frames drives the world, and work that waits for a frame, such as
 * Start and deferred destruction, shows up only after it.
 */
#include "engine/TestWorld.h"

using engine::GameObject;
using testing_support::Probe;
using testing_support::TestWorld;
using Log = std::vector<std::string>;

class LifecycleTest : public TestWorld {};

TEST_F(LifecycleTest, NestedActivationWakesParentThenChildAndRestartsOnlyEnable) {
  GameObject& parent = Make("parent");
  parent.SetActive(false);
  GameObject& child = Make("child", &parent);
  parent.AddComponent<Probe>(log, "p");
  child.AddComponent<Probe>(log, "c");
  EXPECT_TRUE(log.empty()) << "nothing wakes under an inactive parent";

  parent.SetActive(true);
  EXPECT_EQ(log, (Log{"p:Awake", "p:OnEnable", "c:Awake", "c:OnEnable"}));

  log.clear();
  parent.SetActive(false);
  EXPECT_EQ(log, (Log{"p:OnDisable", "c:OnDisable"}));

  log.clear();
  // Switching the child off while its parent is already inactive logs nothing, but it keeps the
  // child out of the parent's next activation.
  child.SetActive(false);
  parent.SetActive(true);
  EXPECT_EQ(log, (Log{"p:OnEnable"})) << "no second Awake; the inactive child stays asleep";
  child.SetActive(true);
  EXPECT_EQ(log, (Log{"p:OnEnable", "c:OnEnable"}));
}

TEST_F(LifecycleTest, AwakeRunsForDisabledBehaviourButOnEnableWaitsForEnable) {
  GameObject& go = Make("go");
  {
    // The scope holds back the wake until it closes, so SetEnabled(false) gets in first and
    // OnEnable has nothing to run for.
    engine::World::BuildScope scope(world);
    go.AddComponent<Probe>(log, "a").SetEnabled(false);
  }
  EXPECT_EQ(log, (Log{"a:Awake"}));
  go.GetComponent<Probe>()->SetEnabled(true);
  EXPECT_EQ(log, (Log{"a:Awake", "a:OnEnable"}));
}

TEST_F(LifecycleTest, BuildScopeWakesInCreationOrderAfterTheTreeIsWired) {
  {
    engine::World::BuildScope scope(world);
    GameObject& root = Make("root");
    root.AddComponent<Probe>(log, "root");
    GameObject& leaf = Make("leaf", &root);
    leaf.AddComponent<Probe>(log, "leaf");
    EXPECT_TRUE(log.empty());
  }
  EXPECT_EQ(log, (Log{"root:Awake", "root:OnEnable", "leaf:Awake", "leaf:OnEnable"}));
}

TEST_F(LifecycleTest, StartRunsOnceBeforeTheFirstUpdate) {
  Probe& p = Make("go").AddComponent<Probe>(log, "a");
  // Probe logs its updates only when asked, which keeps them out of logs that check other hooks.
  p.recordUpdates = true;
  Frames(2);
  EXPECT_EQ(log, (Log{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:Update"}));
}

class Spawner : public engine::Behaviour {
 public:
  explicit Spawner(Log& log) : log_(log) {}
  void Update() override {
    // One probe is enough: without this guard each Update would add another and the log of the
    // second frame would hold a new Awake.
    if (spawned_ != nullptr) return;
    spawned_ = &gameObject().AddComponent<Probe>(log_, "spawned");
    spawned_->recordUpdates = true;
  }
  Probe* spawned_ = nullptr;
  Log& log_;
};

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrameBeforeItsUpdate) {
  Make("go").AddComponent<Spawner>(log);
  Frames(1);
  EXPECT_EQ(log, (Log{"spawned:Awake", "spawned:OnEnable"}));
  Frames(1);
  EXPECT_EQ(log, (Log{"spawned:Awake", "spawned:OnEnable", "spawned:Start", "spawned:Update"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndRunsDisableThenDestroy) {
  GameObject& parent = Make("parent");
  parent.AddComponent<Probe>(log, "p");
  Make("child", &parent).AddComponent<Probe>(log, "c");
  Frames(1);
  log.clear();
  engine::Destroy(&parent);
  EXPECT_TRUE(log.empty());
  EXPECT_NE(world.Find("parent"), nullptr);
  Frames(1);
  // OnDisable goes through the whole tree before the first OnDestroy, parent before child in both
  // passes.
  EXPECT_EQ(log, (Log{"p:OnDisable", "c:OnDisable", "p:OnDestroy", "c:OnDestroy"}));
  EXPECT_EQ(world.Find("parent"), nullptr);
  EXPECT_EQ(world.objectCount(), 0u);
}

TEST_F(LifecycleTest, DestroyOfASleepingObjectSkipsOnDestroy) {
  GameObject& go = Make("go");
  // The object sleeps before the probe is added, so Awake never ran and there is nothing for
  // OnDestroy to pair with.
  go.SetActive(false);
  go.AddComponent<Probe>(log, "a");
  world.DestroyImmediate(&go);
  EXPECT_TRUE(log.empty());
}

TEST_F(LifecycleTest, DestroyWithDelayWaitsGameTime) {
  Make("go").AddComponent<Probe>(log, "a");
  engine::Destroy(world.Find("go"), 0.5f);
  // At 60 frames a second 29 frames are 0.483 s, short of the 0.5 s delay, and 31 are 0.517 s; the
  // gap avoids the exact boundary at frame 30, where rounding would decide.
  Frames(29);
  EXPECT_NE(world.Find("go"), nullptr);
  Frames(2);
  EXPECT_EQ(world.Find("go"), nullptr);
}

TEST_F(LifecycleTest, FindAndComponentLookupDepthFirst) {
  GameObject& root = Make("root");
  GameObject& a = Make("a", &root);
  GameObject& b = Make("b", &a);
  GameObject& c = Make("c", &root);
  Probe& deep = b.AddComponent<Probe>(log, "deep");
  c.AddComponent<Probe>(log, "later");
  // Depth first means a's subtree is searched before c, so the probe on b wins although c is
  // nearer the root.
  EXPECT_EQ(root.GetComponentInChildren<Probe>(), &deep);
  EXPECT_EQ(root.GetComponentsInChildren<Probe>().size(), 2u);
  EXPECT_EQ(world.Find("root/a/b"), &b);
  EXPECT_EQ(world.FindObjectOfType<Probe>(), &deep);
  a.SetActive(false);
  EXPECT_EQ(world.Find("b"), nullptr) << "Find sees active objects only";
  // With a inactive b is inactive too, and the search goes on to c's probe; passing true brings
  // inactive objects back in.
  EXPECT_NE(root.GetComponentInChildren<Probe>(), &deep);
  EXPECT_EQ(root.GetComponentInChildren<Probe>(true), &deep);
  // The search upwards begins at b itself, and its probe is found even though b is inactive now.
  EXPECT_EQ(b.GetComponentInParent<Probe>(), &deep);
}

// Hooks declared by an intermediate base or privately still run; classes that override none are
// not visited, which HooksOf shows.
class LoggingBase : public engine::Behaviour {
 public:
  explicit LoggingBase(Log& log) : log_(log) {}
  void LateUpdate() override { log_.push_back("base:LateUpdate"); }

 protected:
  Log& log_;
};
class PrivateHooks : public LoggingBase {
 public:
  using LoggingBase::LoggingBase;

 private:
  void Update() override { log_.push_back("private:Update"); }
};
class NoHooks : public engine::Behaviour {};

TEST_F(LifecycleTest, HooksFromBasesAndPrivateOverridesRun) {
  static_assert(engine::HooksOf<NoHooks>() == 0);
  static_assert(engine::HooksOf<PrivateHooks>() == (engine::Component::kUpdate | engine::Component::kLateUpdate));
  // Probe also logs Awake, OnEnable and Start, yet only its update hooks appear in the mask.
  static_assert(engine::HooksOf<Probe>() == (engine::Component::kUpdate | engine::Component::kFixedUpdate));
  Make("go").AddComponent<PrivateHooks>(log);
  Frames(1);
  EXPECT_EQ(log, (Log{"private:Update", "base:LateUpdate"}));
}

// A component made live by another's Start starts in the same pass when it was created later, and in
// the next frame when it was created earlier, as a walk over the components in creation order would.
class Enabler : public engine::Behaviour {
 public:
  explicit Enabler(Log& log) : log_(log) {}
  void Start() override {
    log_.push_back("enabler:Start");
    for (engine::Behaviour* b : targets) b->SetEnabled(true);
  }
  std::vector<engine::Behaviour*> targets;

 private:
  Log& log_;
};

TEST_F(LifecycleTest, StartsMadeLiveDuringAStartKeepCreationOrder) {
  GameObject& go = Make("go");
  Probe& earlier = go.AddComponent<Probe>(log, "earlier");
  Enabler& enabler = go.AddComponent<Enabler>(log);
  Probe& later = go.AddComponent<Probe>(log, "later");
  // Both are disabled before any frame, so their Start is still owed when Enabler turns them on.
  earlier.SetEnabled(false);
  later.SetEnabled(false);
  // Listed against creation order: OnEnable follows these SetEnabled calls, later then earlier,
  // while Start follows creation.
  enabler.targets = {&later, &earlier};
  log.clear();
  Frames(1);
  // The pass is at the second component when both go live: the third is still ahead and starts
  // now, the first is behind and waits a frame.
  EXPECT_EQ(log, (Log{"enabler:Start", "later:OnEnable", "earlier:OnEnable", "later:Start"}));
  Frames(1);
  EXPECT_EQ(log.back(), "earlier:Start");
}

// GetComponent remembers its answers; adding or destroying a component of the object must show at once.
TEST_F(LifecycleTest, ComponentLookupFollowsAddsAndDestructions) {
  GameObject& go = Make("go");
  EXPECT_EQ(go.GetComponent<Probe>(), nullptr);
  Probe& first = go.AddComponent<Probe>(log, "first");
  EXPECT_EQ(go.GetComponent<Probe>(), &first) << "a remembered miss is forgotten by an add";
  Probe& second = go.AddComponent<Probe>(log, "second");
  EXPECT_EQ(go.GetComponent<engine::Behaviour>(), &first);
  world.DestroyImmediate(&first);
  // The remembered answer pointed at first, so it has to be dropped here or the lookup would
  // return a destroyed component.
  EXPECT_EQ(go.GetComponent<Probe>(), &second);
  EXPECT_EQ(go.GetComponent<engine::Behaviour>(), &second);
  world.Destroy(&second);
  EXPECT_EQ(go.GetComponent<Probe>(), &second) << "a deferred destruction waits for the frame's end";
  Frames(1);
  EXPECT_EQ(go.GetComponent<Probe>(), nullptr);
}

// Finding by a base class looks through every class that is one, in the order the components were
// made, whichever class came first; a class first made after the question was asked is found too.
TEST_F(LifecycleTest, FindObjectsOfABaseClassInCreationOrderAcrossClasses) {
  PrivateHooks& a = Make("a").AddComponent<PrivateHooks>(log);
  Probe& b = Make("b").AddComponent<Probe>(log, "b");
  LoggingBase& c = Make("c").AddComponent<LoggingBase>(log);
  PrivateHooks& d = Make("d").AddComponent<PrivateHooks>(log);
  EXPECT_EQ(world.FindObjectOfType<LoggingBase>(), &a);
  EXPECT_EQ(world.FindObjectsOfType<LoggingBase>(), (std::vector<LoggingBase*>{&a, &c, &d}));
  EXPECT_EQ(world.FindObjectsOfType<engine::Behaviour>(), (std::vector<engine::Behaviour*>{&a, &b, &c, &d}));
  EXPECT_EQ(world.FindObjectOfType<Enabler>(), nullptr);
  Enabler& e = Make("e").AddComponent<Enabler>(log);
  EXPECT_EQ(world.FindObjectOfType<Enabler>(), &e);

  a.gameObject().SetActive(false);
  world.DestroyImmediate(&c);
  EXPECT_EQ(world.FindObjectOfType<LoggingBase>(), &d);
  EXPECT_EQ(world.FindObjectOfType<LoggingBase>(true), &a);
  EXPECT_EQ(world.FindObjectsOfType<LoggingBase>(true), (std::vector<LoggingBase*>{&a, &d}));
  Frames(1);
  EXPECT_EQ(world.FindObjectsOfType<engine::Behaviour>(), (std::vector<engine::Behaviour*>{&b, &d, &e}));
}

// A scene's worth of destroyed objects is freed over frames, oldest first, and every one in the end;
// until its memory goes an object is already out of every lookup.
TEST_F(LifecycleTest, ManyDestroyedObjectsAreFreedOverFramesOldestFirst) {
  struct Freed : engine::Component {
    Freed(std::vector<int>& out, int i) : out(out), index(i) {}
    // The destructor marks when memory is released, which comes later than leaving the lookups.
    ~Freed() override { out.push_back(index); }
    std::vector<int>& out;
    int index;
  };
  // Each Freed writes here from its destructor, so the list has to outlive them all; the loop
  // below runs more frames to drain them before the test ends.
  std::vector<int> freed;
  GameObject& root = Make("root");
  for (int i = 0; i < 1000; ++i) Make("leaf", &root).AddComponent<Freed>(freed, i);
  world.Destroy(&root);
  Frames(1);
  EXPECT_EQ(world.Find("root"), nullptr);
  EXPECT_EQ(world.objectCount(), 0u);
  ASSERT_FALSE(freed.empty());
  EXPECT_LT(freed.size(), 1000u) << "not all in one frame";
  // The cap of 100 keeps a stalled release from hanging the test and asks for roughly 10 leaves a
  // frame at least.
  for (int frame = 0; frame < 100 && freed.size() < 1000u; ++frame) Frames(1);
  ASSERT_EQ(freed.size(), 1000u);
  EXPECT_TRUE(std::is_sorted(freed.begin(), freed.end()));
}
