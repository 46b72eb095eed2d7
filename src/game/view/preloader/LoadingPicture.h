#pragma once

#include "game/Prelude.h"
#include "stage/display/SpriteBox.h"

namespace game::view {

/// The picture, bar and percentage that both stages of the start-up show. It covers whichever stage it is on.
class LoadingPicture : public SpriteBox {
public:
    static void describe(Describe<LoadingPicture>& type);

    /// `textX` is where the percentage stands.
    explicit LoadingPicture(double textX = 165);

    /// The ratio of the whole start-up.
    void showProgress(double ratio);

protected:
    void enteredStage() override;
    void leavingStage() override;

private:
    void fit();

    Weak<Image> bitmap_, progress_;
    Weak<TextLabel> text_;
    /// The bar's full width.
    double progressWidth_ = 421;
};

}
