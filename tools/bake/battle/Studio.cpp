/*
 * Runs one recipe and collects the sprites and animation descriptions that it yields. Commands add
 * XML under parent_, which runInside moves to each nested element and back, while image, clip and
 * facing also hand their block to draw. The pictures come from modeller_, seen through the camera
 * that the interpreter's variables describe. claim lets a texture through once, and only for the
 * ordered kind. run moves the delivery out, so a Studio serves for one recipe.
 */
#include "bake/battle/Studio.h"

#include <fmt/format.h>

#include <sstream>

namespace bake::battle {

namespace {

constexpr int DIRECTIONS = 16;
const std::string SHADOWS = "shadows";

/// The attributes of an image or a clip. Its pivot is its centre unless it says otherwise.
Call::Named pivoted(Call& call) {
    // An empty pivot means the centre to frameAround. All named values still left in the call
    // become attributes, so a command must take its own ones first.
    Call::Named attributes{{"alignPivot", call.take("alignPivot").value_or(std::string())}};
    for (auto& attribute : call.takeRest())
        attributes.push_back(std::move(attribute));
    return attributes;
}

std::vector<std::string> frameNames(const std::string& prefix, int count) {
    // Numbers are padded to two digits, hence the limit: "run_" with a count of 3 gives "run_01"
    // to "run_03".
    if (count < 1 || count > 99) throw std::runtime_error("a clip has from 1 to 99 frames");
    std::vector<std::string> names;
    for (int frame = 1; frame <= count; ++frame)
        names.push_back(fmt::format("{}{:02}", prefix, frame));
    return names;
}

/// The smallest frame that holds `box` and has (0, 0) at the pivot. What lies beyond an edge pivot is cut off.
Box frameAround(const Box& box, std::string_view pivot) {
    // These are the distances from the pivot to the farther edge, at least 1. A box from x = -10
    // that is 30 wide reaches 20 to the right, so a centred frame runs from -20 to 20.
    const int across = std::max({1, -box.x, box.x + box.width}), down = std::max({1, -box.y, box.y + box.height});
    if (pivot == "left,center") return {0, -down, across, 2 * down};
    if (pivot == "center,bottom") return {-across, -down, 2 * across, down};
    if (pivot.empty()) return {-across, -down, 2 * across, 2 * down};
    throw std::runtime_error(fmt::format("no frame is drawn for the pivot \"{}\"", pivot));
}

Box intersection(const Box& a, const Box& b) {
    // Boxes that do not overlap still give a size of 1 by 1, so the result is never empty.
    const int x = std::max(a.x, b.x), y = std::max(a.y, b.y);
    return {x, y, std::max(1, std::min(a.x + a.width, b.x + b.width) - x),
            std::max(1, std::min(a.y + a.height, b.y + b.height) - y)};
}

}

Studio::Studio(const Cookbook& cookbook, Order order) : order_(std::move(order)), interpreter_(cookbook) {
    const std::pair<const char*, void (Studio::*)(Call&)> commands[] = {
        {"animation", &Studio::animation}, {"layer", &Studio::layer},        {"states", &Studio::states},
        {"image", &Studio::image},         {"frames", &Studio::clip},        {"state", &Studio::clip},
        {"facing", &Studio::facing},       {"particle", &Studio::particles}, {"sparticle", &Studio::particles},
        {"picture", &Studio::picture},
    };
    for (const auto& command : commands)
        interpreter_.addCommand(command.first, [this, method = command.second](Call& call) { (this->*method)(call); });

    // The camera's own defaults are the starting values, so a recipe that binds none of these gets
    // the usual view.
    const Camera usual;
    interpreter_.bind("pitch", Vec3(usual.pitch));
    interpreter_.bind("samples", Vec3(usual.samples));
    interpreter_.bind("outline", Vec3(usual.outline));
    interpreter_.bind("zoom", Vec3(1));
    for (const char* name : {"slant", "sun", "t", "frame", "direction"})
        interpreter_.bind(name, {});
    interpreter_.bind("kind", std::string("sprites"));
    interpreter_.bind("prefix", std::string());
}

Delivery Studio::run(const Block& recipe) {
    interpreter_.run(recipe);
    return std::move(delivery_);
}

void Studio::animation(Call& call) {
    pugi::xml_document document;
    parent_ = document;
    runInside(addElement("data", call.takeRest()), call.block());
    // The document dies with this call, so a handle kept in parent_ would dangle. Clearing it also
    // makes addElement refuse elements outside an animation.
    parent_ = {};
    std::ostringstream xml;
    document.save(xml, "  ", pugi::format_indent | pugi::format_no_declaration);
    // A run for another kind still executes the block for its sprites, but leaves the description
    // out.
    if (kind() == order_.kind) delivery_.descriptions["embeds/animations/" + call[0].string() + ".xml"] = xml.str();
}

void Studio::layer(Call& call) {
    Call::Named attributes = call.takeRest();
    attributes.insert(attributes.begin(), {"name", call[0]});
    // The scope confines the shadow kind to this layer. Inside it, textureName uses the prefix
    // "s_" and the camera draws the shadow only.
    const Interpreter::Scope scope(interpreter_);
    if (call[0].string() == "shadow") interpreter_.bind("kind", SHADOWS);
    runInside(addElement("layer", attributes), call.block());
}

void Studio::states(Call& call) {
    runInside(addElement("states", call.takeRest()), call.block());
}

void Studio::image(Call& call) {
    const std::string texture = textureName(call);
    pugi::xml_node element = addElement("image", pivoted(call));
    element.text() = texture.c_str();
    // The pivot is read back from the element, so the picture is framed for the same pivot that
    // the description states.
    draw({texture}, call.block(), 0, element.attribute("alignPivot").value());
}

void Studio::clip(Call& call) {
    const std::string prefix = textureName(call) + '_';
    // The count is taken before pivoted runs, or it would end up among the attributes.
    const auto frames = frameNames(prefix, static_cast<int>(call.takeNumber("count", 1)));
    pugi::xml_node element = addElement(call.command().c_str(), pivoted(call));
    element.append_child("frames").text() = prefix.c_str();
    draw(frames, call.block(), 0, element.attribute("alignPivot").value());
}

void Studio::facing(Call& call) {
    const std::string drawn = call[1].string(), letter = call.take("letter").value_or(drawn).string();
    const int count = static_cast<int>(call.takeNumber("count", 1));
    const int first = static_cast<int>(call.takeNumber("first", 0));
    const Call::Named attributes = pivoted(call);
    // Sixteen states share nine drawings. Direction 13 shows drawing min(13, 16 - 13) = 3
    // mirrored, made at a yaw of 67.5 degrees; 0 and 8 are never mirrored. When a drawing comes up
    // the second time, claim turns it down and only the state is added.
    for (int i = 0; i < DIRECTIONS; ++i) {
        // The right half of the circle is the left half, mirrored.
        const int direction = (first + i) % DIRECTIONS, drawing = std::min(direction, DIRECTIONS - direction);
        const std::string prefix = fmt::format("{}_{}{}_", textureName(call), drawn, drawing);
        pugi::xml_node state = addElement("state", attributes);
        state.prepend_attribute("name") = fmt::format("{}{}", letter, direction).c_str();
        if (drawing != direction) state.append_attribute("scaleX") = -1;
        state.append_child("frames").text() = prefix.c_str();

        const Interpreter::Scope scope(interpreter_);
        interpreter_.bind("direction", Vec3(drawing));
        draw(frameNames(prefix, count), call.block(), 360.0f * drawing / DIRECTIONS, "");
    }
}

void Studio::particles(Call& call) {
    addElement(call.command().c_str(), call.takeRest()).text() = call[0].string().c_str();
}

void Studio::picture(Call& call) {
    const std::string name = call[0].string();
    const Vec3 size = call[1].vector() * order_.scale;
    const Vec3 origin = call.take("origin").value_or(call[1].vector() / 2).vector() * order_.scale;
    const int blank = static_cast<int>(call.takeNumber("blank", 0) * order_.scale);
    if (!claim(name, call.block())) return;

    const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
    // The blank strip at the top is not rendered but stays in the frame. At scale 1, a size of 100
    // by 80 with a blank of 20 renders 100 by 60, placed at y = 20 in a frame of 100 by 80.
    const Box window{-round(origin.x), blank - round(origin.y), round(size.x), round(size.y) - blank};
    const Camera lens = camera();
    Sprite sprite = Sprite::whole(name, render(modeller_.build(call.block(), 0, lens.scale), lens, window));
    sprite.frame = {0, blank, window.width, window.height + blank};
    delivery_.sprites.push_back(std::move(sprite));
}

pugi::xml_node Studio::addElement(const char* tag, const Call::Named& attributes) {
    if (!parent_) throw std::runtime_error(fmt::format("{} must be inside an animation", tag));
    pugi::xml_node element = parent_.append_child(tag);
    for (const auto& [name, value] : attributes)
        element.append_attribute(std::string(name).c_str()) = value.string().c_str();
    return element;
}

void Studio::runInside(pugi::xml_node element, const Block& block) {
    // The outer element is put back afterwards, so the next statement adds a sibling and not a
    // child.
    const pugi::xml_node outer = std::exchange(parent_, element);
    interpreter_.run(block);
    parent_ = outer;
}

std::string Studio::textureName(const Call& call) const {
    // A reference is used as written, so the recipe must spell out any prefix in it.
    if (call.block().empty()) return call[0].string();
    // For shadows, "s_" replaces the prefix variable; the two are not joined.
    return (kind() == SHADOWS ? "s_" : interpreter_.variable("prefix").string()) + call[0].string();
}

bool Studio::claim(const std::string& texture, const Block& model) {
    // The insertion comes last because it marks the texture as drawn. One refused for its kind
    // stays unmarked and can still be drawn under the right kind.
    return !model.empty() && kind() == order_.kind && drawn_.insert(texture).second;
}

void Studio::draw(const std::vector<std::string>& frames, const Block& model, float yaw, std::string_view pivot) {
    // The first frame's name stands for the whole clip.
    if (!claim(frames.front(), model)) return;
    // The camera is read before the block runs, so variables bound inside the block do not change
    // the view.
    const Camera lens = camera();
    const std::size_t first = delivery_.sprites.size();
    // Starts from the smallest frame, 2 by 2 for a centred pivot. An unknown pivot raises its
    // error here, before anything is rendered.
    Box full = frameAround({}, pivot);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const Interpreter::Scope scope(interpreter_);
        interpreter_.bind("frame", Vec3(i));
        // t stops short of 1: four frames get 0, 0.25, 0.5 and 0.75, so a looping clip does not
        // show its start twice.
        interpreter_.bind("t", Vec3(1.0f * i / frames.size()));
        const Scene scene = modeller_.build(model, yaw, lens.scale);
        // own reaches equally far on both sides of a centred pivot and may be mostly empty, so
        // only its overlap with the model's extent is rendered.
        const Box extent = measure(scene, lens), own = frameAround(extent, pivot), window = intersection(extent, own);
        // Width and height grow separately, since the widest frame need not be the tallest. Each
        // brings its own offset along.
        if (own.width > full.width) full = {own.x, full.y, own.width, full.height};
        if (own.height > full.height) full = {full.x, own.y, full.width, own.height};

        Sprite sprite = Sprite::trimmed(frames[i], render(scene, lens, window));
        // Trimming gives a position within the window; adding the window's corner makes it
        // relative to the pivot.
        sprite.frame = {sprite.frame.x + window.x, sprite.frame.y + window.y};
        delivery_.sprites.push_back(std::move(sprite));
    }
    // The full size is known only after the last frame, hence a second pass over this clip's
    // sprites. A sprite at x = -12 in a full frame that starts at -20 ends up at 8.
    for (Sprite& sprite : std::span(delivery_.sprites).subspan(first))
        sprite.frame = {sprite.frame.x - full.x, sprite.frame.y - full.y, full.width, full.height};
}

Camera Studio::camera() const {
    // Zoom multiplies the order's scale: 2 pixels to the unit with a zoom of 1.5 makes 3. Fewer
    // than one sample counts as one.
    return {.pitch = number("pitch"),
            .scale = order_.scale * number("zoom"),
            .samples = std::max(1, static_cast<int>(number("samples"))),
            .outline = number("outline"),
            .slant = interpreter_.variable("slant").vector(),
            .sun = number("sun") != 0,
            .shadowOnly = kind() == SHADOWS};
}

}
