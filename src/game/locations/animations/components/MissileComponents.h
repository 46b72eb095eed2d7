#pragma once

#include "game/locations/animations/components/DefaultComponents.h"

namespace game::csv {
class ArrowsCSVMap;
class BulletCSVMap;
}

// Whatever flies on an arc. Each draws the height of its flight from `ratio` alone.
namespace game::locations {

/// Grows towards the top of its arc while its shadow shrinks, by its row of the bullets table.
class BallisticBulletAnimationComponent : public DefaultAnimationComponent {
public:
    static void describe(Describe<BallisticBulletAnimationComponent>& type);

    void ratio(double value) override;

protected:
    void initialize() override;

private:
    Weak<BulletCSVMap> bulletCsvMap_;
    double scaleStart_ = 1, scale_ = 1, scaleEnd_ = 1;
};

/// Arrows in the colour of their side, which point along their flight. The pictures point up.
class ArrowsAnimationComponent : public LayeredAnimationComponent {
public:
    static void describe(Describe<ArrowsAnimationComponent>& type);

    void fromTo(Point from, Point to) override;
    void stop() override { stopLayers(); }

protected:
    struct Arrow {
        DisplayObject* element;
        bool isShadow;
        /// How far it strays over the whole flight.
        Point drift;
    };

    void initialize() override;
    void deinitialize() override;
    bool hasSideLook() const override { return true; }
    virtual void collectArrows(const LayerViewer& layer) = 0;

    std::vector<Arrow> arrows_;
};

class ArrowBulletAnimationComponent : public ArrowsAnimationComponent {
public:
    static void describe(Describe<ArrowBulletAnimationComponent>& type);

    void ratio(double value) override;

protected:
    void collectArrows(const LayerViewer& layer) override;
};

/// A volley that fans out as the arrows table says.
class ArrowAnimationComponent : public ArrowsAnimationComponent {
public:
    static void describe(Describe<ArrowAnimationComponent>& type);

    void ratio(double value) override;

protected:
    void collectArrows(const LayerViewer& layer) override;

private:
    Weak<ArrowsCSVMap> arrowMap_;
};

/// Something thrown, whose clips run once from launch to landing however long that takes.
class ThrownAnimationComponent : public DefaultAnimationComponent {
public:
    static void describe(Describe<ThrownAnimationComponent>& type);

    void ratio(double value) override;

protected:
    struct ClipName {
        std::string_view layer, name;
    };

    explicit ThrownAnimationComponent(std::vector<ClipName> clips) : clips_(std::move(clips)) {}

    void initialize() override;

private:
    std::vector<ClipName> clips_;
};

class GoblinsBarrelAnimationComponent : public ThrownAnimationComponent {
public:
    static void describe(Describe<GoblinsBarrelAnimationComponent>& type);

    GoblinsBarrelAnimationComponent();
};

using BarrelFlyAnimationComponent = GoblinsBarrelAnimationComponent;

class BombSpellAnimationComponent : public ThrownAnimationComponent {
public:
    static void describe(Describe<BombSpellAnimationComponent>& type);

    BombSpellAnimationComponent();
};

/// One of three strikes, in turn. Its end disposes of the missile.
class LightningSpellAnimationComponent : public DefaultAnimationComponent {
public:
    static void describe(Describe<LightningSpellAnimationComponent>& type);

    static constexpr int MIN_INDEX = 1, MAX_INDEX = 3;

    /// The missile arrives at once, and the strike has yet to play.
    void pause() override {}

protected:
    void initialize() override;

private:
    void onComplete();
};

}
