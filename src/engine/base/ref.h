#pragma once
// Ref<T>: the weak, checked handle that game code keeps wherever one object remembers another.
// It turns false when the target's destruction takes effect (end of frame). Using a false Ref
// throws DeadReference, which the engine catches at the callback boundary and logs with the
// object's path, so one stale handle costs one log line instead of the program.

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/base/object.h"

namespace engine {

class DeadReference : public std::runtime_error {
 public:
  explicit DeadReference(const std::string& what) : std::runtime_error(what) {}
};

[[noreturn]] void ThrowDeadReference(std::string_view typeName);

template <class T>
class Ref {
 public:
  using element_type = T;

  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { Reset(target); }
  Ref(T& target) { Reset(&target); }

  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : _life(other.LifeRef()), _ptr(other.Raw()) {}

  /// True while the target exists (also while its destruction is pending within the frame).
  explicit operator bool() const { return _life && _life->object; }
  bool IsAlive() const { return static_cast<bool>(*this); }
  /// True when the target is gone or asked to go.
  bool IsDestroyedOrPending() const { return !*this || _life->pendingDestroy; }

  T* operator->() const { return Checked(); }
  T& operator*() const { return *Checked(); }
  /// The target, or nullptr when it is gone: for borrowing within one call.
  T* Get() const { return *this ? _ptr : nullptr; }

  template <class U>
  Ref<U> As() const {
    if (!*this) return {};
    if constexpr (std::is_base_of_v<Object, U>) {
      return Ref<U>(dynamic_cast<U*>(_life->object));
    } else {
      return Ref<U>(dynamic_cast<U*>(_ptr));
    }
  }

  Object* GetObject() const { return *this ? _life->object : nullptr; }
  void Reset() {
    _life.reset();
    _ptr = nullptr;
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }
  template <class U>
  friend bool operator==(const Ref& a, const Ref<U>& b) {
    return a.GetObject() == b.GetObject();
  }

  const std::shared_ptr<LifeToken>& LifeRef() const { return _life; }
  T* Raw() const { return _ptr; }

 private:
  void Reset(T* target) {
    _ptr = target;
    if (!target) {
      _life.reset();
      return;
    }
    const Object* object;
    if constexpr (std::is_base_of_v<Object, T>) {
      object = static_cast<const Object*>(target);
    } else {
      object = dynamic_cast<const Object*>(target);
    }
    if (object) {
      _life = object->Life();
    } else {
      _ptr = nullptr;
    }
  }

  T* Checked() const {
    if (!*this) ThrowDeadReference(TypeNameForError());
    return _ptr;
  }
  static std::string_view TypeNameForError();

  std::shared_ptr<LifeToken> _life;
  T* _ptr = nullptr;
};

}  // namespace engine

#include "engine/base/type_name.h"

template <class T>
std::string_view engine::Ref<T>::TypeNameForError() {
  return engine::TypeName<T>();
}

namespace engine {
template <class T>
Ref<T> MakeRef(T* target) {
  return Ref<T>(target);
}
}  // namespace engine
