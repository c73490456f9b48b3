#pragma once
// Multicast events, with the rules that the game's hubs rely on: listeners run in subscription
// order; one subscribed twice runs twice; removing takes away the last matching entry; a raise walks
// the list as it stood at the raise, so changes made by listeners count from the next raise; a
// listener whose owning object died is skipped and dropped. An exception from a listener stops the
// raise and reaches the raiser, as the original delegates did.

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/object.h"

namespace engine {

/// Names one subscription made with a callable, for removing it later.
struct EventToken {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

namespace detail {
uint64_t NextEventTokenId();
}

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  /// Subscribes a callable; remove it with the token.
  EventToken Add(Handler handler) { return AddEntry(Entry{std::move(handler)}); }

  /// Subscribes a callable that lives as long as `lifeOwner`: skipped once that object is gone.
  EventToken Add(const Object* lifeOwner, Handler handler) {
    Entry e{std::move(handler)};
    if (lifeOwner) e.life = lifeOwner->Life();
    return AddEntry(std::move(e));
  }

  /// Subscribes `owner->method`; `Remove(owner, method)` takes away the last such entry.
  template <class C>
  void Add(C* owner, void (C::*method)(Args...)) {
    Entry e{[owner, method](Args... a) { (owner->*method)(std::forward<Args>(a)...); }};
    e.owner = owner;
    e.member = MemberKey(method);
    if constexpr (std::is_base_of_v<Object, C>) e.life = static_cast<const Object*>(owner)->Life();
    AddEntry(std::move(e));
  }

  template <class C>
  void Remove(C* owner, void (C::*method)(Args...)) {
    auto key = MemberKey(method);
    RemoveLast([&](const Entry& e) { return e.owner == owner && e.member == key; });
  }

  void Remove(EventToken token) {
    if (!token) return;
    RemoveLast([&](const Entry& e) { return e.token == token.id; });
  }

  /// Removes every subscription of `owner` (made through Add(owner, method)).
  void RemoveAll(const void* owner) {
    Mutate([&](std::vector<Entry>& list) {
      std::erase_if(list, [&](const Entry& e) { return e.owner == owner; });
    });
  }

  void Clear() { _entries.reset(); }

  size_t Count() const { return _entries ? _entries->size() : 0; }
  bool Empty() const { return Count() == 0; }

  void Raise(Args... args) const {
    auto snapshot = _entries;  // changes made by listeners copy the list, this walk keeps its own
    if (!snapshot) return;
    bool sawDead = false;
    for (const Entry& e : *snapshot) {
      if (e.life && !e.life->object) {
        sawDead = true;
        continue;
      }
      e.handler(args...);
    }
    if (sawDead) DropDead();
  }
  void operator()(Args... args) const { Raise(std::forward<Args>(args)...); }

 private:
  struct Entry {
    Handler handler;
    const void* owner = nullptr;
    std::array<unsigned char, 16> member{};
    uint64_t token = 0;
    std::shared_ptr<LifeToken> life;
  };

  template <class M>
  static std::array<unsigned char, 16> MemberKey(M method) {
    static_assert(sizeof(M) <= 16);
    std::array<unsigned char, 16> key{};
    std::memcpy(key.data(), &method, sizeof(M));
    return key;
  }

  EventToken AddEntry(Entry e) {
    e.token = detail::NextEventTokenId();
    EventToken t{e.token};
    Mutate([&](std::vector<Entry>& list) { list.push_back(std::move(e)); });
    return t;
  }

  template <class Pred>
  void RemoveLast(Pred pred) {
    if (!_entries) return;
    for (size_t i = _entries->size(); i-- > 0;) {
      if (pred((*_entries)[i])) {
        Mutate([&](std::vector<Entry>& list) { list.erase(list.begin() + static_cast<long>(i)); });
        return;
      }
    }
  }

  void DropDead() const {
    Mutate([](std::vector<Entry>& list) {
      std::erase_if(list, [](const Entry& e) { return e.life && !e.life->object; });
    });
  }

  template <class F>
  void Mutate(F change) const {
    if (!_entries) {
      _entries = std::make_shared<std::vector<Entry>>();
    } else if (_entries.use_count() > 1) {
      _entries = std::make_shared<std::vector<Entry>>(*_entries);
    }
    change(*_entries);
    if (_entries->empty()) _entries.reset();
  }

  mutable std::shared_ptr<std::vector<Entry>> _entries;
};

}  // namespace engine
