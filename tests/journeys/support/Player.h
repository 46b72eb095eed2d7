#pragma once

#include "game/Client.h"
#include "game/GameContext.h"
#include "game/managers/screens/ScreenManager.h"
#include "game/managers/windows/WindowId.h"
#include "stage/Engine.h"
#include "support/TestHost.h"

namespace tests {

class Journey;

/// One whole client on a test host. Each of its frames is a frame of the whole journey.
///
/// A path is element names joined by "/", each anywhere inside the one before: "closeButton", "deck/card3/use". A
/// screen's view goes by its screen's id: "chest/closeButton", and the info bubble as "bubble". It finds only what a
/// person could see, and of several the topmost. Whatever is waited for in vain throws, and says what.
class Player : public TestHost {
public:
    using Path = std::string_view;

    Player(Journey& journey, const TestHostOptions& options, int port);

    void step(double milliseconds = FRAME_MILLISECONDS) override;

    /// These make it the current client, as its own frames and input do.
    stage::Engine& engine() const;
    game::GameContext& context() const;

    /// A singleton of the root context.
    template <class T>
    T& get() const {
        return *context().getObject<T>();
    }

    /// Hands it the packets of one frame, as if the server had sent them: `{"userInfo": {...}}`.
    void receive(std::string_view json) const;

    /// Runs until the loading view begins to close; false when it never does.
    bool waitUntilLoaded();
    /// Runs for at most so many seconds of the game's time.
    void waitFor(const std::string& what, const std::function<bool()>& condition, double seconds = 15);
    /// Until it is shown and has come to rest.
    void waitForScreen(std::string_view screenId);
    void waitForWindow(const game::WindowId& id);
    bool isOpen(const game::WindowId& id) const;
    /// The one that each window is given, which holds the window table: the exit window's, made if need be.
    common::injection::IInjector& windowsInjector() const;

    /// Null when there is none just now.
    stage::DisplayObject* find(Path path) const;
    /// From the bottom up.
    std::vector<stage::DisplayObject*> findAll(Path path) const;
    /// All that is shown and listens to touches.
    std::vector<stage::DisplayObject*> touchTargets() const;
    /// The topmost label that shows exactly this.
    stage::DisplayObject* findText(std::string_view text) const;
    stage::DisplayObject& element(Path path);
    /// All that the element shows, label by label, joined by " | ". The empty path is the whole stage.
    std::string text(Path path = {});

    /// Each waits until a touch at the centre would reach the element, and touches the screen there.
    using TestHost::tap;
    void tap(Path path);
    void tap(const stage::DisplayObject& object);
    void tapText(std::string_view text);
    using TestHost::drag;
    void drag(const stage::DisplayObject& from, stage::Point to, double seconds = 0.3);
    static stage::Point centreOf(const stage::DisplayObject& object);
    void pressBack() { pressKey(host::key::BACK); }

    /// Raw text keys, unfilled placeholders and texts that leave their boxes, among all that is shown.
    std::vector<std::string> problemsOnScreen() const;
    /// Draws a frame. When GULLHAVEN_SCREENSHOTS names a folder, it is saved there as "<name>.png".
    void screenshot(const std::string& name) const;

private:
    Journey& journey_;
    game::Client client_;
};

}
