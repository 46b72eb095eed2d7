#pragma once

#include "game/Prelude.h"

namespace game::modules {
class IAssetProvider;
class IUIBuilderFactory;
}

namespace game::locations {

class LayersDescription;

class IAnimationParser : public virtual Object {
public:
    virtual Ref<LayersDescription> parse(const stage::XmlDocument& document) const = 0;
    /// Raises a `SyntaxError` when the text is not XML.
    Ref<LayersDescription> parse(std::string_view text) const;
};

/// Reads the descriptions of docs/battle-art.md. An attribute names a member of the display object that its element
/// makes; elements of other names are skipped.
class AnimationXMLParser : public IAnimationParser {
public:
    static void describe(Describe<AnimationXMLParser>& type);

    AnimationXMLParser(IAssetProvider& assetProvider, IUIBuilderFactory& uiBuilder);

    using IAnimationParser::parse;
    Ref<LayersDescription> parse(const stage::XmlDocument& document) const override;

private:
    Weak<IAssetProvider> assets_;
    Weak<IUIBuilderFactory> uiBuilder_;
};

}
