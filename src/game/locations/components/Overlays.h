#pragma once

#include "game/locations/components/LocationObjectComponent.h"

// Marks that lie over or under an object.
namespace game::locations {

/// A translucent circle on the board, which the canvas shows as an ellipse.
class RadiusComponent : public LocationObjectComponent {
public:
    static void describe(Describe<RadiusComponent>& type);

    /// In cells.
    double radius() const { return radius_; }
    void setRadius(double radius);

protected:
    explicit RadiusComponent(std::uint32_t color) : color_(color) {}

    void deinitialize() override;
    /// Made when it is first asked for: most collision discs are never seen.
    Ref<DisplayObject> disc();
    void hideDisc();

private:
    void draw();

    const std::uint32_t color_;
    Ref<stage::Shape> disc_;
    double radius_ = 0;
};

/// Shown only while the developers' switch is on.
class CollisionRadiusComponent : public RadiusComponent {
public:
    static void describe(Describe<CollisionRadiusComponent>& type);

    CollisionRadiusComponent() : RadiusComponent(0x00FF00) {}

    /// Follows the switch.
    void update();

private:
    void initialize() override { update(); }

    Weak<Configuration> configuration_;
};

class AttackRadiusComponent : public RadiusComponent {
public:
    static void describe(Describe<AttackRadiusComponent>& type);

    AttackRadiusComponent() : RadiusComponent(0xFFFFFF) {}

protected:
    /// In the server's units.
    virtual double reach(const CardRecord& card) const;
    virtual void place(Container& layer) { follow(disc(), layer); }

private:
    void initialize() override;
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
