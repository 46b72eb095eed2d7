#pragma once

#include "game/Prelude.h"

namespace game::modules {

/// Shows the network-log viewer over the game. The viewer is made at its first opening, and keeps its state.
class UINetLoggerManager : public Object {
public:
    static void describe(Describe<UINetLoggerManager>& type);

    explicit UINetLoggerManager(NativeStage& nativeStage);

    bool opened() const;
    void open();
    void close();
    void toggle() { opened() ? close() : open(); }

private:
    Weak<NativeStage> nativeStage_;
    Ref<DisplayObject> viewer_;
};

}
