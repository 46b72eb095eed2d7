/*
 * Compiles the XML of a layout into JSON that gives a class, parameters and constructor arguments
 * for each element. compileLayout checks the root and hands it to an ElementCompiler, which makes
 * another one for each child. Within an element, describe finds the kind, reads the size, runs the
 * kind's set-up method, places the element and converts the attributes that are left. These steps
 * pass their results on in size_, scale_, params_ and arguments_, so their order matters.
 */
#include "bake/interface/Layout.h"

#include "bake/core/Expression.h"
#include "bake/interface/Json.h"

#include <fmt/format.h>

#include <numbers>
#include <set>

namespace bake {

namespace {

// Decides how convert checks an attribute and writes it as JSON.
enum class Type { NUMBER, FLAG, TEXT, COLOUR };

/// The properties that a source sets under their own names.
const std::map<std::string, Type> PROPERTIES = {
    {"name", Type::TEXT},
    {"x", Type::NUMBER},
    {"y", Type::NUMBER},
    {"scaleX", Type::NUMBER},
    {"scaleY", Type::NUMBER},
    {"alpha", Type::NUMBER},
    {"visible", Type::FLAG},
    {"touchable", Type::FLAG},
    {"useHandCursor", Type::FLAG},
    {"blendMode", Type::TEXT},
    {"includeInParentBounds", Type::FLAG},
    {"saturated", Type::FLAG},
    {"width", Type::NUMBER},
    {"contentWidth", Type::NUMBER},
    {"contentHeight", Type::NUMBER},
    {"hitTestByContentSize", Type::FLAG},
    {"touchableChildren", Type::FLAG},
    {"color", Type::COLOUR},
    {"mode", Type::TEXT},
    {"hAlign", Type::TEXT},
    {"vAlign", Type::TEXT},
    {"textureScale", Type::NUMBER},
    {"fontSize", Type::NUMBER},
    {"autoScale", Type::FLAG},
    {"autoSize", Type::TEXT},
    {"letterSpacing", Type::NUMBER},
    {"autoSizeMode", Type::TEXT},
    {"clipContent", Type::FLAG},
    {"pageWidth", Type::NUMBER},
    {"pageHeight", Type::NUMBER},
};

// Names that a source may use in place of a "#RRGGBB" value.
const std::map<std::string, int> COLOURS = {
    {"white", 0xFFFFFF}, {"cream", 0xFFECC3}, {"gold", 0xFFD24A},  {"green", 0x9BF06A}, {"red", 0xFF6A5C},
    {"blue", 0x7CCBFF},  {"aqua", 0xA6F0EA},  {"brown", 0x5A3820}, {"tan", 0x96703F},   {"navy", 0x123A52},
    {"grey", 0xB9C4CC},  {"pink", 0xFF9BE4},  {"black", 0x000000},
};

/// For each look of text, its fonts by the largest size that they serve well.
const std::map<std::string, std::map<double, std::string>> LOOKS = {
    {"plain", {{40, "GameFont38"}, {48, "GameFont46"}, {56, "GameFont50"}, {1e9, "GameFont72"}}},
    {"stroke", {{56, "GameFont46Stroke"}, {1e9, "GameFont72Stroke"}}},
    {"display", {{1e9, "DisplayFont75"}}},
};

constexpr double DEFAULT_FONT_SIZE = 46;
// Every rect is made as a square of this side and then scaled to its size.
constexpr double RECT_SIDE = 50;
/// What a label is made with before its properties set it up.
const char* const LABEL_ARGUMENTS[] = {"200", "100", "\"\"", "\"default\"", "46", "16777215"};
constexpr double CANVAS_WIDTH = 1536, CANVAS_HEIGHT = 2048;
constexpr int CANVAS_COLOUR = 0x2E5A6C;

struct Pair {
    double x = 0, y = 0;
};

// Checks a value from the source and gives its JSON text. Numbers are parsed and written anew, so
// a malformed one throws here.
std::string convert(const std::string& value, Type type) {
    switch (type) {
    case Type::NUMBER: return formatNumber(parseNumber(value));
    case Type::TEXT: return json::string(value);
    case Type::FLAG:
        if (value != "true" && value != "false") throw std::runtime_error('"' + value + "\" is not true or false");
        return value;
    case Type::COLOUR: break;
    }
    if (COLOURS.contains(value)) return std::to_string(COLOURS.at(value));
    if (value.size() != 7 || value[0] != '#' || value.find_first_not_of("0123456789abcdefABCDEF", 1) != value.npos)
        throw std::runtime_error('"' + value + "\" is not a colour");
    // JSON has no hexadecimal numbers, so "#FF0000" becomes 16711680. The test above has left
    // exactly six digits, which fit an int.
    return std::to_string(std::stoi(value.substr(1), nullptr, 16));
}

// Wraps a constructor argument. The value must already be JSON, so a text needs its quotes.
std::string argument(std::string value) {
    return json::object({{"value", std::move(value)}});
}

/// Compiles one element. Each attribute is ticked off as it is read, so that a misspelt one is left over.
class ElementCompiler {
public:
    // Keeps a reference to the catalogue, which must outlive the compiler.
    ElementCompiler(pugi::xml_node node, const PictureCatalogue& pictures) : node_(node), pictures_(pictures) {}

