/*
 * Draws a background, a bar and a percentage, scaled together to cover the stage. The constructor
 * builds two images and a label and starts them at zero; showProgress then changes the bar and the
 * text in step. Entering a stage registers a resize listener and fits at once, and leaving takes
 * the listener off again.
 */
#include "game/view/preloader/LoadingPicture.h"

#include "embeds/Catalogues.h"
#include "game/application/Environment.h"
#include "host/Files.h"
#include "host/Host.h"
#include "stage/display/Image.h"
#include "stage/display/Stage.h"
#include "stage/render/Page.h"
#include "stage/text/TextLabel.h"

namespace game::view {

namespace {

constexpr double PIXELS_A_UNIT = 2;
constexpr Point BAR{167, 573};
constexpr double TEXT_Y = 575, TEXT_WIDTH = 420, TEXT_HEIGHT = 100;

/// Decoded only if it comes to be drawn.
Ref<Texture> picture(const std::string& path) {
    const host::Files& files = currentHost().files();
    // The header bytes give the size, so the constructor can lay out before any pixels are
    // decoded.
    const auto size = stage::Bitmap::measure(files.read(path, stage::Bitmap::HEADER_BYTES));
    const auto load = [&files, path] { return stage::Bitmap::decode(files.read(path)); };
    return make<Texture>(make<stage::Page>(path, size, load), PIXELS_A_UNIT);
}

}

void LoadingPicture::describe(Describe<LoadingPicture>& type) {
    type.base<SpriteBox>();
}

LoadingPicture::LoadingPicture(double textX) {
    setTouchableChildren(false);
    bitmap_ = emplace<Image>(picture("embeds/preloader/background.png"));
    setContentSize(bitmap_->width(), bitmap_->height());

    progress_ = emplace<Image>(picture("embeds/preloader/bar.png"));
    progress_->setPosition(BAR);
    text_ = emplace<TextLabel>(TEXT_WIDTH, TEXT_HEIGHT, "", TTFEmbeds::GameFontCyrillicBold(), 12, 0xFFFFFF);
    text_->setPosition(textX, TEXT_Y);
    text_->setVAlign(Align::Top);
    showProgress(0);
}

void LoadingPicture::showProgress(double ratio) {
    // The wanted width is divided by the texture's own: a ratio of 0.5 makes the bar 210.5 units
    // wide.
    progress_->setScaleX(progressWidth_ * ratio / progress_->texture()->width());
    text_->setText(toFixed(ratio * 100, 3) + "%");
}

void LoadingPicture::enteredStage() {
    stage()->addEventListener(stage::Event::RESIZE, {this, &LoadingPicture::fit});
    fit();
}

void LoadingPicture::leavingStage() {
    stage()->removeEventListener(stage::Event::RESIZE, {this, &LoadingPicture::fit});
}

void LoadingPicture::fit() {
    const double stageWidth = stage()->stageWidth(), stageHeight = stage()->stageHeight();
    // The larger ratio leaves no gap and lets the other side overflow: content of 1000 by 500 on a
    // stage of 1000 by 1000 gets scale 2 and x = -500.
    setScale(std::max(stageWidth / contentWidth(), stageHeight / contentHeight()));
    setPosition((stageWidth - width()) / 2, (stageHeight - height()) / 2);
}

}
