/*
 * Reads an emitter's settings from XML, and throws a SyntaxError at the first thing it cannot
 * accept. All element and attribute names are checked against FORMAT before any value is read, so
 * a misspelt name fails instead of quietly leaving a default. The small readers then each turn
 * attributes into one kind of value. An absent element reads like one without attributes, and of
 * repeated elements only the first counts.
 */
#include "stage/particles/EmitterConfig.h"

#include "base/Errors.h"
#include "base/Numbers.h"
#include "stage/assets/XmlDocument.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <vector>

namespace stage::particles {

namespace {

constexpr double DEGREE = std::numbers::pi / 180;
constexpr int LARGEST_CAPACITY = 10000;

/// The attributes of each element. The curves are for a subclass of the particle system to read.
const std::map<std::string_view, std::vector<std::string_view>> FORMAT = {
    {"emitter", {"rate", "capacity", "blend"}},
    {"life", {"value", "spread"}},
    {"area", {"x", "y", "shape"}},
    {"speed", {"value", "spread"}},
    {"angle", {"value", "spread"}},
    {"gravity", {"x", "y"}},
    {"drag", {"value"}},
    {"rotation", {"value", "spread"}},
    {"spin", {"value", "spread"}},
    {"size", {"start", "end", "spread"}},
    {"color", {"start", "end"}},
    {"alpha", {"start", "end", "fadeIn"}},
    {"spawn", {"spawner", "count"}},
    {"colors", {"colors", "ratios", "alphas"}},
    {"sizes", {"sizes", "ratios"}},
};

void require(bool condition, const std::string& fault) {
    if (!condition) throw SyntaxError("Invalid emitter: " + fault);
}

void checkNames(pugi::xml_node element) {
    const auto known = FORMAT.find(element.name());
    // A text node fails here as well, since its name is empty.
    require(known != FORMAT.end(), std::string("unknown element ") + element.name());
    for (const pugi::xml_attribute attribute : element.attributes())
        require(std::count(known->second.begin(), known->second.end(), attribute.name()) > 0,
                std::string("unknown attribute ") + attribute.name());
}

double number(pugi::xml_node element, const char* name, double otherwise = 0) {
    // The fallback is returned unchecked, which lets a caller pass an impossible value to detect
    // absence.
    if (!element.attribute(name)) return otherwise;
    const double value = toNumber(element.attribute(name).value());
    // Refuses infinities as well as NaN, so later sums start from finite numbers.
    require(std::isfinite(value), std::string(element.name()) + " " + name + " is no number");
    return value;
}

uint32_t color(pugi::xml_node element, const char* name, uint32_t otherwise) {
    if (!element.attribute(name)) return otherwise;
    const std::string text = element.attribute(name).value();
    // Takes exactly a # and six digits: "#ff8000" is read as 0xff8000, while the short form "#f80"
    // is refused.
    const double value = text.size() == 7 && text[0] == '#' ? toNumber("0x" + text.substr(1)) : NaN;
    require(!std::isnan(value), text + " is no colour");
    return toUint(value);
}

/// Whether the attribute has the word `other` in place of its usual one.
bool chooses(pugi::xml_node element, const char* name, const char* usual, const char* other) {
    // An absent attribute counts as the usual word. Any third word is an error.
    const std::string word = element.attribute(name).as_string(usual);
    require(word == usual || word == other, "unknown " + std::string(name) + " " + word);
    return word == other;
}

EmitterConfig::Range range(pugi::xml_node element, double unit = 1) {
    // The unit scales the spread too, so 90 ± 10 degrees becomes about 1.571 ± 0.175 radians.
    return {number(element, "value") * unit, number(element, "spread") * unit};
}

Point point(pugi::xml_node element) {
    return {number(element, "x"), number(element, "y")};
}

template <class T, class Read>
OverLife<T> overLife(pugi::xml_node element, T usual, Read read) {
    const T start = read(element, "start", usual);
    // Without an end the value stays at its start for the whole life: a lone start of 0.5 gives
    // 0.5 throughout. With only an end, it runs there from the usual start.
    return {start, read(element, "end", start)};
}

int amount(pugi::xml_node element, const char* name, int otherwise) {
    const double value = number(element, name, otherwise);
    // Checked before the conversion, so toInt sees nothing beyond 1 to 10000. The fallback passes
    // through the same check.
    require(value >= 1 && value <= LARGEST_CAPACITY, std::string(name) + " is out of range");
    return toInt(value);
}

}

EmitterConfig EmitterConfig::read(const XmlDocument& document) {
    const pugi::xml_node root = document.root();
    require(root.name() == std::string_view("emitter"), "its root is no emitter");
    checkNames(root);
    for (const pugi::xml_node element : root.children())
        checkNames(element);

    EmitterConfig config;
    // -1 stands for a missing rate, so that absent and negative rates fail alike. A rate of 0 is
    // allowed and bears nothing by itself.
    config.rate = number(root, "rate", -1);
    require(config.rate >= 0, "it needs a rate");
    config.life = range(root.child("life"));
    // Keeps each drawn life above zero, by which a particle's age is divided: 1 ± 0.25 gives at
    // least 0.75, but 1 ± 1 is refused. A missing life fails too, as 0 is not greater than 0.
    require(config.life.value > std::abs(config.life.spread), "it needs a life longer than its spread");
    config.capacity = amount(root, "capacity", config.capacity);
    config.additive = chooses(root, "blend", "normal", "add");

    config.area = point(root.child("area"));
    config.roundArea = chooses(root.child("area"), "shape", "box", "ellipse");
    config.speed = range(root.child("speed"));
    // The document has degrees, but the emitter's sines and cosines need radians. Rotation and
    // spin are converted for the same reason.
    config.angle = range(root.child("angle"), DEGREE);
    config.gravity = point(root.child("gravity"));
    config.drag = number(root.child("drag"), "value");
    config.rotation = range(root.child("rotation"), DEGREE);
    config.spin = range(root.child("spin"), DEGREE);

    // Size stays unset without a start, even if an end is given. The particles then keep the
    // texture's own size, varied only by the spread.
    if (root.child("size").attribute("start")) config.size = overLife(root.child("size"), 0.0, number);
    config.sizeSpread = number(root.child("size"), "spread");
    // Qualified, because plain `color` would name the member inside this function.
    config.color = overLife(root.child("color"), config.color.start, particles::color);
    config.alpha = overLife(root.child("alpha"), config.alpha.start, number);
    config.fadeIn = number(root.child("alpha"), "fadeIn");

    config.spawnerId = root.child("spawn").attribute("spawner").value();
    config.spawnCount = amount(root.child("spawn"), "count", 1);
    return config;
}

}
