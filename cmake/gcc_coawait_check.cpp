// GCC 12 prints 2 here: it destroys the aggregate temporary A{D{n}} twice inside co_await.
#include <coroutine>
#include <cstdio>
struct T { struct promise_type { T get_return_object() { return {}; } std::suspend_never initial_suspend() { return {}; } std::suspend_never final_suspend() noexcept { return {}; } void return_void() {} void unhandled_exception() {} }; };
struct D { int* n; ~D() { ++*n; } };
struct A { D d; bool await_ready() { return true; } void await_suspend(std::coroutine_handle<>) {} void await_resume() {} };
T f(int* n) { co_await A{D{n}}; }
int main() { int n = 0; f(&n); std::printf("%d\n", n); return n == 1 ? 0 : 1; }
