#pragma once
// Listener lists of interface controls (a button's onClick, a slider's onValueChanged): the
// engine's events (platform/core/event.h), which take components' member functions and plain
// functions alike.

#include "platform/core/event.h"

namespace dh {

template <class... Args>
using UiEvent = EventOf<Args...>;

using ClickEvent = UiEvent<>;
using FloatUiEvent = UiEvent<float>;
using BoolUiEvent = UiEvent<bool>;

}  // namespace dh
