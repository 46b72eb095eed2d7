#pragma once

#include "stage/render/Device.h"

namespace stage::render {

/// Gathers quads into few batches: a quad goes ahead of others that it does not touch, and small ones of two pages
/// share a batch. Drawing the batches in order gives the same picture as drawing the quads in the order they came.
class BatchPlan {
public:
    BatchPlan();
    ~BatchPlan();

    /// Empties the plan, for quads on a surface of that size. Its memory is kept.
    void reset(PixelSize size);

    /// Room for a quad that lies within `box`. It is valid until the next call.
    Quad& add(const Material& material, const geometry::Rect& box);

    /// Draws all and empties the plan. Answers the number of draw calls.
    int draw(Device& device);

private:
    struct Batch {
        bool takes(const Material& wanted, bool small) const;

        Material material;
        /// Keep the material's pages alive.
        Ref<Page> page, secondPage;
        std::vector<Quad> quads;
        std::vector<size_t> onSecondPage;
        /// Reading two pages costs a software rasteriser twice as much, so a large quad never has to.
        bool allSmall = true;
    };

    /// Overlaps are judged on a grid of so many cells a side.
    static constexpr int SIDE = 128;
    static constexpr int MOST_CELLS_OF_SMALL = SIDE * SIDE / 50;

    size_t batchFor(const Material& material, bool small, size_t earliest);
    void clear();

    std::vector<Batch> batches_;
    size_t count_ = 0;
    /// For each cell, the last batch that draws there.
    std::vector<uint32_t> lastBatch_;
    double cellsPerPixel_ = 0;
};

}
