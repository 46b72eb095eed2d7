#pragma once

#include "base/Value.h"
#include "stage/Fwd.h"
#include "stage/animation/Easing.h"

namespace stage::skeleton {

/// One number of a bone that can be posed.
struct Channel {
    std::string_view name;
    double rest;
    void (*apply)(DisplayObject& bone, double value);
};

struct Key {
    double time;
    double value;
    /// Of the way that leads to this key.
    animation::Easing easing;
};

/// The course of one channel of one bone. It has at least one key, and they are in the order of their times.
struct Curve {
    size_t bone;
    const Channel* channel;
    std::vector<Key> keys;

    double valueAt(double time) const;
};

struct AnimationData {
    struct Event {
        double time;
        std::string name;
    };

    std::string name;
    double duration;
    bool loops;
    std::vector<Curve> curves;
    std::vector<Event> events;
};

struct BoneData {
    std::string name;
    /// Always an earlier bone.
    std::optional<size_t> parent;
    /// Empty for a bone that only carries others.
    std::string texture;
    Point pivot;
};

struct ArmatureData {
    std::string name;
    std::vector<BoneData> bones;
    /// Every channel of every bone, with one key.
    std::vector<Curve> restPose;
    std::vector<AnimationData> animations;
};

/// The figures of one skeleton file; docs/stage.md gives its format.
class SkeletonData final : public virtual Object {
public:
    // Both raise a `SyntaxError` that says what is wrong.
    static Ref<SkeletonData> fromJson(const Value& skeleton);
    static Ref<SkeletonData> fromXml(const XmlDocument& skeleton);

    /// Null when there is none of that name.
    const ArmatureData* findArmature(std::string_view name) const;

private:
    std::vector<ArmatureData> armatures_;
};

}
