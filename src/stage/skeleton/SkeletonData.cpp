/*
 * Reads armatures from a JSON-like value, and XML by way of the same form, into plain data for
 * figures to be posed by. Bones are read before animations, as tracks look their bones up by name
 * and store the index. `Curve::valueAt` then works out a channel's number for a moment.
 */
#include "stage/skeleton/SkeletonData.h"

#include "stage/assets/XmlDocument.h"
#include "stage/display/DisplayObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace stage::skeleton {
namespace {

// Curves point into this table and hold the file's units; `rotation` turns degrees into radians
// only when applied, so 180 becomes pi.
constexpr Channel CHANNELS[] = {
    {"x", 0, [](DisplayObject& bone, double x) { bone.setX(x); }},
    {"y", 0, [](DisplayObject& bone, double y) { bone.setY(y); }},
    {"rotation", 0, [](DisplayObject& bone, double degrees) { bone.setRotation(degrees * std::numbers::pi / 180); }},
    {"scale", 1, [](DisplayObject& bone, double scale) { bone.setScale(scale); }},
    {"alpha", 1, [](DisplayObject& bone, double alpha) { bone.setAlpha(alpha); }},
};

// Leaving out `otherwise` makes the key required, because NaN fails the check below.
double numberIn(const Value& record, std::string_view key, double otherwise = NaN) {
    const double number = record.has(key) ? record[key].toNumber() : otherwise;
    if (!std::isfinite(number)) throw SyntaxError("The skeleton needs a number for " + std::string(key));
    return number;
}

size_t boneNamed(const ArmatureData& armature, const Value& name) {
    for (size_t i = 0; i < armature.bones.size(); ++i)
        if (armature.bones[i].name == name.text()) return i;
    throw SyntaxError("The skeleton has no bone " + name.toString());
}

void readBone(ArmatureData& armature, const Value& record) {
    BoneData bone{std::string(record["name"].text()),
                  {},
                  std::string(record["texture"].text()),
                  {numberIn(record, "pivotX", 0), numberIn(record, "pivotY", 0)}};
    // Looked up before this bone is added, so a parent has to come earlier in the file.
    if (record.has("parent")) bone.parent = boneNamed(armature, record["parent"]);
    // `bones.size()` is this bone's index only until the `push_back` below.
    for (const Channel& channel : CHANNELS)
        armature.restPose.push_back(
            {armature.bones.size(), &channel, {{0, numberIn(record, channel.name, channel.rest)}}});
    armature.bones.push_back(std::move(bone));
}

std::vector<Key> readKeys(const Value& track, const Channel& channel) {
    std::vector<Key> keys;
    for (const Value& key : track["keys"].elements()) {
        if (!key.has(channel.name)) continue;
        keys.push_back({numberIn(key, "time"), numberIn(key, channel.name),
                        easing::named(key.has("easing") ? key["easing"].text() : "linear")});
    }
    // Stable, so of two keys with one time the later in the file sets the value from then on,
    // which makes a jump.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    return keys;
}

AnimationData readAnimation(const ArmatureData& armature, const Value& record) {
    AnimationData animation{std::string(record["name"].text()), numberIn(record, "duration"),
                            record["loop"].toString() != "false"};
    // A loop takes the time modulo the duration, which must not be 0.
    if (animation.duration <= 0) throw SyntaxError("The animation " + animation.name + " takes no time");
    for (const Value& track : record["tracks"].elements()) {
        for (const Channel& channel : CHANNELS) {
            Curve curve{boneNamed(armature, track["bone"]), &channel, readKeys(track, channel)};
            // `valueAt` reads a key without looking whether there is one.
            if (!curve.keys.empty()) animation.curves.push_back(std::move(curve));
        }
    }
    for (const Value& event : record["events"].elements())
        animation.events.push_back({numberIn(event, "time"), std::string(event["name"].text())});
    return animation;
}

}

// Holds the first value before the first key and the last value after the last key. Between keys
// at 1 and 3 with values 10 and 20, time 1.5 is a quarter of the way, so linear easing gives 12.5.
// `next` lies strictly after `time`, so the division is never by 0.
double Curve::valueAt(double time) const {
    const auto next = std::find_if(keys.begin(), keys.end(), [time](const Key& key) { return key.time > time; });
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end()) return last.value;
    return last.value + (next->value - last.value) * next->easing((time - last.time) / (next->time - last.time));
}

Ref<SkeletonData> SkeletonData::fromJson(const Value& skeleton) {
    const auto data = make<SkeletonData>();
    for (const Value& record : skeleton["armatures"].elements()) {
        ArmatureData armature{std::string(record["name"].text())};
        for (const Value& bone : record["bones"].elements())
            readBone(armature, bone);
        for (const Value& animation : record["animations"].elements())
            armature.animations.push_back(readAnimation(armature, animation));
        data->armatures_.push_back(std::move(armature));
    }
    if (data->armatures_.empty()) throw SyntaxError("The skeleton has no armature");
    return data;
}

Ref<SkeletonData> SkeletonData::fromXml(const XmlDocument& skeleton) {
    return fromJson(assets::toValue(skeleton.root()));
}

// The pointer is good for as long as the skeleton lives, as `armatures_` is filled only while it
// is read.
const ArmatureData* SkeletonData::findArmature(std::string_view name) const {
    for (const ArmatureData& armature : armatures_)
        if (armature.name == name) return &armature;
    return nullptr;
}

}
