#pragma once

#include "game/Prelude.h"

namespace game::modules {

class ILogger;

/// Shows the network-log viewer over the game, which takes no touches meanwhile. The viewer is made at its first
/// opening, and keeps its state.
class UINetLoggerManager : public Object {
public:
    static void describe(Describe<UINetLoggerManager>& type);

    explicit UINetLoggerManager(NativeStage& nativeStage);

    bool opened() const { return opened_; }
    void open();
    void close();
    void toggle() { opened() ? close() : open(); }

private:
    /// The viewer ships inside the application, so it is made at once.
    void load();
    void onLoaded(const Ref<DisplayObject>& root);
    void setGameTakesTouches(bool takes) const;

    Weak<NativeStage> nativeStage_;
    Weak<ILogger> logger_;
    Ref<DisplayObject> root_;
    bool opened_ = false, loading_ = false, ready_ = false;
};

}
