/*
 * Rewrites an SVG tree in place, from the leaves up, into plain SVG. One walk replaces palette
 * colours, sets lettering as paths and turns each shape with a `paint` into a group of layered
 * copies of itself. Children come before parents because a solid shape moves its finished children
 * into its group before it is removed. The walk also numbers the shapes, which keeps their
 * gradient and clip ids apart.
 */
#include "bake/interface/Paint.h"

#include "bake/core/Expression.h"
#include "bake/interface/Typeface.h"

#include <fmt/format.h>

namespace bake {

namespace {

using Attributes = std::initializer_list<std::pair<const char*, std::string>>;

constexpr double DEFAULT_INK = 3;
constexpr double DEFAULT_BEVEL = 5;

pugi::xml_node with(pugi::xml_node node, Attributes attributes) {
    for (const auto& [name, value] : attributes)
        setAttribute(node, name, value);
    return node;
}

// Climbs to the nearest element that has the attribute, so an `ink` on a group holds for the
// shapes in it that set none. Ancestors still have theirs at this point, as they are painted after
// their children.
double inherited(pugi::xml_node node, const char* attribute, double fallback) {
    while (node && !node.attribute(attribute))
        node = node.parent();
    return number(node, attribute, fallback);
}

/// Draws one shape as layers of copies of itself, in a group that takes its place.
class ShapePainter {
public:
    ShapePainter(pugi::xml_node shape, const Paint& paint, int serial)
        : shape_(shape), paint_(paint), id_(fmt::format("shape{}", serial)), ink_(inherited(shape, "ink", DEFAULT_INK)),
          bevel_(inherited(shape, "bevel", DEFAULT_BEVEL)), group_(shape.parent().insert_child_before("g", shape)) {
        with(group_, {{"stroke-linejoin", "round"}, {"stroke-linecap", "round"}});
        // These must act once, on the whole group. An opacity of 0.5 on every layer would let the
        // lower ones show through, and line() writes its own transform over the copy's.
        for (const char* name : {"transform", "opacity", "filter", "clip-path"}) {
            group_.append_copy(shape.attribute(name));
            shape.remove_attribute(name);
        }
    }

    void paintSolid() {
        // A stroke lies half on each side of the edge, hence the doubling: an ink of 3 gives a
        // stroke of 6, whose inner half the filled copy then covers.
        if (ink_ > 0) with(line(group_, INK, 2 * ink_, 0), {{"fill", INK}});
        pugi::xml_node gradient = with(group_.append_child("linearGradient"), {{"id", id_}, {"x2", "0"}, {"y2", "1"}});
        with(gradient.append_child("stop"), {{"offset", "0"}, {"stop-color", mix(paint_.base, paint_.light)}});
        with(gradient.append_child("stop"), {{"offset", "0.55"}, {"stop-color", paint_.base}});
        with(gradient.append_child("stop"),
             {{"offset", "1"}, {"stop-color", mix(paint_.base, mix(paint_.base, paint_.dark))}});
        with(copy(group_), {{"fill", fmt::format("url(#{})", id_)}});

        copy(with(group_.append_child("clipPath"), {{"id", id_ + "clip"}}));
        pugi::xml_node inside = with(group_.append_child("g"), {{"clip-path", fmt::format("url(#{}clip)", id_)}});
        // The layers copy attributes only, so the children exist once. Here they come under the
        // clip, and beneath the bevel strokes that are added later.
        while (shape_.first_child())
            inside.append_move(shape_.first_child());
        if (bevel_ == 0) return;
        // A negative bevel sinks the shape: the shade is then on the side of the light.
        const double side = bevel_ > 0 ? 1 : -1;
        // A bevel of 5 gives a dark stroke 5 wide, shifted by -2.5 on both axes, so the clip
        // leaves it mainly at the bottom right. The light stroke is 3 wide, shifted by 1.5, and
        // shows at the top left. A bevel of -5 flips both shifts.
        const double shade = bevel_ * side;
        const double light = shade * 0.6;
        with(line(inside, paint_.dark, shade, -side * shade / 2), {{"stroke-opacity", "0.75"}});
        with(line(inside, paint_.light, light, side * light / 2), {{"stroke-opacity", bevel_ > 0 ? "0.85" : "0.4"}});
    }

    void paintTube(double width) {
        if (ink_ > 0) line(group_, INK, width + 2 * ink_, 0);
        line(group_, paint_.dark, width, 0);
        line(group_, paint_.base, width * 0.72, -width * 0.1);
        line(group_, paint_.light, width * 0.22, -width * 0.2);
    }

private:
    static std::string mix(const std::string& a, const std::string& b) {
        // Clearing the lowest bit of each channel keeps it from sliding into the next one:
        // 0x0001ff halves to 0x00007f, not 0x0000ff. Colours must be written as # and six hex
        // digits.
        const auto halved = [](const std::string& colour) {
            return (std::stoi(colour.substr(1), nullptr, 16) & 0xFEFEFE) / 2;
        };
        return fmt::format("#{:06x}", halved(a) + halved(b));
    }

