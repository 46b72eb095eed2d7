#pragma once

#include "game/modules/preloaders/PreloaderManager.h"
#include "game/view/preloader/LoadingPicture.h"

namespace game::view {

/// The loading screen. It fades in quickly and out slowly, and keeps touches from the game only while it is open.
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
    void fade(double toAlpha, double secondsForAll);

    Weak<Container> container_;
    Ref<Tween> fade_;
    bool opened_ = false;
};

}
