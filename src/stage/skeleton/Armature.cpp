/*
 * Builds a tree of containers from an armature's bones and moves it by applying curves to them.
 * The constructor and `play` set the rest pose; `advanceTime` then applies the current animation's
 * curves and sends its events. Curves give a bone by index, so `bones_` must keep the order of
 * `data_->bones`.
 */
#include "stage/skeleton/Armature.h"

#include "stage/Describing.h"
#include "stage/assets/TextureAtlas.h"
#include "stage/display/Image.h"

#include <cmath>

namespace stage::skeleton {

void Armature::describe(Describe<Armature>& type) {
    type.base<Container, IAnimatable>();
}

// `data_` points into the skeleton that `skeleton_` keeps alive, and is looked up through the
// member because the parameter has been moved from.
Armature::Armature(Ref<SkeletonData> skeleton, std::string_view name, const TextureAtlas& atlas)
    : skeleton_(std::move(skeleton)), data_(skeleton_->findArmature(name)) {
    if (!data_) throw ArgumentError("Armature " + std::string(name) + " not found");
    for (const BoneData& data : data_->bones) {
        Container& bone = (data.parent ? *bones_[*data.parent] : *this).emplace<Container>();
        bone.setName(data.name);
        bones_.emplace_back(&bone);
        if (data.texture.empty()) continue;

        const Ref<Texture> texture = atlas.getTexture(data.texture);
        if (!texture) throw Error("Texture " + data.texture + " not found");
        // Puts the pivot on the bone's origin: a pivot of (10, 4) places the image at (-10, -4).
        bone.emplace<Image>(texture).setPosition(data.pivot * -1);
    }
    pose(data_->restPose, 0);
}

const AnimationData* Armature::find(std::string_view name) const {
    for (const AnimationData& animation : data_->animations)
        if (animation.name == name) return &animation;
    return nullptr;
}

void Armature::play(std::string_view name) {
    const AnimationData* animation = find(name);
    if (!animation) throw ArgumentError("Animation " + std::string(name) + " not found");
    playing_ = animation;
    time_ = 0;
    // Clears what an earlier animation left in channels for which the new one has no curve.
    pose(data_->restPose, 0);
    pose(playing_->curves, 0);
}

void Armature::advanceTime(double seconds) {
    if (!playing_) return;
    // Keeps the figure and its data alive if a listener lets go of it.
    const Ref<Armature> self = this;
    const AnimationData& animation = *playing_;
    const double from = time_, to = time_ + seconds;
    const bool ended = to >= animation.duration;
    time_ = animation.loops ? std::fmod(to, animation.duration) : std::min(to, animation.duration);
    pose(animation.curves, time_);
    if (ended && !animation.loops) stop();

    for (const auto& [time, name] : animation.events) {
        // An event on `to` waits for the next step, whose `from` includes it, unless the animation
        // ends here. With a loop of 2 seconds, a step from 1.9 to 2.1 sends events at 1.95 and, as
        // `time_` is now 0.1, at 0.05.
        const bool passed = (time >= from && (time < to || ended)) || (ended && animation.loops && time < time_);
        if (passed) dispatchEventWith(FRAME_EVENT, false, Value::map({{"name", name}, {"animation", animation.name}}));
    }
}

void Armature::pose(const std::vector<Curve>& curves, double time) {
    for (const Curve& curve : curves)
        curve.channel->apply(*bones_[curve.bone], curve.valueAt(time));
}

void ArmatureFactory::addSkeletonData(const std::string& name, Ref<SkeletonData> skeleton) {
    skeletons_[name] = std::move(skeleton);
}

void ArmatureFactory::addTextureAtlas(const std::string& name, Ref<TextureAtlas> atlas) {
    atlases_[name] = std::move(atlas);
}

Ref<Armature> ArmatureFactory::buildArmature(const std::string& name, const std::string& atlasName) const {
    const auto atlas = atlases_.find(atlasName);
    if (atlas == atlases_.end()) throw ArgumentError("Atlas " + atlasName + " not found");
    for (const auto& entry : skeletons_)
        if (entry.second->findArmature(name)) return make<Armature>(entry.second, name, *atlas->second);
    throw ArgumentError("Armature " + name + " not found");
}

}
