#pragma once

#include <functional>
#include <vector>

namespace host {

/// Takes slow work off the frame.
class Workers {
public:
    using Task = std::function<void()>;

    virtual ~Workers() = default;

    /// `work` may run on another thread, so it touches no `Object`. `done` follows on the main thread, in a later
    /// frame, whether or not `work` threw. Both are destroyed on the main thread; neither runs once the host is gone.
    virtual void run(Task work, Task done) = 0;

    /// False where `work` costs the frame as much as doing it directly.
    virtual bool isParallel() const = 0;

    virtual void poll() = 0;
};

/// For hosts with one thread, and for tests that must not depend on timing: everything happens in the next frame.
class InlineWorkers final : public Workers {
public:
    void run(Task work, Task done) override;
    bool isParallel() const override { return false; }
    void poll() override;

private:
    std::vector<Task> tasks_;
};

}
