#pragma once

#include "game/modules/preloaders/PreloaderManager.h"
#include "game/view/preloader/LoadingPicture.h"

namespace game::view {

/// The loading screen. It fades in quickly and out slowly.
class PreloaderView : public LoadingPicture, public IPreloaderViewMediator {
public:
    static void describe(Describe<PreloaderView>& type);

    PreloaderView();

    DisplayObject& getView() override { return *this; }
    void setProgress(double ratio) override { showProgress(ratio); }
    void setMessage(std::string_view) override {}
    void close() override;
    void open() override;
    void setContainer(Container& container) override { container_ = container; }

private:
    /// Runs on every frame until the view has faded out and left.
    void onFrame();
    void listen(bool on);

    Weak<Container> container_;
    bool opened_ = false, listening_ = false;
    /// Of the host's clock, in milliseconds; 0 before the first frame.
    double lastTime_ = 0;
};

}
