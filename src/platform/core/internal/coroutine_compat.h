#pragma once
// The one place that includes the coroutine header. Some toolchains (the WebAssembly one among
// them) only ship the pre-standard <experimental/coroutine>.

#if __has_include(<coroutine>) && !defined(DUELHALL_EXPERIMENTAL_COROUTINES)
#include <coroutine>
namespace dh::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace dh::coro
#else
#include <experimental/coroutine>
namespace dh::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace dh::coro
#endif
