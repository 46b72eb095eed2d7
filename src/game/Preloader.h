#pragma once

#include "game/Settings.h"
#include "game/view/preloader/LoadingPicture.h"

namespace game {

/// The first stage: what shows while the application's package arrives. In the frame after the package is whole it
/// makes the class registered as "Main", puts that on the native stage and leaves.
class Preloader : public LoadingPicture {
public:
    static void describe(Describe<Preloader>& type);

    static constexpr std::string_view MAIN_CLASS = "Main";
    /// The first stage's share of the whole start-up's progress.
    static constexpr double TOTAL = 0.25;

    explicit Preloader(Settings settings) : settings_(std::move(settings)) {}

    /// An installed application is whole from the start, and never calls this.
    void setPackageProgress(double ratio);

protected:
    void enteredStage() override;

private:
    void onFrame();

    Settings settings_;
    bool packageWhole_ = true, windowActive_ = false;
};

}
