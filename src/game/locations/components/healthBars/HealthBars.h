#pragma once

#include "embeds/LayoutEmbeds.h"
#include "game/locations/components/LocationObjectComponent.h"
#include "stage/animation/Juggler.h"

namespace game::locations {

/// Stands over its object, by the card's offset, from the object's first move or change after it was added.
class DefaultHealthBar : public LocationObjectComponent {
public:
    static void describe(Describe<DefaultHealthBar>& type);

    /// Draws nothing here.
    virtual void setProgress(double /*current*/, double /*total*/, bool /*isDamage*/) {}
    /// None until a bar builds it.
    Container& content() const { return *content_; }

protected:
    void initialize() override;

    /// Built once, on the first use of the instance, and kept through its reuse.
    Ref<Container> content_;

private:
    void place();

    /// Canvas units down from the object.
    double offset_ = 0;
};

/// A badge with the card's level, and a bar beside it. The badge lights up at each hit.
class UnitHealthBar : public DefaultHealthBar, public IAnimatable {
public:
    static void describe(Describe<UnitHealthBar>& type);

    static constexpr double PULSE_TIME = 0.3, PULSE_ALPHA = 0.3;

    void setProgress(double current, double total, bool isDamage) override;
    void advanceTime(double time) override;

protected:
    /// What there is to see of an object that is unhurt.
    enum class AtFullHealth { Nothing, Badge, Everything };

    UnitHealthBar(EmbeddedFile layout, AtFullHealth atFullHealth) : layout_(layout), atFullHealth_(atFullHealth) {}

private:
    void initialize() override;
    void deinitialize() override;
    void build();
    void showLevel();

    const EmbeddedFile layout_;
    const AtFullHealth atFullHealth_;
    Weak<Juggler> juggler_;
    Weak<IUIBuilderFactory> builder_;

    Weak<DisplayObject> icon_, light_, bar_, fill_;
    Weak<TextLabel> level_;
    /// Only in the towers' bars.
    Weak<TextLabel> value_;
    // As they are laid out.
    double iconX_ = 0, fullWidth_ = 0, contentWidth_ = 0;
    double pulseLeft_ = 0;
};

struct BlueHealthBar : UnitHealthBar {
    static void describe(Describe<BlueHealthBar>& type);

    explicit BlueHealthBar(AtFullHealth atFullHealth = AtFullHealth::Badge)
        : UnitHealthBar(LayoutEmbeds::BLUE_UNIT_HEALTH_BAR, atFullHealth) {}
};

struct BlueUserHealthBar : BlueHealthBar {
    static void describe(Describe<BlueUserHealthBar>& type);

    BlueUserHealthBar() : BlueHealthBar(AtFullHealth::Nothing) {}
};

struct RedHealthBar : UnitHealthBar {
    static void describe(Describe<RedHealthBar>& type);

    RedHealthBar() : UnitHealthBar(LayoutEmbeds::RED_UNIT_HEALTH_BAR, AtFullHealth::Badge) {}
};

struct BlueKingHealthBar : UnitHealthBar {
    static void describe(Describe<BlueKingHealthBar>& type);

    BlueKingHealthBar() : UnitHealthBar(LayoutEmbeds::BLUE_KING_HEALTH_BAR, AtFullHealth::Everything) {}
};

struct RedKingHealthBar : UnitHealthBar {
    static void describe(Describe<RedKingHealthBar>& type);

    RedKingHealthBar() : UnitHealthBar(LayoutEmbeds::RED_KING_HEALTH_BAR, AtFullHealth::Everything) {}
};

}
