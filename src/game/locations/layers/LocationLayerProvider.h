#pragma once

#include "game/locations/Fwd.h"

namespace game::locations {

/// The names of the layers, lowest first.
struct LocationLayer {
    static constexpr std::string_view BACKGROUND = "background", SHADOW = "shadow", BOTTOM = "bottom",
                                      OBJECTS = "objects", AIR = "air", UI = "ui";
};

/// Where a battle is drawn: six layers on the design canvas. Whoever puts something into one takes it out again.
class LocationLayerProvider : public EventDispatcher {
public:
    static void describe(Describe<LocationLayerProvider>& type);

    LocationLayerProvider();

    /// Moves the layers into that view, or with null out of any.
    void setup(ContentView* root);

    /// Holds the layers. A shake moves it.
    Container& container() const { return *container_; }
    Container& background() const { return *background_; }
    /// All that is here comes out as one flat shade.
    Container& shadow() const { return *shadow_; }
    Container& bottom() const { return *bottom_; }
    /// Sorted by `y` each frame.
    Container& objects() const { return *objects_; }
    Container& air() const { return *air_; }
    Container& ui() const { return *ui_; }
    /// An `ArgumentError` for any other name.
    Container& getLayer(std::string_view name) const;

    /// The buildings that a touch on the board may pick, the topmost last. A battle offers none.
    std::vector<Weak<LocationBuilding>> building, buildingTop;

private:
    Ref<Container> box_, container_, background_, shadow_, bottom_, objects_, air_, ui_;
    Weak<ContentView> root_;
};

}
