#pragma once

#include "base/Ref.h"
#include "stage/render/Bitmap.h"

#include <functional>
#include <string>

namespace host {
class Workers;
}

namespace stage::render {

class Device;

/// One picture on the GPU, which textures are cut from. It gets there when first drawn, and again after a lost context.
class Page final : public virtual Object {
public:
    using Loader = std::function<Bitmap()>;

    /// Keeps no pixels in memory: `load` is asked whenever they are needed. When it throws, the error is logged with
    /// the name and the page stays blank.
    Page(std::string name, PixelSize size, Loader load, bool repeats = false);

    /// Keeps its pixels, which `edit` may change.
    explicit Page(Bitmap pixels);

    /// A page for the GPU to draw into.
    explicit Page(PixelSize size);

    ~Page() override;

    PixelSize size() const { return size_; }
    /// Wraps at its edges.
    bool repeats() const { return repeats_; }

    /// Has a worker ask the loader now, so that the first drawing need not wait for it. The loader must be fit for
    /// that.
    void loadAhead(host::Workers& workers);

    /// The pixels, for changing the rows from `top` up to `bottom`.
    Bitmap& edit(int top, int bottom);

    /// The same picture with half as many pixels each way, for drawing far below full size.
    Page& halved();

    /// Gives up its place on the GPU and any pixels it holds, when it can load them again: the next drawing brings it
    /// back. For large pictures that only one screen shows.
    void release();

private:
    friend class Device;

    Bitmap load() const;
    void leaveDevice();

    std::string name_;
    PixelSize size_;
    Loader loader_;
    Bitmap pixels_;
    Ref<Page> halved_;
    bool repeats_ = false;
    bool loadingAhead_ = false;

    Weak<Device> device_;
    unsigned handle_ = 0;
    int changedTop_ = 0;
    int changedBottom_ = 0;
};

}