    std::string compile() {
        try {
            describe();
        } catch (const std::runtime_error& error) {
            // The children are compiled outside this try block, so a message names the element at
            // fault and not each of its ancestors as well.
            throw std::runtime_error(
                fmt::format("<{} name=\"{}\">: {}", node_.name(), node_.attribute("name").value(), error.what()));
        }
        json::Members element{
            {"cls", json::string(kind_->cls)}, {"params", json::object(params_)}, {"customParams", "{}"}};
        if (!arguments_.empty()) element["constructorParams"] = json::array(arguments_);
        if (kind_->container) {
            std::vector<std::string> children;
            // Children keep the order of the source, each on a line of its own.
            for (const pugi::xml_node child : node_)
                children.push_back('\n' + ElementCompiler(child, pictures_).compile());
            element["children"] = json::array(children);
        }
        return json::object(element);
    }

private:
    struct Kind {
        const char* cls;
        bool container;
        // Adds what is special to the kind. It runs after "size" is read and may change size_ and
        // scale_ for place.
        void (ElementCompiler::*setUp)();
    };
    static const std::map<std::string, Kind> KINDS;

    void describe() {
        const bool isRoot = node_.name() == std::string_view("layout");
        // The root is always a layout element; its "as" chooses the kind, a box by default.
        // Elsewhere "as" is never ticked off and so ends as an unknown attribute.
        const auto kind = KINDS.find(isRoot ? take("as", "box") : node_.name());
        if (kind == KINDS.end()) throw std::runtime_error("there is no such element or template");
        kind_ = &kind->second;
        // Particles may hold an element because their emitter is written as one.
        if (!kind_->container && kind->first != "particles" && node_.first_child().type() == pugi::node_element)
            throw std::runtime_error("it cannot hold other elements");
        if (isRoot) params_["name"] = json::string("root");

        // Must come before the set-up method, which may need the size or replace it.
        size_ = takePair("size");
        (this->*kind_->setUp)();
        place();
        // Runs last, so what the source states wins over the defaults set above, such as the name
        // "root" or the white of a text.
        for (const pugi::xml_attribute attribute : node_.attributes()) {
            if (taken_.contains(attribute.name())) continue;
            const auto property = PROPERTIES.find(attribute.name());
            if (property == PROPERTIES.end())
                throw std::runtime_error(fmt::format("unknown attribute \"{}\"", attribute.name()));
            params_[property->first] = convert(attribute.value(), property->second);
        }
    }

    // Nothing to set up: a group's size is not written out and only helps place to work out
    // "center", "pivot" and "mirror".
    void group() {}

    void box() {
        if (size_) setPair("contentWidth", "contentHeight", *size_);
        // A button reacts as a whole: its full content size takes the touch and its children take
        // none.
        if (convert(take("button", "false"), Type::FLAG) == "false") return;
        params_["hitTestByContentSize"] = params_["useHandCursor"] = "true";
        params_["touchableChildren"] = "false";
    }

