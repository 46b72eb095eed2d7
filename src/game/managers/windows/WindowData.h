#pragma once

#include "game/managers/windows/WindowId.h"

#include <deque>

namespace game::managers {

/// The base of what a window is opened with.
class WindowData : public EventDispatcher {
public:
    static void describe(Describe<WindowData>& type);

    /// Copies the fields that the class describes.
    virtual Ref<WindowData> copy() const;
};

/// A window to show, and what to show it with. Without an id it stands for none.
struct PathWindow {
    const WindowId* id = nullptr;
    Ref<WindowData> data{};
};

/// As a return path, whatever window is current on that layer; the manager fills `id` and `data` from it.
struct CurrentPathWindow : PathWindow {
    explicit CurrentPathWindow(const WindowType& type) : windowType_(&type) {}

    const WindowType& windowType() const { return *windowType_; }

private:
    const WindowType* windowType_;
};

/// The way back, the last window first.
class PathStack {
public:
    void enqueue(PathWindow value) { paths_.push_back(std::move(value)); }
    /// None when it is empty.
    PathWindow pop();
    bool isEmpty() const { return paths_.empty(); }
    int count() const { return int(paths_.size()); }
    void clear() { paths_.clear(); }

private:
    std::vector<PathWindow> paths_;
};

/// A layer's stacks, the oldest first. The head holds the chain the player is in, or the oldest request that waits;
/// each later stack holds one waiting request.
class WindowQueue {
public:
    void enqueue(PathStack value) { stacks_.push_back(std::move(value)); }
    /// Empty when there is none.
    PathStack dequeue();
    /// Null when there is none; valid until the next `dequeue` or `clear`.
    PathStack* peek() { return stacks_.empty() ? nullptr : &stacks_.front(); }
    bool isEmpty() const { return stacks_.empty(); }
    int count() const { return int(stacks_.size()); }
    void clear() { stacks_.clear(); }

private:
    std::deque<PathStack> stacks_;
};

}
