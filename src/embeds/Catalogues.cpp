/*
 * Publishes the paths of the game's files as reflected constants, grouped into one catalogue class
 * per kind of file. Most `describe` methods go through the helpers at the top, which build the
 * path from the constant's name, so renaming a constant there also changes the file it points to.
 * Describing opens no file: `entriesOf` lists a catalogue's names and paths, and
 * `EmbeddedFile::read` fetches the contents when asked.
 */
#include "embeds/Catalogues.h"

#include "common/system/ClassType.h"
#include "embeds/LayoutEmbeds.h"
#include "host/Files.h"
#include "host/Host.h"
#include "stage/Engine.h"
#include "stage/text/FontLibrary.h"
#include "stage/text/TrueTypeFont.h"

namespace embeds {

namespace {

using Names = std::initializer_list<std::string>;

template <class Catalogue>
void add(Describe<Catalogue>& type, const std::string& name, const std::string& path) {
    // Callers give paths relative to the embeds folder: "fonts/magic24.png" is stored as
    // "embeds/fonts/magic24.png".
    type.constant(name.c_str(), "embeds/" + path);
}

/// Files that are named as their constants.
template <class Catalogue>
void addAll(Describe<Catalogue>& type, const std::string& folder, const std::string& ending, Names names) {
    for (const std::string& name : names)
        add(type, name, folder + "/" + name + ending);
}

// One name makes two constants: "flags" in the folder "ui" gives flags for embeds/ui/flags.tex and
// flagsXml for embeds/ui/flags.xml.
template <class Catalogue>
void addAtlas(Describe<Catalogue>& type, const std::string& folder, const std::string& name) {
    add(type, name, folder + "/" + name + ".tex");
    add(type, name + "Xml", folder + "/" + name + ".xml");
}

/// Each figure twice: for the blue side and for the red.
template <class Catalogue>
void addBothSides(Describe<Catalogue>& type, const std::string& folder, Names figures) {
    // The prefix becomes part of both the constant and the file name, so "cannon" gives b_cannon
    // and r_cannon, each with an .xml file of its own. All blue figures come before the first red
    // one.
    for (const char* side : {"b_", "r_"})
        for (const std::string& figure : figures)
            addAll(type, folder, ".xml", {side + figure});
}

}

// Needs a current engine, as the file is read through its host. The contents are not kept here, so
// a caller that needs them again should hold on to them.
std::string EmbeddedFile::read() const {
    return stage::Engine::current().host().files().read(path);
}

std::vector<CatalogueEntry> entriesOf(const Class& catalogue) {
    std::vector<CatalogueEntry> entries;
    // The list comes from the class description, so a file shows up only once its catalogue's
    // `describe` has a constant for it.
    for (const auto* constant : common::system::ClassType::getClassType(catalogue).constants())
        entries.push_back({constant->name(), constant->readValue(catalogue).toString()});
    return entries;
}

void LayoutEmbeds::describe(Describe<LayoutEmbeds>& type) {
// The list macro applies this to each layout. The constant takes the layout's name as text and the
// path stored in the object of that name, so the second argument goes unused.
#define LAYOUT(name, file) type.constant(#name, std::string_view((name).path));
    GULLHAVEN_LAYOUTS(LAYOUT)
#undef LAYOUT
}

void EffectLayoutEmbeds::describe(Describe<EffectLayoutEmbeds>& type) {
    addAll(type, "layouts", ".json", {"spell_rage_animation"});
}

void ConfigurationEmbeds::describe(Describe<ConfigurationEmbeds>& type) {
    addAll(type, "configuration", ".txt",
           {"uiScale", "unitScale", "buildingsScale", "effectScale", "shadowScale", "backgroundsScale"});
}

void UIEmbeds::describe(Describe<UIEmbeds>& type) {
    for (const char* atlas : {"ui", "ui_backgrounds", "arenas", "flags"})
        addAtlas(type, "ui", atlas);
}

void UISkeletonEmbeds::describe(Describe<UISkeletonEmbeds>& type) {
    addAtlas(type, "skeleton", "step0");
}

void FontEmbeds::describe(Describe<FontEmbeds>& type) {
    // Written out by hand because the names do not follow the helpers' pattern: the picture is a
    // .png, and the description is called magic24Fnt though its file is magic24.xml.
    add(type, "magic24", "fonts/magic24.png");
    add(type, "magic24Fnt", "fonts/magic24.xml");
    addAll(type, "fonts", ".xml",
           {"GameFont46", "GameFont46Shadow", "GameFont46Stroke", "GameFont72Stroke", "GameFont72", "GameFont72Shadow",
            "DisplayFont75", "GameFont38", "GameFont38Shadow", "GameFont50"});
}

void ParticleEmbeds::describe(Describe<ParticleEmbeds>& type) {
    addAll(type, "particles", ".xml",
           {"spell_freeze_particle", "spell_fire_ball", "spell_rocket", "spell_arrow", "spell_goblins_barrel",
            "sedna_bullet", "dragon_bullet", "spell_fire_ball_project"});
}

void TTFEmbeds::describe(Describe<TTFEmbeds>& type) {
    type.constant("GameFontCyrillicBoldClass", std::string_view(GameFontCyrillicBoldClass.path));
}

Ref<stage::text::TrueTypeFont> TTFEmbeds::GameFontCyrillicBold() {
    const std::string name = "GameFontCyrillicBold";
    stage::FontLibrary& fonts = stage::Engine::current().fonts();
    // The font file is read and registered on the first call only; later calls find the font by
    // its name. The library belongs to the current engine, so a new engine with an empty library
    // loads the font again.
    if (!fonts.has(name)) fonts.addTrueType(name, GameFontCyrillicBoldClass.read());
    return fonts.find(name).as<stage::text::TrueTypeFont>();
}

void SkeletonEmbeds::describe(Describe<SkeletonEmbeds>& type) {
    addAll(type, "skeleton", ".json", {"step0"});
}

void SkeletonAtlasEmbed::describe(Describe<SkeletonAtlasEmbed>& type) {
    // The same path that UISkeletonEmbeds holds as step0Xml, so moving the file means changing
    // both catalogues.
    addAll(type, "skeleton", ".xml", {"step0"});
}

void AnimationEmbeds::describe(Describe<AnimationEmbeds>& type) {
    addAll(type, "animations/bullets", ".xml",
           {"shoot_turel", "bomber_bomb", "shoot_fireball", "sedna_bullet", "dragon_bullet", "bullet_small",
            "b_bullet_arrow", "r_bullet_arrow", "cannon_bullet", "barrel_destruction", "barrel_smoke", "fairy",
            "mortira_bullet"});
}

void UnitAnimationEmbeds::describe(Describe<UnitAnimationEmbeds>& type) {
    addBothSides(type, "animations/units",
                 {"antihero_1",  "berserk_2",  "berserk_4", "bigbro_1",    "bomber_4",   "crabman_1", "crabman_mini_1",
                  "dragon_1",    "fatman_1",   "fighter_1", "fighter_2",   "fugas_1",    "hero_2",    "hiller_1",
                  "kamikadze_1", "minion_1",   "princes_1", "rogue_1",     "rogue_2",    "sedna_1",   "shaman_1",
                  "shaman_4",    "sharkman_4", "shooter_4", "vishibala_4", "vushubala_1"});
}

void BuildingAnimationEmbeds::describe(Describe<BuildingAnimationEmbeds>& type) {
    addBothSides(type, "animations/buildings",
                 {"bomb_tower", "bone_grote", "cannon", "elixir", "gold_vault", "main_tower", "mortira", "pvo",
                  "shaman_house", "side_tower", "tavern", "tower", "voodotower_1", "voodotower_2"});
}

void SpellAnimationEmbeds::describe(Describe<SpellAnimationEmbeds>& type) {
    // Only the arrow spell has files for each side, next to one without a side. `addBothSides`
    // would ask for a blue and a red file of every spell, so the prefixed names are listed in
    // full.
    addAll(type, "animations/spells", ".xml",
           {"spell_freeze", "spell_poison", "spell_rage", "spell_fire_ball", "spell_rocket", "spell_arrow",
            "spell_goblins_barrel", "spell_lightning", "b_spell_arrow", "r_spell_arrow", "spell_bomb"});
}

void EffectAnimationEmbeds::describe(Describe<EffectAnimationEmbeds>& type) {
    // Here too just one effect, arrows_effect, has prefixed variants, and they are spelled out.
    addAll(type, "animations/effects", ".xml",
           {"building_destruction", "explosion_1", "explosion_2", "explosion_3", "smoke_1", "smoke_2", "smoke_3",
            "inferno", "tesla", "unit_death", "pick_unit", "arrows_effect", "b_arrows_effect", "r_arrows_effect",
            "fairy_explosion", "mortira_attack"});
}

}
