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

/// Our windows have one kind of full screen, which takes the keyboard.
class DisplayStateController : public TypeObject, public IDisposable {
public:
    static void describe(Describe<DisplayStateController>& type);

    enum class State { Normal, FullScreen, FullScreenInteractive };

    explicit DisplayStateController(Stage* stage);

    State current() const;
    void setCurrent(State state);
    void normal() { setCurrent(State::Normal); }
    void fullScreen() { setCurrent(State::FullScreen); }
    void fullScreenInteractive() { setCurrent(State::FullScreenInteractive); }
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
    int screenWidth() const;
    int screenHeight() const;

protected:
    void enteredStage() override;

private:
    void onFullScreen(stage::Event& event) { fullScreen_ = event.data().toBool(); }

    Ref<DisplayStateController> displayState_;
    bool fullScreen_ = false;
};

}
