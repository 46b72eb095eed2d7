#pragma once

#include "game/Prelude.h"
#include "game/locations/animations/DescriptionType.h"
#include "stage/animation/Juggler.h"
#include "stage/display/Container.h"

namespace extensions::particles {
class SParticleSystem;
}

namespace game::locations {

class StateImageClip;

struct AnimationFlag {
    /// The layer stays at the origin while its emitters follow the object.
    static constexpr std::string_view NOT_MOVE = "notMove";
    /// The layer does not grow with a spell's radius.
    static constexpr std::string_view NO_SCALE = "noScale";
};

/// The part of a battle object that is drawn on one of the battle's layers. It relays the "complete" of its state
/// clips.
class LayerViewer : public Container, public IAnimatable {
public:
    static void describe(Describe<LayerViewer>& type);

    explicit LayerViewer(std::string layerName = {});

    const std::string& layerName() const { return layerName_; }
    /// Tells layers of one name apart; empty for most.
    const std::string& id() const { return id_; }
    void setId(std::string id) { id_ = std::move(id); }

    void add(const DescriptionType& type, const Ref<DisplayObject>& element);
    DisplayObject* getElement(std::string_view name) const { return content_.getChildByName(name); }
    const Children& getElements() const { return content_.children(); }
    const std::vector<FrameClip*>& clips() const { return clips_; }
    const std::vector<StateImageClip*>& states() const { return states_; }

    /// Empty for none.
    const std::string& state() const { return state_; }
    const std::string& previous() const { return previous_; }
    void setState(std::string_view value, bool startOver = false);

    void play();
    /// Simple emitters stop emitting, and their particles live on.
    void pause();
    void stop();
    double timeScale() const { return timeScale_; }
    void setTimeScale(double timeScale) { timeScale_ = timeScale; }
    void advanceTime(double time) override;

    /// Lifts the elements, unless `moveZ` is off. The layer itself stays on the ground, where it is sorted.
    double z() const { return z_; }
    void setZ(double z);
    bool moveZ() const { return moveZ_; }
    void setMoveZ(bool moveZ) { moveZ_ = moveZ; }
    /// What the depth sort reads in place of the layer's own y; NaN for none.
    double customY() const { return customY_; }
    void setCustomY(double y) { customY_ = y; }
    double y() const override { return std::isnan(customY_) ? Container::y() : customY_; }

    void setFlag(std::string_view key);
    bool isFlag(std::string_view key) const;
    void removeFlag(std::string_view key) { std::erase(flags_, key); }
    /// "locationObject" is the object that it draws.
    std::map<std::string, Weak<Object>>& customProperties() { return customProperties_; }

    /// Undoes a pause of its last user, which would leave the next one standing still: every clip plays on from its
    /// frame, those of states not shown too, and the emitters run. All else stays as that user left it.
    void resume();

private:
    template <class Action>
    void forEachClip(Action action);
    void stopParticles(bool clearParticles);
    void onStateComplete();

    std::string layerName_, id_, state_, previous_;
    /// Owns the elements.
    Container& content_;
    std::vector<FrameClip*> clips_;
    std::vector<StateImageClip*> states_;
    std::vector<stage::ImageParticles*> particles_;
    std::vector<::extensions::particles::SParticleSystem*> projects_;
    std::vector<std::string> flags_;
    std::map<std::string, Weak<Object>> customProperties_;
    double timeScale_ = 1, z_ = 0, customY_ = NaN;
    bool moveZ_ = true;
};

}