    pugi::xml_node copy(pugi::xml_node parent) const {
        pugi::xml_node bare = parent.append_child(shape_.name());
        for (const pugi::xml_attribute attribute : shape_.attributes())
            bare.append_copy(attribute);
        return bare;
    }

    pugi::xml_node line(pugi::xml_node parent, const std::string& colour, double width, double shift) const {
        return with(copy(parent), {{"fill", "none"},
                                   {"stroke", colour},
                                   {"stroke-width", formatNumber(width)},
                                   {"transform", fmt::format("translate({0} {0})", formatNumber(shift))}});
    }

    pugi::xml_node shape_;
    const Paint& paint_;
    std::string id_;
    double ink_;
    double bevel_;
    pugi::xml_node group_;
};

/// Turns the element into a group of one path a letter, centred on the origin and standing on it.
/// With `bend`, the letters follow the top of a circle of that radius.
void setLettering(pugi::xml_node node, const Typeface& typeface) {
    const double size = numbers(node, "size", 1)[0];
    const double spacing = number(node, "spacing", 0);
    const double bend = number(node, "bend", 0);
    std::vector<Typeface::Glyph> glyphs;
    // There is one gap fewer than letters: advances of 10, 10 and 10 with a spacing of 2 give -2 +
    // 36 = 34.
    double width = -spacing;
    for (const char letter : required(node, "text")) {
        const auto glyph = letter > 0 ? typeface.glyph(letter) : std::nullopt;
        if (!glyph) throw std::runtime_error("<lettering> takes ASCII only");
        width += glyphs.emplace_back(*glyph).advance * size + spacing;
    }

    node.set_name("g");
    const double scale = size * typeface.unit();
    double pen = -width / 2;
    for (const auto& glyph : glyphs) {
        const double half = glyph.advance * size / 2;
        // The letter turns about a centre `bend` below the baseline, by arc length over radius, in
        // degrees: 50 along a bend of 200 is 0.25 radians, or 14.3 degrees. A negative bend puts
        // the centre above.
        const std::string place = bend == 0 ? fmt::format("translate({})", pen + half)
                                            : fmt::format("rotate({} 0 {})", (pen + half) / bend * 57.2958, bend);
        with(node.append_child("path"),
             {{"d", glyph.path}, {"transform", fmt::format("{} translate({}) scale({})", place, -half, scale)}});
        pen += 2 * half + spacing;
    }
    // The paths inherit this width but are drawn scaled, so it is divided by the scale first: at a
    // scale of 0.05, a width of 2 is written as 40.
    setAttribute(node, "stroke-width", formatNumber(number(node, "stroke-width", 0) / scale));
}

class Painter {
public:
    Painter(const Palette& palette, const Typeface& typeface) : palette_(palette), typeface_(typeface) {}

    void visit(pugi::xml_node node) {
        // Painting a child inserts its group and removes the child, so the loop runs over a list
        // taken beforehand. That also keeps the new layers, which still carry `paint`, from being
        // visited.
        const std::vector<pugi::xml_node> children(node.begin(), node.end());
        for (const pugi::xml_node child : children)
            visit(child);
        // This comes before painting because the layers copy the attributes as they then stand.
        resolveColours(node);
        if (node.name() == std::string_view("lettering")) setLettering(node, typeface_);
        if (!node.attribute("paint")) return;

        ShapePainter painter(node, find(node.attribute("paint").value()), ++shapes_);
        node.attribute("tube") ? painter.paintTube(number(node, "tube", 0)) : painter.paintSolid();
        node.parent().remove_child(node);
    }

private:
    const Paint& find(const std::string& name) const {
        const auto paint = palette_.find(name);
        if (paint == palette_.end()) throw std::runtime_error("the palette has no paint " + name);
        return paint->second;
    }

    /// "@gold", "@gold.light", "@gold.dark" and "@ink" stand for colours of the palette.
    void resolveColours(pugi::xml_node node) const {
        for (pugi::xml_attribute attribute : node.attributes()) {
            const std::string value = attribute.value();
            if (value == "@ink") {
                attribute = INK;
            } else if (value.starts_with('@')) {
                // For "@gold.light" the dot is at 5, which leaves 4 letters, "gold". Without a dot
                // the length is huge and substr() stops at the end of the text.
                const Paint& paint = find(value.substr(1, value.find('.') - 1));
                attribute = (value.ends_with(".light")  ? paint.light
                             : value.ends_with(".dark") ? paint.dark
                                                        : paint.base)
                                .c_str();
            }
        }
    }

    const Palette& palette_;
    const Typeface& typeface_;
    int shapes_ = 0;
};

}

void applyPaints(pugi::xml_node svg, const Palette& palette, const Typeface& typeface) {
    Painter(palette, typeface).visit(svg);
}

}
