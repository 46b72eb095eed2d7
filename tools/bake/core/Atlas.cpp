/*
 * Turns named pictures into atlas pages, and writes a page out as a texture with an XML
 * description. packAtlas first merges sprites with equal pixels into groups, then packs one
 * rectangle for each group and starts another page for whatever did not fit. A rectangle's id
 * leads back to its group, since partitioning moves the rectangles about. The groups point into
 * the caller's sprites, which must stay in place until the pages are drawn.
 */
#include "bake/core/Atlas.h"

#include <fmt/format.h>
#include <stb_rect_pack.h>

#include <algorithm>
#include <set>
#include <tuple>

namespace bake {

namespace {

constexpr int MARGIN = 1;
constexpr int WIDTH_STEP = 128;

/// Each entry lists the sprites that share one picture; a rectangle's id is its index.
using Groups = std::vector<std::vector<const Sprite*>>;
using Rectangles = std::vector<stbrp_rect>;

// The width in the key tells a 2x8 picture from a 4x4 one with the same bytes. Extruded sprites
// stay apart from the others because their margins are drawn differently. The keys are views into
// the sprites, so no pixels are copied.
Groups groupEqual(const std::vector<Sprite>& sprites) {
    Groups groups;
    std::set<std::string_view> names;
    std::map<std::tuple<int, bool, std::string_view>, std::size_t> known;
    for (const Sprite& sprite : sprites) {
        if (!names.insert(sprite.name).second) throw std::runtime_error("two pictures are named " + sprite.name);
        const auto [entry, isNew] =
            known.try_emplace({sprite.image.width(), sprite.extruded, sprite.image.bytes()}, groups.size());
        if (isNew) groups.emplace_back();
        groups[entry->second].push_back(&sprite);
    }
    return groups;
}

bool place(Rectangles& rectangles, int width, int height) {
    stbrp_context context;
    // With a node for each column, the packer need not round widths up to save nodes.
    std::vector<stbrp_node> nodes(width);
    stbrp_init_target(&context, width, height, nodes.data(), width);
    return stbrp_pack_rects(&context, rectangles.data(), static_cast<int>(rectangles.size())) != 0;
}

Box extent(const Rectangles& rectangles) {
    Box box;
    for (const auto& rectangle : rectangles) {
        box.width = std::max(box.width, rectangle.x + rectangle.w);
        box.height = std::max(box.height, rectangle.y + rectangle.h);
    }
    return box;
}

/// Tries narrower pages for rectangles that are known to fit, and keeps the smallest.
void tighten(Rectangles& rectangles, int maxSize) {
    const auto area = [](const Rectangles& placed) { return extent(placed).width * extent(placed).height; };
    // With maxSize 2048 this tries 1920, 1792 and so on down to 128, and stops at the first width
    // that leaves something out. On equal areas the wider page stays.
    for (int width = maxSize - WIDTH_STEP; width > 0; width -= WIDTH_STEP) {
        Rectangles attempt = rectangles;
        if (!place(attempt, width, maxSize)) return;
        if (area(attempt) < area(rectangles)) rectangles = attempt;
    }
}

void paste(Image& page, const Sprite& sprite, const Box& box) {
    // An extruded sprite also fills its margin: x runs from -1 to the width, and the clamp repeats
    // the edge pixels there. Other margins stay transparent.
    const int reach = sprite.extruded ? MARGIN : 0;
    for (int y = -reach; y < box.height + reach; ++y) {
        for (int x = -reach; x < box.width + reach; ++x)
            page.at(box.x + x, box.y + y) =
                sprite.image.at(std::clamp(x, 0, box.width - 1), std::clamp(y, 0, box.height - 1));
    }
}

AtlasPage drawPage(const Rectangles& rectangles, const Groups& groups) {
    const Box size = extent(rectangles);
    AtlasPage page{Image(size.width, size.height), {}};
    for (const auto& rectangle : rectangles) {
        const Box box{rectangle.x + MARGIN, rectangle.y + MARGIN, rectangle.w - 2 * MARGIN, rectangle.h - 2 * MARGIN};
        paste(page.image, *groups[rectangle.id].front(), box);
        // Equal sprites share the box but keep their own names and frames, as their transparent
        // borders may differ.
        for (const Sprite* sprite : groups[rectangle.id])
            page.regions.push_back({sprite->name, box, sprite->frame});
    }
    std::sort(page.regions.begin(), page.regions.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return page;
}

}

// A 64x64 picture with a 10x12 drawing at (5, 7) gets the frame {5, 7, 64, 64}. A blank one keeps
// a single transparent pixel, so that it still has a region.
Sprite Sprite::trimmed(std::string name, const Image& image) {
    Box bounds = image.contentBounds();
    if (bounds.width == 0) bounds = {0, 0, 1, 1};
    return {std::move(name), image.cropped(bounds), {bounds.x, bounds.y, image.width(), image.height()}, false};
}

Sprite Sprite::whole(std::string name, Image image) {
    // Has to be measured before the image is moved away.
    const Box frame{0, 0, image.width(), image.height()};
    return {std::move(name), std::move(image), frame, true};
}

std::vector<AtlasPage> packAtlas(const std::vector<Sprite>& sprites, int maxSize) {
    const Groups groups = groupEqual(sprites);
    Rectangles waiting;
    for (const auto& group : groups) {
        const Image& image = group.front()->image;
        waiting.push_back({static_cast<int>(waiting.size()), image.width() + 2 * MARGIN, image.height() + 2 * MARGIN});
        // A rectangle that fits an empty page is placed sooner or later, so the loop below ends.
        // At 2048 the longest side a picture can have is 2046 pixels.
        if (std::max(waiting.back().w, waiting.back().h) > maxSize)
            throw std::runtime_error(group.front()->name + " is larger than an atlas page");
    }

    std::vector<AtlasPage> pages;
    while (!waiting.empty()) {
        place(waiting, maxSize, maxSize);
        const auto rest = std::stable_partition(waiting.begin(), waiting.end(), [](auto& r) { return r.was_packed; });
        Rectangles placed(waiting.begin(), rest);
        waiting.erase(waiting.begin(), rest);
        tighten(placed, maxSize);
        pages.push_back(drawPage(placed, groups));
    }
    return pages;
}

void writeAtlas(Outputs& outputs, const Path& texture, const AtlasPage& page, double scale) {
    std::string xml = fmt::format(R"(<atlas image="{}")", texture.filename().string());
    xml += scale == 1 ? ">\n" : fmt::format(" scale=\"{}\">\n", scale);
    for (const auto& [name, box, frame] : page.regions) {
        xml += fmt::format(R"(  <region name="{}" x="{}" y="{}" width="{}" height="{}")", name, box.x, box.y, box.width,
                           box.height);
        // Left out for a sprite whose box is the full picture.
        if (frame != Box{0, 0, box.width, box.height})
            xml += fmt::format(R"( offsetX="{}" offsetY="{}" fullWidth="{}" fullHeight="{}")", frame.x, frame.y,
                               frame.width, frame.height);
        xml += "/>\n";
    }
    outputs[Path(texture).replace_extension(".xml")] = xml + "</atlas>\n";
    outputs[texture] = texture.extension() == ".png" ? page.image.toPng() : page.image.toTex();
}

}
