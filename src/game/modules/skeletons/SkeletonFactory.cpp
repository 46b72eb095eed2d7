/*
 * Builds figures from embedded skeletons and atlases. When the module is configured, two
 * catalogues fill the maps between names and paths. `buildFigure` then resolves its reference to a
 * name, and that one name ties together the skeleton, the description of the atlas and its texture
 * in the asset store. Skeleton and atlas are registered with one `ArmatureFactory`, which makes
 * the figure from them.
 */
#include "game/modules/skeletons/SkeletonFactory.h"

#include "base/Json.h"
#include "embeds/Catalogues.h"
#include "game/modules/assets/AssetsManager.h"
#include "stage/assets/TextureAtlas.h"
#include "stage/assets/XmlDocument.h"

namespace game::modules {

namespace {

std::string read(const std::string& path) {
    return EmbeddedFile{path.c_str()}.read();
}

Ref<stage::SkeletonData> parseSkeleton(const std::string& text) {
    // The first character decides: text that does not begin with a brace, even for a leading
    // space, is read as XML.
    return text.starts_with('{') ? stage::SkeletonData::fromJson(parseJson(text))
                                 : stage::SkeletonData::fromXml(stage::XmlDocument(text));
}

Value parseAtlas(const std::string& text) {
    // The default is the other way round here: what does not begin with `<` is read as JSON.
    // Either way `TextureAtlas` gets a `Value`.
    return text.starts_with('<') ? stage::assets::toValue(stage::XmlDocument(text).root()) : parseJson(text);
}

}

class SkeletonConfiguration : public IConfigurable {
public:
    static void describe(Describe<SkeletonConfiguration>& type) {
        type.base<IConfigurable>().inject("factory", &SkeletonConfiguration::factory_);
    }

    void config(IContext&) override {
        factory_->mapFromType(classOf<SkeletonEmbeds>());
        factory_->mapAtlasFromType(classOf<SkeletonAtlasEmbed>());
    }

private:
    Weak<SkeletonFactory> factory_;
};

void SkeletonExtension::extend(IContext& context) {
    context.install<SkeletonConfiguration, SkeletonFactory>();
    context.install(link<SkeletonFactory, ISkeletonFactory>());
}

void SkeletonFactory::describe(Describe<SkeletonFactory>& type) {
    type.base<ISkeletonFactory>().inject("assets", &SkeletonFactory::assets_);
}

// Kept in both directions, as a reference may hold a name or a path. Where two names share a path,
// an embedded reference finds the name that was mapped last.
void SkeletonFactory::map(const std::string& name, const EmbeddedFile& value) {
    pathByName_[name] = value.path;
    nameByPath_[value.path] = name;
}

void SkeletonFactory::mapFromType(const Class& type) {
    for (const CatalogueEntry& entry : entriesOf(type))
        map(entry.name, {entry.path.c_str()});
}

void SkeletonFactory::mapAtlasFromType(const Class& type) {
    for (const CatalogueEntry& entry : entriesOf(type))
        atlasPathByName_[entry.name] = entry.path;
}

Ref<stage::Armature> SkeletonFactory::buildFigure(const SkeletonReference& data) {
    const std::string name = nameOf(data);
    registerData(data, name);
    registerAtlas(name);
    return factory_->buildArmature(name, name);
}

std::string SkeletonFactory::nameOf(const SkeletonReference& data) const {
    if (!data.isEmbedded) return pathByName_.contains(data.text) ? data.text : "";
    return nameByPath_.contains(data.text) ? nameByPath_.at(data.text) : "";
}

// What is parsed is remembered by reference, not by name: a skeleton asked for both as an embedded
// file and by its name is parsed once for each.
void SkeletonFactory::registerData(const SkeletonReference& data, const std::string& name) {
    if (parsedSkeletons_.contains(data)) return;
    // An embedded reference holds a path, and a mapped name leads to one. Text that was never
    // mapped is itself parsed as a skeleton.
    const std::string text = data.isEmbedded ? read(data.text) : name.empty() ? data.text : read(pathByName_.at(name));
    const Ref<stage::SkeletonData> skeleton = parseSkeleton(text);
    if (name.empty()) return;
    // Noted only after the parsing succeeded, so a skeleton that failed is tried again at the next
    // call.
    parsedSkeletons_.insert(data);
    factory_->addSkeletonData(name, skeleton);
}

void SkeletonFactory::registerAtlas(const std::string& name) {
    if (parsedAtlases_.contains(name)) return;
    // The atlas has to be mapped under the very name of the skeleton; otherwise no figure is
    // built.
    if (!atlasPathByName_.contains(name))
        throw ArgumentError("[" + classOf<SkeletonFactory>().qualifiedName() + "][registerAtlas]");
    const Value description = parseAtlas(read(atlasPathByName_.at(name)));
    // The texture has to be in the asset store by now. It is looked up this once, and later
    // figures use the atlas that the factory holds.
    factory_->addTextureAtlas(name, make<stage::TextureAtlas>(*assets_->getTextureAtlas(name)->texture(), description));
    parsedAtlases_.insert(name);
}

}
