#pragma once

#include "base/Object.h"
#include "base/Ref.h"
#include "embeds/EmbeddedFile.h"

namespace stage::text {
class TrueTypeFont;
}

// The catalogues that are only ever walked, with `entriesOf(classOf<UIEmbeds>())`. Their files are listed in
// Catalogues.cpp: adding one there is all it takes to make it known.
namespace embeds {

/// The scale at which each group of atlases was exported.
struct ConfigurationEmbeds : Object {
    static void describe(Describe<ConfigurationEmbeds>& type);

    static constexpr EmbeddedFile uiScale{"embeds/configuration/uiScale.txt"};
};

struct UIEmbeds : Object {
    static void describe(Describe<UIEmbeds>& type);
};

struct UISkeletonEmbeds : Object {
    static void describe(Describe<UISkeletonEmbeds>& type);
};

struct FontEmbeds : Object {
    static void describe(Describe<FontEmbeds>& type);
};

struct ParticleEmbeds : Object {
    static void describe(Describe<ParticleEmbeds>& type);
};

struct TTFEmbeds : Object {
    static void describe(Describe<TTFEmbeds>& type);

    static constexpr EmbeddedFile GameFontCyrillicBoldClass{"embeds/fonts/GameFontCyrillicBold.ttf"};

    /// The first call registers the font with the engine's fonts; later calls give the same object.
    static Ref<stage::text::TrueTypeFont> GameFontCyrillicBold();
};

struct SkeletonEmbeds : Object {
    static void describe(Describe<SkeletonEmbeds>& type);
};

struct SkeletonAtlasEmbed : Object {
    static void describe(Describe<SkeletonAtlasEmbed>& type);
};

/// Bullets and missiles.
struct AnimationEmbeds : Object {
    static void describe(Describe<AnimationEmbeds>& type);
};

struct UnitAnimationEmbeds : Object {
    static void describe(Describe<UnitAnimationEmbeds>& type);
};

struct BuildingAnimationEmbeds : Object {
    static void describe(Describe<BuildingAnimationEmbeds>& type);
};

struct SpellAnimationEmbeds : Object {
    static void describe(Describe<SpellAnimationEmbeds>& type);
};

struct EffectAnimationEmbeds : Object {
    static void describe(Describe<EffectAnimationEmbeds>& type);
};

}
