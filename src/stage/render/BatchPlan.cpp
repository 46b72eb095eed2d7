/*
 * Sorts quads into batches by means of a coarse grid that remembers, for each cell, the last batch
 * to draw there. A new quad may join that batch or a later one, but no earlier one, where it would
 * slip under what it must cover. Drawing empties the plan, and the batches keep their memory for
 * the next round.
 */
#include "stage/render/BatchPlan.h"

#include "base/Numbers.h"
#include "stage/render/Page.h"

#include <algorithm>

namespace stage::render {

BatchPlan::BatchPlan() : lastBatch_(SIDE * SIDE) {}

BatchPlan::~BatchPlan() = default;

void BatchPlan::reset(PixelSize size) {
    // The longer side spans the grid, so cells are square: 15 pixels a side for 1920 by 1080. The
    // 1 prevents a division by zero.
    cellsPerPixel_ = double(SIDE) / std::max({size.width, size.height, 1});
    clear();
}

void BatchPlan::clear() {
    if (count_ > 0) std::fill(lastBatch_.begin(), lastBatch_.end(), 0);
    for (Batch& batch : std::span(batches_.data(), std::exchange(count_, 0))) {
        batch.page = batch.secondPage = nullptr;
        batch.quads.clear();
        batch.onSecondPage.clear();
        batch.allSmall = true;
    }
}

Quad& BatchPlan::add(const Material& material, const geometry::Rect& box) {
    const auto cellAt = [this](double pixel) { return toInt(std::clamp(pixel * cellsPerPixel_, 0.0, SIDE - 1.0)); };
    const int left = cellAt(box.x), right = cellAt(box.right()), top = cellAt(box.y), bottom = cellAt(box.bottom());
    const auto forEachCell = [&](auto visit) {
        for (int row = top; row <= bottom; ++row)
            for (int column = left; column <= right; ++column)
                visit(lastBatch_[size_t(row) * SIDE + size_t(column)]);
    };

    uint32_t earliest = 0;
    // Joining the very batch found here is allowed, because quads within a batch draw in the order
    // they were added.
    forEachCell([&](uint32_t last) { earliest = std::max(earliest, last); });
    // The limit is 16384 / 50 = 327 cells, so 18 by 18 cells count as small and 19 by 18 do not.
    const bool small = (right - left + 1) * (bottom - top + 1) <= MOST_CELLS_OF_SMALL;
    const size_t index = batchFor(material, small, earliest);
    forEachCell([&](uint32_t& last) { last = uint32_t(index); });

    Batch& batch = batches_[index];
    batch.allSmall = batch.allSmall && small;
    if (material.page != batch.material.page) {
        if (!batch.secondPage) batch.secondPage = material.page;
        batch.onSecondPage.push_back(batch.quads.size());
    }
    return batch.quads.emplace_back();
}

// A large quad may join only a batch of its own material that has no second page, and once it has,
// `allSmall` keeps a second page out.
bool BatchPlan::Batch::takes(const Material& wanted, bool small) const {
    if (quads.size() == Device::MAX_QUADS) return false;
    if (wanted == material) return small || !secondPage;
    const bool pairs =
        wanted.shader == Shader::Plain && material.shader == Shader::Plain && wanted.blend == material.blend;
    return pairs && small && allSmall && (!secondPage || secondPage == wanted.page);
}

size_t BatchPlan::batchFor(const Material& material, bool small, size_t earliest) {
    for (size_t i = earliest; i < count_; ++i)
        if (batches_[i].takes(material, small)) return i;
    if (count_ == batches_.size()) batches_.emplace_back();
    batches_[count_].material = material;
    batches_[count_].page = material.page;
    return count_++;
}

int BatchPlan::draw(Device& device) {
    const int calls = int(count_);
    for (Batch& batch : std::span(batches_.data(), count_)) {
        // The shader changes only now, since `takes` pairs pages only while the batch's material
        // is still `Plain`.
        if (batch.secondPage) {
            batch.material.shader = Shader::Pair;
            batch.material.secondPage = batch.secondPage.get();
        }
        // Marks the vertex for the second page: u = 0.25 becomes -1.25, which the pair shader
        // recognises as below -0.5 and turns back into 0.25.
        for (const size_t quad : batch.onSecondPage)
            for (Vertex& vertex : batch.quads[quad])
                vertex.u = -1 - vertex.u;
        device.draw(batch.quads, batch.material);
    }
    clear();
    return calls;
}

}
