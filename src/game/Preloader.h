#pragma once

#include "game/Settings.h"
#include "game/view/preloader/LoadingPicture.h"

namespace game {

/// The first stage: what shows while the application's package arrives. In the frame after the package is whole it
/// makes the main class, puts that on the native stage and leaves.
class Preloader : public LoadingPicture {
public:
    static void describe(Describe<Preloader>& type);

    Preloader(const Class& mainClass, Settings settings) : mainClass_(mainClass), settings_(std::move(settings)) {}

    /// An installed application is whole from the start, and never calls this.
    void setPackageProgress(double ratio);

protected:
    void enteredStage() override;

private:
    void onFrame();

    const Class& mainClass_;
    Settings settings_;
    bool packageWhole_ = true, windowActive_ = false;
};

}
