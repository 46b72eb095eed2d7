#pragma once

#include "embeds/EmbeddedFile.h"
#include "game/Prelude.h"
#include "stage/skeleton/Armature.h"

#include <set>

namespace game::modules {

class IAssetsManager;

/// An embedded skeleton, or a name under which one was mapped.
struct SkeletonReference {
    SkeletonReference(const EmbeddedFile& file) : text(file.path), isEmbedded(true) {}
    SkeletonReference(const char* name) : text(name) {}

    std::string text;
    bool isEmbedded = false;

    bool operator<(const SkeletonReference& other) const {
        return std::tie(isEmbedded, text) < std::tie(other.isEmbedded, other.text);
    }
};

class ISkeletonFactory : public virtual Object {
public:
    /// A new figure each time, which belongs to the caller. The asset store must hold the atlas of the same name.
    virtual Ref<stage::Armature> buildFigure(const SkeletonReference& data) = 0;
    /// The stage has one kind of figure, and it is the light one.
    Ref<stage::Armature> buildFastFigure(const SkeletonReference& data) { return buildFigure(data); }
};

/// Parses each skeleton and each atlas when it is first asked for, and keeps them.
class SkeletonFactory : public ISkeletonFactory {
public:
    static void describe(Describe<SkeletonFactory>& type);

    void map(const std::string& name, const EmbeddedFile& value);
    // Each constant of the catalogue, under its own name.
    void mapFromType(const Class& type);
    void mapAtlasFromType(const Class& type);

    Ref<stage::Armature> buildFigure(const SkeletonReference& data) override;

private:
    /// Empty for what was never mapped.
    std::string nameOf(const SkeletonReference& data) const;
    void registerData(const SkeletonReference& data, const std::string& name);
    void registerAtlas(const std::string& name);

    Weak<IAssetsManager> assets_;
    Ref<stage::ArmatureFactory> factory_ = make<stage::ArmatureFactory>();
    std::map<std::string, std::string> pathByName_, nameByPath_, atlasPathByName_;
    std::set<SkeletonReference> parsedSkeletons_;
    std::set<std::string> parsedAtlases_;
};

struct SkeletonExtension : ExtensionOf<SkeletonExtension> {
    void extend(IContext& context) override;
};

}
