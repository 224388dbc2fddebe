#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace zepta {

/// Keeps a piece of later work (a timer, a listener, a request) alive; dropping or replacing it cancels the work.
class [[nodiscard]] Handle {
public:
    Handle() = default;
    Handle(Handle&&) noexcept = default;
    Handle& operator=(Handle&&) noexcept = default;

    /// The handle is the one owner of `work`; whoever runs the work refers to it weakly.
    explicit Handle(std::shared_ptr<void> work) : _work(std::move(work)) {}

    /// A handle that runs `action` when it is cancelled or dropped.
    template <class Action>
    static Handle onCancel(Action action)
    {
        return Handle(std::shared_ptr<void>(nullptr, [action = std::move(action)](void*) mutable { action(); }));
    }

    void cancel() { _work.reset(); }

    /// True until cancelled, whether or not the work has already run.
    explicit operator bool() const { return _work.use_count() > 0; }

private:
    std::shared_ptr<void> _work;
};

/// Several handles that end together.
class Handles {
public:
    void operator+=(Handle handle) { _handles.push_back(std::move(handle)); }
    void clear() { std::exchange(_handles, {}); }

private:
    std::vector<Handle> _handles;
};

} // namespace zepta