    // A known picture reaches its size by scaling: one of 100 x 50 with a size of 200 x 100 gets a
    // scale of 2 both ways, and size_ falls back to 100 x 50, the size before scaling. For an
    // unknown texture the size is written as width and height. With neither measures nor size,
    // size_ stays empty, and a later step that needs it throws.
    void image() {
        const PictureMeasures* picture = addTexture();
        if (size_ && !picture) return setPair("width", "height", *size_);
        if (!picture) return;
        if (size_) scale_ = {size_->x / picture->width, size_->y / picture->height};
        size_ = {picture->width, picture->height};
    }

    void fit() {
        params_["mode"] = json::string("fit");
        tile();
    }

    void tile() {
        addTexture();
        setPair("width", "height", size());
    }

    // A "ratio" in the source goes before the slices of the picture and also serves textures that
    // the catalogue lacks.
    void nineSlice() {
        addSlices("NineSliceTextures", node_.attribute("ratio") ? takeNumbers("ratio", 4) : sliceRatios(), {});
    }

    void threeSlice() {
        const std::string direction = take("direction", "horizontal");
        if (node_.attribute("ratio")) return addSlices("ThreeSliceTextures", takeNumbers("ratio", 2), direction);
        const std::vector<double> ratios = sliceRatios();
        // The ratios lie as x, y, width, height, so one axis takes every second value: 0 and 2
        // across, 1 and 3 down.
        const int axis = direction == "vertical" ? 1 : 0;
        addSlices("ThreeSliceTextures", {ratios[axis], ratios[axis + 2]}, direction);
    }

    void rect() {
        arguments_.assign(2, argument(formatNumber(RECT_SIDE)));
        // A size of 150 x 25 gives the scales 3 and 0.5. size_ then becomes the square's own, so a
        // pivot is given in the square's units.
        scale_ = {size().x / RECT_SIDE, size().y / RECT_SIDE};
        size_ = {RECT_SIDE, RECT_SIDE};
    }

    void text() {
        const double fontSize = number(node_, "fontSize", DEFAULT_FONT_SIZE);
        const std::string font = take("font", "stroke");
        // Takes the first font whose limit is not below the size: "plain" at 40 gives GameFont38,
        // at 44 GameFont46. The limit of 1e9 catches every larger size. A name that is no look is
        // used as the font itself.
        params_["fontName"] = json::string(LOOKS.contains(font) ? LOOKS.at(font).lower_bound(fontSize)->second : font);
        params_["fontSize"] = formatNumber(fontSize);
        params_["color"] = convert("white", Type::COLOUR);
        // The text shrinks or grows by itself unless the source chooses "autoSize"; an "autoScale"
        // in the source still replaces this.
        if (!node_.attribute("autoSize")) params_["autoScale"] = "true";
        input();
        arguments_.clear();
        for (const char* value : LABEL_ARGUMENTS)
            arguments_.push_back(argument(value));
    }

    void input() {
        // The text is the element's content and not an attribute. A size is required here, for
        // labels as well.
        params_["text"] = json::string(node_.text().get());
        setPair("width", "height", size());
    }

    void clip() {
        arguments_ = {
            json::object({{"cls", json::string("TextureList")}, {"value", json::string(takeRequired("prefix"))}})};
    }

    void scroll() {
        params_["clipContent"] = "true";
        // With a "gap" the children are laid out by flow, where the size may be missing; without
        // one the pane must have a size.
        if (node_.attribute("gap")) return flow();
        setPair("width", "height", size());
    }

    void flow() {
        if (size_) setPair("width", "height", *size_);
        const json::Members settings{{"gap", convert(take("gap", "0"), Type::NUMBER)},
                                     {"horizontalAlign", json::string("left")}};
        params_["layout"] = json::object({{"cls", json::string("WrapLayout")}, {"params", json::object(settings)}});
    }

