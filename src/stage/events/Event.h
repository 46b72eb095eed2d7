#pragma once

#include "base/Value.h"
#include "stage/Fwd.h"

#include <string>
#include <string_view>

namespace stage::events {

/// An event of the display tree. Events live on the stack of whoever dispatches them: do not keep one.
class Event : public virtual Object {
public:
    /// These two go to the child alone.
    static constexpr std::string_view ADDED = "added";
    static constexpr std::string_view REMOVED = "removed";
    /// These two reach every object of the subtree. While the second runs, the object is still on the stage.
    static constexpr std::string_view ADDED_TO_STAGE = "addedToStage";
    static constexpr std::string_view REMOVED_FROM_STAGE = "removedFromStage";
    /// On the two stages only. The data is the seconds that have passed.
    static constexpr std::string_view ENTER_FRAME = "enterFrame";
    static constexpr std::string_view RESIZE = "resize";
    static constexpr std::string_view CHANGE = "change";
    static constexpr std::string_view COMPLETE = "complete";
    static constexpr std::string_view OPEN = "open";
    static constexpr std::string_view CLOSE = "close";
    static constexpr std::string_view TRIGGERED = "triggered";

    explicit Event(std::string_view type, bool bubbles = false, Value data = {})
        : type_(type), data_(std::move(data)), bubbles_(bubbles) {}

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    const Value& data() const { return data_; }

    /// Where it was dispatched.
    virtual EventDispatcher* target() const;
    /// Whose listener is running.
    EventDispatcher* currentTarget() const { return currentTarget_; }

    /// The other listeners of the current target still run.
    void stopPropagation() { stopped_ = true; }
    void stopImmediatePropagation() { stopped_ = stoppedAtOnce_ = true; }

    void preventDefault() { defaultPrevented_ = true; }
    bool isDefaultPrevented() const { return defaultPrevented_; }

private:
    friend class EventDispatcher;

    std::string type_;
    Value data_;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
    bool bubbles_;
    bool stopped_ = false;
    bool stoppedAtOnce_ = false;
    bool defaultPrevented_ = false;
};

}
