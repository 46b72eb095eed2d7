#pragma once

#include "bake/battle/Modeller.h"
#include "bake/battle/render/Renderer.h"
#include "bake/core/Atlas.h"

#include <pugixml.hpp>

namespace bake::battle {

/// What one atlas wants of a recipe.
struct Order {
    /// Only pictures made while the variable `kind` holds this are drawn; shadows are of the kind "shadows".
    std::string kind;
    /// Pixels to the design unit.
    float scale = 1;
};

struct Delivery {
    std::vector<Sprite> sprites;
    /// The animation descriptions, by their path in the data folder.
    Outputs descriptions;
};

/// Runs one recipe. The statement that draws a clip's frames also describes the clip, so the two cannot disagree.
class Studio {
public:
    Studio(const Cookbook& cookbook, Order order);

    Delivery run(const Block& recipe);

private:
    void animation(Call& call);
    void layer(Call& call);
    void states(Call& call);
    void image(Call& call);
    void clip(Call& call);
    void facing(Call& call);
    void particles(Call& call);
    void picture(Call& call);

    pugi::xml_node addElement(const char* tag, const Call::Named& attributes);
    void runInside(pugi::xml_node element, const Block& block);

    /// A call that has a block draws the texture which it names; one without refers to a texture drawn elsewhere.
    std::string textureName(const Call& call) const;
    /// Whether this order includes the texture, and it is not drawn yet.
    bool claim(const std::string& texture, const Block& model);
    /// Draws the frames of a clip, all with one full size that has the model's origin at `pivot`.
    void draw(const std::vector<std::string>& frames, const Block& model, float yaw, std::string_view pivot);
    Camera camera() const;
    float number(std::string_view variable) const { return interpreter_.variable(variable).number(); }
    std::string kind() const { return interpreter_.variable("kind").string(); }

    Order order_;
    Interpreter interpreter_;
    Modeller modeller_{interpreter_};
    Delivery delivery_;
    std::set<std::string> drawn_;
    /// The element of a description that new ones go into.
    pugi::xml_node parent_;
};

}
