#pragma once

#include <QtGlobal>
#include <exception>

namespace zepta {

/// Runs app code for the event loop, which no exception may cross: a failure is logged and the app goes on.
template <class Action>
void guarded(Action action) noexcept
{
    try {
        action();
    } catch (const std::exception& error) {
        qCritical("zepta: unexpected failure: %s", error.what());
    } catch (...) {
        qCritical("zepta: unexpected failure");
    }
}

} // namespace zepta
