#pragma once
// Routines and tasks on C++20 coroutines. A Task<T> is lazy: it runs when it is started (by a
// component's StartRoutine, by StartTask with an owner) or awaited by another coroutine, and then
// runs at once up to its first wait. Every started coroutine has an owner: a routine stops when its
// component is disabled or its object deactivated; a task runs on while its owner is disabled and
// is cancelled when the owner is destroyed. Cancellation through a token reaches the awaiter as an
// OperationCanceled failure.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

class Object;
struct CoroutineRoot;

class OperationCanceled : public std::runtime_error {
 public:
  OperationCanceled() : std::runtime_error("the operation was canceled") {}
};

struct PromiseBase {
  std::coroutine_handle<> continuation;
  std::exception_ptr error;
  CoroutineRoot* root = nullptr;
};

namespace detail {
void MarkRootFinished(CoroutineRoot* root) noexcept;

struct FinalAwaiter {
  bool await_ready() const noexcept { return false; }
  template <class P>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
    PromiseBase& p = h.promise();
    if (p.continuation) return p.continuation;
    MarkRootFinished(p.root);
    return std::noop_coroutine();
  }
  void await_resume() const noexcept {}
};
}  // namespace detail

template <class T = void>
class [[nodiscard]] Task {
 public:
  struct promise_type : PromiseBase {
    std::optional<T> value;
    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    detail::FinalAwaiter final_suspend() noexcept { return {}; }
    template <class U>
    void return_value(U&& v) {
      value.emplace(std::forward<U>(v));
    }
    void unhandled_exception() { error = std::current_exception(); }
  };

  Task() = default;
  explicit Task(std::coroutine_handle<promise_type> h) : _h(h) {}
  Task(Task&& o) noexcept : _h(std::exchange(o._h, {})) {}
  Task& operator=(Task&& o) noexcept {
    if (this != &o) {
      if (_h) _h.destroy();
      _h = std::exchange(o._h, {});
    }
    return *this;
  }
  ~Task() {
    if (_h) _h.destroy();
  }

  bool Valid() const { return static_cast<bool>(_h); }
  bool Done() const { return _h && _h.done(); }

  bool await_ready() const noexcept { return false; }
  template <class P>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
    _h.promise().continuation = parent;
    _h.promise().root = parent.promise().root;
    return _h;
  }
  T await_resume() {
    auto& p = _h.promise();
    if (p.error) std::rethrow_exception(p.error);
    return std::move(*p.value);
  }

  std::coroutine_handle<promise_type> Handle() const { return _h; }
  std::coroutine_handle<promise_type> Release() { return std::exchange(_h, {}); }

 private:
  std::coroutine_handle<promise_type> _h;
};

template <>
class [[nodiscard]] Task<void> {
 public:
  struct promise_type : PromiseBase {
    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    detail::FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Task() = default;
  explicit Task(std::coroutine_handle<promise_type> h) : _h(h) {}
  Task(Task&& o) noexcept : _h(std::exchange(o._h, {})) {}
  Task& operator=(Task&& o) noexcept {
    if (this != &o) {
      if (_h) _h.destroy();
      _h = std::exchange(o._h, {});
    }
    return *this;
  }
  ~Task() {
    if (_h) _h.destroy();
  }

  bool Valid() const { return static_cast<bool>(_h); }
  bool Done() const { return _h && _h.done(); }

  bool await_ready() const noexcept { return false; }
  template <class P>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
    _h.promise().continuation = parent;
    _h.promise().root = parent.promise().root;
    return _h;
  }
  void await_resume() {
    if (_h.promise().error) std::rethrow_exception(_h.promise().error);
  }

  std::coroutine_handle<promise_type> Handle() const { return _h; }

 private:
  std::coroutine_handle<promise_type> _h;
};

/// A flag that cancels the waits given its token.
class CancellationTokenSource;
class CancellationToken {
 public:
  CancellationToken() = default;
  bool IsCancellationRequested() const { return _flag && *_flag; }
  /// Throws OperationCanceled when cancellation was requested.
  void ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceled();
  }
  bool CanBeCanceled() const { return static_cast<bool>(_flag); }

 private:
  friend class CancellationTokenSource;
  explicit CancellationToken(std::shared_ptr<bool> f) : _flag(std::move(f)) {}
  std::shared_ptr<bool> _flag;
};

class CancellationTokenSource {
 public:
  CancellationTokenSource() : _flag(std::make_shared<bool>(false)) {}
  CancellationToken Token() const { return CancellationToken(_flag); }
  void Cancel() { *_flag = true; }
  bool IsCancellationRequested() const { return *_flag; }

 private:
  std::shared_ptr<bool> _flag;
};

}  // namespace engine
