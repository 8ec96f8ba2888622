#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <type_traits>
#include <typeindex>

#include "engine/core/Connection.h"
#include "engine/core/Object.h"

namespace engine {

// An ordered multicast list of handlers.
// - Handlers run in the order they were added; the same (object, member function) pair identifies a
//   handler so it can be removed again.
// - Raising with no handler does nothing.
// - Handlers added during a raise do not run in it; handlers removed during a raise and not yet
//   reached do not run.
// - A handler whose object has been destroyed is dropped instead of called; a free handler (a
//   lambda with no owner) lives exactly as long as the Connection its Add returned.
template <class... Args>
class Event {
 public:
  using Function = std::function<void(Args...)>;
  // Handle for owned handlers added without an identifying (object, member) pair.
  using Subscription = std::uint64_t;

  Event() : life_(std::make_shared<char>(0)) {}
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  template <class T>
  void Add(T* object, void (T::*member)(Args...)) {
    Entry e = MakeEntry(object, member);
    e.call = [object, member](Args... args) { (object->*member)(args...); };
    entries_.push_back(std::move(e));
  }

  template <class T>
  void Remove(T* object, void (T::*member)(Args...)) {
    const Entry key = MakeEntry(object, member);
    for (Entry& e : entries_) {
      if (!e.removed && e.object == key.object && e.type == key.type && e.member == key.member) {
        e.removed = true;
        break;
      }
    }
    Compact();
  }

  // A handler owned by `owner` (dropped when the owner is destroyed, removed by RemoveAll(owner)).
  Subscription Add(const Object* owner, Function fn) {
    Entry e;
    e.object = owner;
    if (owner) {
      e.life = owner->lifeToken();
      e.tracked = true;
    }
    e.id = ++nextId_;
    e.call = std::move(fn);
    entries_.push_back(std::move(e));
    return nextId_;
  }

  // A free handler, removed when the returned connection is destroyed.
  Connection Add(Function fn) {
    const Subscription id = Add(nullptr, std::move(fn));
    return Connection(life_, [this, id] { Remove(id); });
  }

  void Remove(Connection& connection) { connection.Disconnect(); }

  void Remove(Subscription id) {
    for (Entry& e : entries_) {
      if (e.id == id) e.removed = true;
    }
    Compact();
  }

  void RemoveAll(const void* object) {
    for (Entry& e : entries_) {
      if (e.object == object) e.removed = true;
    }
    Compact();
  }

  void Raise(Args... args) {
    const size_t count = entries_.size();
    ++raising_;
    for (size_t i = 0; i < count; ++i) {
      Entry& e = entries_[i];  // deque: references survive push_back during the raise
      if (e.removed) continue;
      if (e.tracked && e.life.expired()) {
        e.removed = true;
        continue;
      }
      e.call(args...);
    }
    --raising_;
    Compact();
  }
  void operator()(Args... args) { Raise(args...); }

  size_t size() const {
    size_t n = 0;
    for (const Entry& e : entries_) n += (!e.removed && !(e.tracked && e.life.expired())) ? 1 : 0;
    return n;
  }
  bool empty() const { return size() == 0; }
  void Clear() {
    for (Entry& e : entries_) e.removed = true;
    Compact();
  }

 private:
  using MemberBytes = std::array<unsigned char, 2 * sizeof(void*)>;

  struct Entry {
    const void* object = nullptr;
    std::type_index type = typeid(void);
    MemberBytes member{};
    Object::LifeToken life;
    bool tracked = false;
    bool removed = false;
    Subscription id = 0;
    Function call;
  };

  template <class T>
  static Entry MakeEntry(T* object, void (T::*member)(Args...)) {
    static_assert(sizeof(member) <= sizeof(MemberBytes), "member function pointer too large");
    Entry e;
    e.object = object;
    e.type = typeid(T);
    std::memcpy(e.member.data(), &member, sizeof(member));
    if constexpr (std::is_base_of_v<Object, T>) {
      e.life = static_cast<const Object*>(object)->lifeToken();
      e.tracked = true;
    }
    return e;
  }

  void Compact() {
    if (raising_ > 0) return;
    while (!entries_.empty() && entries_.back().removed) entries_.pop_back();
    bool any = false;
    for (const Entry& e : entries_) any = any || e.removed;
    if (!any) return;
    std::deque<Entry> kept;
    for (Entry& e : entries_) {
      if (!e.removed) kept.push_back(std::move(e));
    }
    entries_.swap(kept);
  }

  std::deque<Entry> entries_;
  std::shared_ptr<const void> life_;  // connections outliving the event see it expired
  int raising_ = 0;
  Subscription nextId_ = 0;
};

}  // namespace engine
