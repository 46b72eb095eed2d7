/*
 * Holds a picture's pixels, or a loader that can supply them again, apart from its texture on the
 * device. Edits only widen a range of changed rows.
 */
#include "stage/render/Page.h"

#include "base/Log.h"
#include "host/Workers.h"
#include "stage/render/Device.h"

#include <algorithm>
#include <memory>

namespace stage::render {

Page::Page(std::string name, PixelSize size, Loader load, bool repeats)
    : name_(std::move(name)), size_(size), loader_(std::move(load)), repeats_(repeats) {}

Page::Page(Bitmap pixels) : size_(pixels.size()), pixels_(std::move(pixels)) {}

Page::Page(PixelSize size) : size_(size) {}

Page::~Page() {
    leaveDevice();
}

void Page::loadAhead(host::Workers& workers) {
    // The flag is set only when the other tests pass, and stays set until `release`, so repeated
    // calls queue one load.
    if (!loader_ || device_ || !pixels_.isEmpty() || std::exchange(loadingAhead_, true)) return;
    const auto loaded = std::make_shared<Bitmap>();
    const auto load = [loader = loader_, loaded] {
        try {
            *loaded = loader();
        } catch (const std::exception&) {
            // The first drawing tries again, and reports it.
        }
    };
    workers.run(load, [page = Weak<Page>(this), loaded] {
        if (page && !page->device_) page->pixels_ = std::move(*loaded);
    });
}

Bitmap& Page::edit(int top, int bottom) {
    // Equal ends mean that no rows are waiting. Rows 10 to 20 and then 40 to 50 leave 10 to 50,
    // gap included.
    const bool unchanged = changedTop_ == changedBottom_;
    changedTop_ = unchanged ? top : std::min(changedTop_, top);
    changedBottom_ = unchanged ? bottom : std::max(changedBottom_, bottom);
    return pixels_;
}

Page& Page::halved() {
    if (!halved_) {
        const PixelSize half{std::max(1, size_.width / 2), std::max(1, size_.height / 2)};
        // A strong reference would make a cycle, as this page owns the half.
        halved_ = make<Page>(name_, half, [whole = Weak<Page>(this)] { return whole->load().halved(); });
    }
    return *halved_;
}

void Page::release() {
    // Without a loader the pixels could not be brought back.
    if (!loader_) return;
    leaveDevice();
    pixels_ = {};
    loadingAhead_ = false;
    if (halved_) halved_->release();
}

Bitmap Page::load() const {
    if (!loader_) return pixels_;
    try {
        return loader_();
    } catch (const std::exception& error) {
        Log::error("Cannot load " + name_ + ": " + error.what());
        return {1, 1};
    }
}

void Page::leaveDevice() {
    if (device_) device_->retire(handle_);
    device_.reset();
}

}
