/*
 * Makes meshes from recipe statements and gathers them in a scene. build opens the scene, runs a
 * block through the interpreter and hands the result out. Meanwhile each shape command reaches
 * addShape, which reads the material, sets frame_ and facets_, and calls the maker of that shape.
 * Makers depend on those two fields through sidesFor, so they cannot be called on their own. Haze
 * needs no mesh and goes straight into the scene.
 */
#include "bake/battle/Modeller.h"

namespace bake::battle {

namespace {

Material readMaterial(Call& call, const Interpreter& interpreter) {
    Material material{.colour = call[0].vector()};
    // Every pattern name is taken from the call. If several have a size above 0, the last one in
    // the order of patterns() wins.
    for (const Pattern& pattern : patterns()) {
        const float size = call.takeNumber(pattern.name, 0);
        if (size <= 0) continue;
        material.pattern = &pattern;
        material.size = size;
    }
    // Without "with", the second colour is a darker shade of the first: (1, 1, 1) gives (0.62,
    // 0.58, 0.62).
    material.second = call.take("with").value_or(material.colour * Vec3(0.62f, 0.58f, 0.62f)).vector();
    // These may be set for a whole block too.
    const auto option = [&](const char* name) { return call.takeNumber(name, interpreter.variable(name).number()); };
    material.shine = option("shine");
    material.glow = option("glow");
    material.alpha = saturate(option("alpha"));
    material.flat = option("flat") != 0;
    return material;
}

}

Modeller::Modeller(Interpreter& interpreter) : interpreter_(interpreter) {
    constexpr std::pair<const char*, Maker> SHAPES[] = {
        {"ball", &Modeller::ball}, {"box", &Modeller::box},     {"rod", &Modeller::rod},     {"tube", &Modeller::tube},
        {"ring", &Modeller::ring}, {"lathe", &Modeller::lathe}, {"plate", &Modeller::plate},
    };
    // The commands keep `this`, so the Modeller must stay alive and in place for as long as the
    // interpreter can run them.
    for (const auto& shape : SHAPES)
        interpreter.addCommand(shape.first, [this, make = shape.second](Call& call) { addShape(call, make); });
    interpreter.addCommand("haze", [this](Call& call) { addHaze(call); });
    // readMaterial looks these variables up for every shape, even one that sets its own value, so
    // they are bound before any block runs.
    for (const char* option : {"shine", "glow", "flat"})
        interpreter.bind(option, {});
    interpreter.bind("alpha", Vec3(1));
}

Scene Modeller::build(const Block& model, float yaw, float scale) {
    if (scene_) throw std::runtime_error("a picture cannot be made inside another");
    scene_.emplace();
    yaw_ = Transform::turned({0, 0, yaw});
    scale_ = scale;
    interpreter_.run(model);
    // Empties scene_ as it returns the scene, which allows the next build.
    return *std::exchange(scene_, std::nullopt);
}

Scene& Modeller::scene() {
    if (!scene_) throw std::runtime_error("a shape must be inside a picture");
    return *scene_;
}

void Modeller::addShape(Call& call, Maker make) {
    const Material material = readMaterial(call, interpreter_);
    // The rightmost transform applies first: the shape's own placement, the move to its first
    // point, the placement of the surrounding blocks, and the yaw last.
    frame_ = yaw_ * interpreter_.placement() * Transform::moved(call[1].vector()) * call.takePlacement();
    facets_ = static_cast<int>(call.takeNumber("sides", 0));
    // The maker runs before frame_ is used on the mesh, because rod adds a turn of its own to it.
    Mesh mesh = (this->*make)(call);

    const int seed = static_cast<int>(call.takeNumber("seed", 0));
    // Roughening comes before the transform, so the amount is in the shape's own units and scales
    // with it.
    if (const float amount = call.takeNumber("rough", 0); amount > 0) mesh.roughen(amount, seed);
    if (facets_ > 0) mesh.facet();
    mesh.transform(frame_);
    // Takes a point of the scene back into the shape's coordinates and then shifts it, so a
    // pattern stays fixed to its shape however that is placed.
    const Transform toPattern = Transform::moved(call.take("shift").value_or(Value()).vector()) * frame_.inverse();
    if (material.alpha > 0) scene().shapes.push_back({std::move(mesh), toPattern, material});
}

void Modeller::addHaze(Call& call) {
    const Transform frame = yaw_ * interpreter_.placement();
    // A haze has a single radius, so uneven scaling grows it by the largest factor.
    const float radius = call[2].number() * frame.largestScale(), alpha = call.takeNumber("alpha", 1);
    if (radius > 0 && alpha > 0) scene().hazes.push_back({frame(call[1].vector()), radius, call[0].vector(), alpha});
}

int Modeller::sidesFor(float radius) const {
    if (facets_ > 0) return std::max(facets_, 3);
    const float pixels = std::abs(radius) * frame_.largestScale() * scale_;
    // Radius 10 at 2 pixels to the unit is 20 pixels: 1.6 + 1.2 * 4.47 is 6.97, cut to 6, which
    // gives 24 sides. The clamp keeps round shapes between 8 and 64 sides, in multiples of 4.
    return 4 * std::clamp(static_cast<int>(1.6f + 1.2f * std::sqrt(pixels)), 2, 16);
}

Mesh Modeller::ball(Call& call) {
    const Transform size = Transform::scaled(highest(call[2].vector(), 0.01f));
    Mesh mesh = makeBall(sidesFor(size.largestScale()), call.takeNumber("cut", -1));
    mesh.transform(size);
    return mesh;
}

Mesh Modeller::box(Call& call) {
    const float rounding = call.takeNumber("round", 1.5f);
    return makeBox(highest(call[2].vector(), 0.01f), rounding, sidesFor(rounding));
}

Mesh Modeller::rod(Call& call) {
    const Vec3 axis = call[3].vector() - call[1].vector();
    const float bottom = call[2].number(), top = call[4].number();
    // The first end is already the origin of frame_, so only the turn towards the second end is
    // added. Ends that coincide still give a length of 0.01.
    frame_ = frame_ * Transform::along(0, axis);
    return makeRod(bottom, top, std::max(length(axis), 0.01f), sidesFor(std::max(bottom, top)));
}

Mesh Modeller::tube(Call& call) {
    std::vector<Knot> knots;
    float thickest = 0;
    // Points and radii alternate from index 1. The bound of 5 makes the loop read two knots even
    // from a shorter call.
    for (std::size_t i = 1; i < std::max<std::size_t>(call.values().size(), 5); i += 2) {
        knots.push_back({call[i].vector() - call[1].vector(), std::max(call[i + 1].number(), 0.01f)});
        thickest = std::max(thickest, knots.back().radius);
    }
    return makeTube(knots, sidesFor(thickest));
}

Mesh Modeller::ring(Call& call) {
    return makeRing(call[2].number(), call[3].number(), sidesFor(call[2].number()), call.takeNumber("arc", 360));
}

Mesh Modeller::lathe(Call& call) {
    std::vector<ProfilePoint> profile;
    float widest = 0;
    // At least two profile points are read, at indexes 2 and 3.
    for (std::size_t i = 2; i < std::max<std::size_t>(call.values().size(), 4); ++i) {
        profile.push_back({call[i].vector().x, call[i].vector().y});
        widest = std::max(widest, profile.back().radius);
    }
    return makeLathe(profile, sidesFor(widest), call.takeNumber("arc", 360));
}

Mesh Modeller::plate(Call& call) {
    std::vector<Vec3> corners;
    // At least three corners are read, the fewest that span a face. They are relative to the
    // first, where frame_ has its origin.
    for (std::size_t i = 1; i < std::max<std::size_t>(call.values().size(), 4); ++i)
        corners.push_back(call[i].vector() - call[1].vector());
    return makePlate(corners, call.takeNumber("thick", 2));
}

}
