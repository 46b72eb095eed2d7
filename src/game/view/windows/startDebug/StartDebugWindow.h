#pragma once

#include "game/managers/Fwd.h"
#include "game/view/windows/WindowMediator.h"
#include "stage/animation/Tween.h"

namespace game::configurations {
struct Configuration;
}

namespace game::modules {
class ISocketConnection;
class Storage;
}

namespace game::view {

using StartDebugWindowView = WindowView;

/// Asks a developer which server to play on, and as whom. It keeps six presets between runs.
/// It opens before there is a server to send texts, so its own are in its layout.
class StartDebugWindowMediator : public WindowMediator {
public:
    static void describe(Describe<StartDebugWindowMediator>& type);

    StartDebugWindowMediator() { setCloseByBackground(false); }

private:
    void onMediate() override;

    TextEntry& input(std::string_view field) const;
    Storage stored(const std::string& field) const;
    void loadPreset() const;
    void savePreset() const;
    void selectPreset(int preset, double markerX);
    void start();

    Weak<StorageManager> storage_;
    Weak<ISocketConnection> connection_;
    Weak<Configuration> configuration_;
    Weak<AuthManager> auth_;
    int preset_ = 0;
    /// Moves the marker to the selected preset; a new tap starts it again from where the marker is.
    Ref<Tween> markerMove_ = make<Tween>();
};

}