    void particles() {
        // The first child is the emitter. It is passed on as XML text inside a JSON string and is
        // not compiled as an element.
        if (node_.first_child().type() != pugi::node_element) throw std::runtime_error("it holds no emitter");
        params_["name"] = json::string("particle");
        arguments_ = {
            json::object({{"cls", json::string("XmlAsset")},
                          {"name", json::string("")},
                          {"constructorParams", json::array({argument(json::string(toText(node_.first_child())))})}})};
        // Adds the texture as the second constructor argument, so it has to follow the assignment
        // above.
        addTexture();
    }

    /// `size_` is the element's size before `scale_`. `at` and `center` say where it shows, wherever its pivot is.
    void place() {
        // "scale" multiplies what the set-up method chose, so a picture fitted to a size by a
        // factor of 2 and given a scale of 1.5 ends at 3.
        const double scale = parseNumber(take("scale", "1"));
        scale_ = {scale_.x * scale, scale_.y * scale};
        Pair position = takePair("at").value_or(Pair{});
        // Goes before "at" when both are given. A centre of 100 50 for a size of 40 x 20 at scale
        // 2 puts the corner at 60 30.
        if (const auto centre = takePair("center"))
            position = {centre->x - size().x * scale_.x / 2, centre->y - size().y * scale_.y / 2};

        Pair pivot;
        // A pivot is measured in the element's units before scaling; "center" needs a known size.
        if (const std::string value = take("pivot", ""); !value.empty())
            pivot = value == "center" ? Pair{size().x / 2, size().y / 2} : *takePair("pivot");
        // The written position is that of the pivot, so it moves along with it. An element at 10
        // 10 with a size of 40 x 20 and a centred pivot gets 30 20, and its corner still shows at
        // 10 10.
        position = {position.x + pivot.x * scale_.x, position.y + pivot.y * scale_.y};
        if (convert(take("mirror", "false"), Type::FLAG) == "true") {
            // A negative scale flips the element about its pivot; this shift brings it back over
            // the same area. With the pivot at 0, a width of 40 and a scale of 1, x goes from 10
            // to 50. A centred pivot needs no shift.
            position.x += (size().x - 2 * pivot.x) * scale_.x;
            scale_.x = -scale_.x;
        }

        setPair("x", "y", position);
        if (pivot.x != 0 || pivot.y != 0) setPair("pivotX", "pivotY", pivot);
        if (scale_.x != 1 || scale_.y != 1) setPair("scaleX", "scaleY", scale_);
        // Sources give degrees, the output radians: 90 becomes about 1.5708. The turn is about the
        // pivot and does not enter into the position above.
        if (const double degrees = parseNumber(take("rotate", "0")))
            params_["rotation"] = formatNumber(degrees * std::numbers::pi / 180);
    }

    /// Gives the picture's measures, which only the interface's own pictures have.
    const PictureMeasures* addTexture() {
        const std::string name = takeRequired("texture");
        arguments_.push_back(json::object({{"cls", json::string("TextureRef")}, {"textureName", json::string(name)}}));
        // Null for a texture outside the catalogue, which is no error here.
        return pictures_.contains(name) ? &pictures_.at(name) : nullptr;
    }

    std::vector<double> sliceRatios() {
        const auto picture = pictures_.find(takeRequired("texture"));
        if (picture == pictures_.end() || !picture->second.slice)
            throw std::runtime_error("no picture " + takeRequired("texture") +
                                     " has slices; name another or give \"ratio\"");
        const auto& [width, height, slice] = picture->second;
        const auto [left, top, right, bottom] = *slice;
        // The corner where the middle part begins, then its width and height, all as shares of the
        // picture. With a width of 100, a left of 20 and a right of 30, x is 0.2 and the width
        // 0.5.
        return {left / width, top / height, 1 - (left + right) / width, 1 - (top + bottom) / height};
    }

