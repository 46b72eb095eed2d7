#pragma once

#include "bake/battle/recipe/Interpreter.h"
#include "bake/battle/render/Scene.h"

namespace bake::battle {

/// Gives an interpreter the commands that make shapes, and gathers what they make.
class Modeller {
public:
    explicit Modeller(Interpreter& interpreter);
    Modeller(const Modeller&) = delete;

    /// Runs a block of shapes, turned by `yaw` degrees. They get as many triangles as it takes to look round at
    /// `scale` pixels to the unit.
    Scene build(const Block& model, float yaw, float scale);

private:
    /// Reads a shape's own values. The mesh is in the shape's coordinates, whose origin is the shape's first point.
    using Maker = Mesh (Modeller::*)(Call&);

    void addShape(Call& call, Maker make);
    void addHaze(Call& call);
    Scene& scene();
    int sidesFor(float radius) const;

    Mesh ball(Call& call);
    Mesh box(Call& call);
    Mesh rod(Call& call);
    Mesh tube(Call& call);
    Mesh ring(Call& call);
    Mesh lathe(Call& call);
    Mesh plate(Call& call);

    Interpreter& interpreter_;
    std::optional<Scene> scene_;
    Transform yaw_;
    float scale_ = 1;
    /// Of the shape being made: its coordinates, and the number of flat sides it asks for (0 for round).
    Transform frame_;
    int facets_ = 0;
};

}
