#pragma once

#include "game/Prelude.h"
#include "game/Settings.h"
#include "host/System.h"
#include "stage/display/Container.h"

namespace game {

/// The root of the main program, on the native stage. It passes on that stage's "activate" and "deactivate", after
/// `active` has changed.
class Application : public Container, public common::system::ITypeObject {
public:
    static void describe(Describe<Application>& type);

    const common::system::Type& getType() const override;

    /// That of the running client; null until it is on the stage.
    static Application* instance();
    /// The instance's stage, activity and launch parameters: null, false and none while there is no instance.
    static Stage* nativeStage();
    static bool isActive();
    static const host::Parameters& launchParameters();

    Application();

    const host::Parameters& parameters() const { return parameters_; }
    std::optional<std::string> parameter(std::string_view name) const;
    bool active() const { return active_; }
    /// Milliseconds since 1970.
    double startTime() const { return startTime_; }
    /// True from the moment it is on the stage, when it also dispatches "complete".
    bool loaded() const { return loaded_; }

    /// To be set before it is put on the stage.
    Settings settings = Settings::ofBuild();

protected:
    void enteredStage() override;

private:
    void onActivation(stage::Event& event);

    host::Parameters parameters_;
    bool active_, loaded_ = false;
    double startTime_;
};

/// Our windows have one kind of full screen, which takes the keyboard: the plain one is never allowed, and never set.
class DisplayStateController : public TypeObject, public IDisposable {
public:
    static void describe(Describe<DisplayStateController>& type);

    enum class State { Normal, FullScreen, FullScreenInteractive };

    explicit DisplayStateController(Stage* stage);

    State current() const;
    /// A state that the window does not allow is not set.
    void setCurrent(State state);
    static bool allows(State state) { return state != State::FullScreen; }
    void normal() { setCurrent(State::Normal); }
    void fullScreen() { setCurrent(State::FullScreen); }
    void fullScreenInteractive() {
        allows(State::FullScreenInteractive) ? setCurrent(State::FullScreenInteractive) : fullScreen();
    }
    bool isNormanl() const { return current() == State::Normal; }
    bool isFullScreen() const { return current() == State::FullScreen; }
    bool isFullScreenInteractive() const { return current() == State::FullScreenInteractive; }
    void dispose() override { stage_.reset(); }

private:
    Weak<Stage> stage_;
};

class GameApplication : public Application {
public:
    static void describe(Describe<GameApplication>& type);

    bool fullScreen() const { return fullScreen_; }
    /// Only asks: the flag changes when the window has done it.
    void setFullScreen(bool fullScreen);
    /// The stage's, as of its last resize or change of full screen.
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }

protected:
    void enteredStage() override;

private:
    void onFullScreen(stage::Event& event);
    void refreshSize();

    Ref<DisplayStateController> displayState_;
    bool fullScreen_ = false;
    int screenWidth_ = 0, screenHeight_ = 0;
};

}