    void addSlices(const char* cls, const std::vector<double>& ratios, const std::string& direction) {
        std::vector<std::string> items;
        for (const double ratio : ratios)
            items.push_back(formatNumber(ratio));
        // Only three slices have a direction; for nine it is empty and left out.
        if (!direction.empty()) items.push_back(json::string(direction));
        arguments_ = {json::object({{"cls", json::string(cls)},
                                    {"textureName", json::string(takeRequired("texture"))},
                                    {"scaleRatio", json::array(items)}})};
        setPair("width", "height", size());
    }

    Pair size() const {
        // Reached when a kind or a placement needs a size that neither the source nor a known
        // picture gave.
        if (!size_) throw std::runtime_error("it needs a \"size\"");
        return *size_;
    }

    void setPair(const char* first, const char* second, Pair pair) {
        params_[first] = formatNumber(pair.x);
        params_[second] = formatNumber(pair.y);
    }

    std::string take(const char* attribute, const char* fallback) {
        // Ticked even when the attribute is missing, which does no harm: only attributes that are
        // present are checked later.
        taken_.insert(attribute);
        return node_.attribute(attribute).as_string(fallback);
    }

    std::string takeRequired(const char* attribute) {
        taken_.insert(attribute);
        return required(node_, attribute);
    }

    std::vector<double> takeNumbers(const char* attribute, std::size_t count) {
        taken_.insert(attribute);
        return numbers(node_, attribute, count);
    }

    std::optional<Pair> takePair(const char* attribute) {
        // A missing pair is no error, but one that is present must hold exactly two numbers.
        if (!node_.attribute(attribute)) return std::nullopt;
        const std::vector<double> values = takeNumbers(attribute, 2);
        return Pair{values[0], values[1]};
    }

    pugi::xml_node node_;
    const PictureCatalogue& pictures_;
    // Set by describe; compile reads it only after that has succeeded.
    const Kind* kind_ = nullptr;
    std::set<std::string> taken_;
    // Values are finished JSON. A later write to the same key replaces the earlier one.
    json::Members params_;
    // In the order in which the constructor takes them.
    std::vector<std::string> arguments_;
    std::optional<Pair> size_;
    Pair scale_{1, 1};
};

// The element names that a source may use. The pointers to the set-up methods tie each name to its
// case above.
const std::map<std::string, ElementCompiler::Kind> ElementCompiler::KINDS = {
    {"group", {"Container", true, &ElementCompiler::group}},
    {"box", {"SpriteBox", true, &ElementCompiler::box}},
    {"scroll", {"ScrollPane", true, &ElementCompiler::scroll}},
    {"flow", {"LayoutPanel", true, &ElementCompiler::flow}},
    {"image", {"Image", false, &ElementCompiler::image}},
    {"fit", {"ImageBox", false, &ElementCompiler::fit}},
    {"slice", {"NineSliceImage", false, &ElementCompiler::nineSlice}},
    {"strip", {"ThreeSliceImage", false, &ElementCompiler::threeSlice}},
    {"tile", {"TileImage", false, &ElementCompiler::tile}},
    {"rect", {"SolidRect", false, &ElementCompiler::rect}},
    {"text", {"TextLabel", false, &ElementCompiler::text}},
    {"input", {"TextEntry", false, &ElementCompiler::input}},
    {"clip", {"FrameClip", false, &ElementCompiler::clip}},
    {"particles", {"ImageParticles", false, &ElementCompiler::particles}},
};

}

// Gives the whole file: a version, the canvas settings and the tree of elements. Whatever the kind
// chosen by "as", the root must be named layout.
std::string compileLayout(pugi::xml_node root, const PictureCatalogue& pictures) {
    if (root.name() != std::string_view("layout")) throw std::runtime_error("the root element must be <layout>");
    const std::string canvas = json::object({{"x", formatNumber(CANVAS_WIDTH)}, {"y", formatNumber(CANVAS_HEIGHT)}});
    const std::string setting = json::object({{"canvasSize", canvas}, {"canvasColor", std::to_string(CANVAS_COLOUR)}});
    return json::object({{"version", json::string("1.0")},
                         {"setting", setting},
                         {"layout", ElementCompiler(root, pictures).compile()}}) +
           '\n';
}

}
