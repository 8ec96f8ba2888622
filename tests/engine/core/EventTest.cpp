/*
 * Checks who keeps an event handler alive and what a raise does while its handler list changes.
 * Free handlers last as long as the Connection that Add returns, while handlers added with an
 * object last until Remove, RemoveAll or the object's destruction. Handlers write to a shared log
 * or counter, and the tests compare that record after a raise.
 */
#include <gtest/gtest.h>

#include "engine/TestWorld.h"

using engine::Connection;
using engine::Event;

namespace {

struct Listener {
  std::vector<std::string>* log = nullptr;
  std::string name;
  void On(int v) { log->push_back(name + std::to_string(v)); }
  void Other(int v) { log->push_back(name + "other" + std::to_string(v)); }
};

class ListenerBehaviour : public engine::Behaviour {
 public:
  void On(int v) { seen.push_back(v); }
  std::vector<int> seen;
};

TEST(EventTest, AFreeHandlerLivesAsLongAsItsConnection) {
  int calls = 0;
  Event<> e;
  {
    Connection scoped = e.Add([&] { ++calls; });
    e.Raise();
    // The move hands the registration over: scoped no longer removes it, and the handler leaves
    // once, when moved is destroyed at the brace. The two raises inside give calls == 2 and the
    // one after adds nothing.
    Connection moved = std::move(scoped);
    e.Raise();
  }
  e.Raise();
  EXPECT_EQ(calls, 2) << "removed when the connection went out of scope";
  EXPECT_TRUE(e.empty());

  Connection outliving;
  {
    Event<> shortLived;
    outliving = shortLived.Add([&] { ++calls; });
    EXPECT_TRUE(outliving.connected());
  }
  EXPECT_FALSE(outliving.connected());
  outliving.Disconnect();  // the event is gone: nothing to touch
}

}  // namespace

TEST(EventTest, HandlersRunInOrderAddedAndAreIdentifiedByObjectAndMember) {
  std::vector<std::string> log;
  Listener a{&log, "a"}, b{&log, "b"};
  Event<int> e;
  e.Raise(0);  // nobody listening: nothing happens
  e.Add(&a, &Listener::On);
  e.Add(&b, &Listener::On);
  e.Add(&a, &Listener::Other);
  e.Raise(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "aother1"}));
  log.clear();
  e.Remove(&a, &Listener::On);
  e.Raise(2);
  EXPECT_EQ(log, (std::vector<std::string>{"b2", "aother2"}));
}

TEST(EventTest, AddedDuringRaiseDoesNotRunRemovedDuringRaiseBeforeReachedDoesNotRun) {
  Event<> e;
  std::vector<std::string> log;
  engine::Connection first, late, victim, last;
  first = e.Add([&] {
    log.push_back("first");
    victim.Disconnect();
    // Without the connected() test the second raise would add another late handler.
    if (!late.connected()) late = e.Add([&] { log.push_back("late"); });
  });
  victim = e.Add([&] { log.push_back("victim"); });
  last = e.Add([&] { log.push_back("last"); });
  e.Raise();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "last"}));
  log.clear();
  e.Raise();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "last", "late"})) << "added in a raise, runs in the next";
}

TEST(EventTest, HandlerOfADestroyedObjectIsDroppedNotCalled) {
  engine::World world;
  Event<int> e;
  auto& go = world.CreateGameObject("listener");
  auto& listener = go.AddComponent<ListenerBehaviour>();
  e.Add(&listener, &ListenerBehaviour::On);
  // empty() below holds only if both owned entries go, the component's and the game object's.
  e.Add(&go, [](int) {});
  e.Raise(1);
  EXPECT_EQ(listener.seen, (std::vector<int>{1}));
  world.DestroyImmediate(&go);
  world.Step(1.0 / 60);  // memory released at the end of the frame
  e.Raise(2);            // must not touch freed memory (run under ASan/valgrind to see it)
  EXPECT_TRUE(e.empty());
}

TEST(EventTest, NestedRaiseAndRemoveAllByOwner) {
  engine::World world;
  auto& owner = world.CreateGameObject("owner");
  Event<int> e;
  int depth = 0, calls = 0, ownerCalls = 0;
  e.Add(&owner, [&](int) { ++ownerCalls; });
  e.RemoveAll(&owner);
  // The returned Connection has to be kept, since dropping it would remove the handler before the
  // raise.
  auto nested = e.Add([&](int v) {
    ++calls;
    // depth stops the recursion: Raise(1) finds 0 and raises 2, the inner call finds 1 and
    // returns, so calls ends at 2.
    if (depth++ == 0) e.Raise(v + 1);
  });
  e.Raise(1);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(ownerCalls, 0);
}
