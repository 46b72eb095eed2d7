#pragma once

#include "stage/animation/Juggler.h"
#include "stage/display/Container.h"
#include "stage/skeleton/SkeletonData.h"

#include <map>

namespace stage::skeleton {

/// A figure of textured bones, each a container with the bone's name. It moves only while someone advances it.
class Armature final : public Container, public IAnimatable {
public:
    /// The data is a map of the event's "name" and the "animation" that holds it.
    static constexpr std::string_view FRAME_EVENT = "frameEvent";

    static void describe(Describe<Armature>& type);

    /// Throws when the skeleton has no armature of that name, or the atlas lacks one of its textures.
    Armature(Ref<SkeletonData> skeleton, std::string_view name, const TextureAtlas& atlas);

    bool hasAnimation(std::string_view name) const { return find(name) != nullptr; }
    /// From its beginning. An unknown name is an `ArgumentError`.
    void play(std::string_view animation);
    /// Holds the pose.
    void stop() { playing_ = nullptr; }
    bool isPlaying() const { return playing_ != nullptr; }

    void advanceTime(double seconds) override;

private:
    const AnimationData* find(std::string_view name) const;
    void pose(const std::vector<Curve>& curves, double time);

    Ref<SkeletonData> skeleton_;
    const ArmatureData* data_;
    std::vector<Ref<Container>> bones_;
    const AnimationData* playing_ = nullptr;
    double time_ = 0;
};

/// Keeps skeletons and atlases by name, and builds figures from them.
class ArmatureFactory final : public virtual Object {
public:
    void addSkeletonData(const std::string& name, Ref<SkeletonData> skeleton);
    void addTextureAtlas(const std::string& name, Ref<TextureAtlas> atlas);

    /// A new figure of that name from any of the skeletons. Raises an `ArgumentError` when it or the atlas is unknown.
    Ref<Armature> buildArmature(const std::string& name, const std::string& atlasName) const;

private:
    std::map<std::string, Ref<SkeletonData>> skeletons_;
    std::map<std::string, Ref<TextureAtlas>> atlases_;
};

}
