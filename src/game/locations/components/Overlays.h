#pragma once

#include "game/locations/components/LocationObjectComponent.h"

// Marks that lie over or under an object.
namespace game::locations {

/// A translucent circle on the board, which the canvas shows as an ellipse. The radius discs draw themselves with it.
class RadiusDisc {
public:
    explicit RadiusDisc(std::uint32_t color) : color_(color) {}

    /// In cells.
    double radius() const { return radius_; }
    void setRadius(double radius, const ILocationConverter& converter);
    /// Made when it is first asked for: most collision discs are never seen.
    Ref<DisplayObject> shape(const ILocationConverter& converter);
    void hide();
    /// Empties it for the component's next object.
    void reset();

private:
    void draw(const ILocationConverter& converter);

    const std::uint32_t color_;
    Ref<stage::Shape> shape_;
    double radius_ = 0;
};

/// Shown only while the developers' switch is on.
class CollisionRadiusComponent : public LocationObjectComponent {
public:
    static void describe(Describe<CollisionRadiusComponent>& type);

    double radius() const { return disc_.radius(); }
    void setRadius(double radius);
    /// Follows the switch.
    void update();

private:
    void initialize() override { update(); }
    void deinitialize() override { disc_.reset(); }

    Weak<Configuration> configuration_;
    RadiusDisc disc_{0x00FF00};
};

class AttackRadiusComponent : public LocationObjectComponent {
public:
    static void describe(Describe<AttackRadiusComponent>& type);

    double radius() const { return disc_.radius(); }
    void setRadius(double radius);

protected:
    /// In the server's units.
    virtual double reach(const CardRecord& card) const;
    virtual void place(Container& layer) { follow(disc(), layer); }
    Ref<DisplayObject> disc();

private:
    void initialize() override;
    void deinitialize() override { disc_.reset(); }

    RadiusDisc disc_{0xFFFFFF};
};

class EffectRadiusComponent : public AttackRadiusComponent {
public:
    static void describe(Describe<EffectRadiusComponent>& type);

private:
    double reach(const CardRecord& card) const override;
};

/// Lies where the missile will come down.
class MissileEffectRadiusComponent : public EffectRadiusComponent {
public:
    static void describe(Describe<MissileEffectRadiusComponent>& type);

private:
    void place(Container& layer) override;
};

/// The square that a building covers.
class GeodataComponent : public LocationObjectComponent {
public:
    static void describe(Describe<GeodataComponent>& type);

    GeodataComponent();

private:
    void initialize() override;

    Weak<LocationLayerProvider> layerProvider_;
    /// Holds the one square, which each use scales to its object's size.
    Ref<Container> container_;
    Weak<DisplayObject> square_;
};

/// The object's id over it, for the console's id display.
class ObjectIdComponent : public LocationObjectComponent {
public:
    static void describe(Describe<ObjectIdComponent>& type);

    ObjectIdComponent();

private:
    void initialize() override;

    Weak<LocationLayerProvider> layerProvider_;
    /// Made empty with the component; each use writes its object's id.
    Ref<TextLabel> text_;
};

}
