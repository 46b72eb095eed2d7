/*
 * Connects a battle to its screen for as long as it runs. initialize hangs the given juggler under
 * the location's and puts the layers into the screen's view; dispose takes the juggler off again.
 * In between, loadBackground swaps the arena picture, and prefetchArt walks both the decks and the
 * common prefixes to request textures early.
 */
#include "game/locations/layers/LocationViewMediator.h"

#include "game/locations/IBaseBattleScreenMediator.h"
#include "game/locations/Location.h"
#include "game/locations/fights/info/FightInfo.h"
#include "game/locations/layers/LocationLayerProvider.h"
#include "game/modules/assets/AssetsManager.h"
#include "game/modules/layouts/IUIBuilderFactory.h"
#include "game/records/ArenaRecord.h"
#include "game/records/CardRecord.h"
#include "stage/display/Container.h"
#include "stage/render/Texture.h"

namespace game::locations {

namespace {

/// The pages of effects and of thrown things, which any deck may need.
constexpr const char* COMMON_ART[] = {"fx_", "cask_", "charge"};

}

void LocationViewMediator::describe(Describe<LocationViewMediator>& type) {
    type.base<EventDispatcher>()
        .inject("arenas", &LocationViewMediator::arenas_)
        .inject("cards", &LocationViewMediator::cards_)
        .inject("builder", &LocationViewMediator::builder_)
        .inject("assets", &LocationViewMediator::assets_)
        .inject("screen", &LocationViewMediator::screen_);
}

LocationViewMediator::LocationViewMediator(Location& location, IContext& parent, IInjector& injector,
                                           LocationLayerProvider& layers, Juggler& juggler)
    : location_(location), parent_(parent), injector_(injector), layers_(layers), juggler_(juggler) {}

void LocationViewMediator::initialize() {
    location_->juggler().add(juggler_.lock());
    layers_->setup(&screen_->view());
}

void LocationViewMediator::loadBackground(int arenaLevel) {
    // The exchange empties the field, so the test further down sees null unless this call has
    // built a layout.
    builder_->disposeLayout(std::exchange(background_, nullptr));
    const auto arena = arenas_->getByLevel(arenaLevel);
    if (arena) {
        prefetch(arena->background);
        background_ = builder_->createByLayout(arena->background);
    }
    // Covers an arena without a record as well as a layout that came back null.
    if (!background_) background_ = builder_->createByLayout("location_00");
    // Index 0 keeps the arena beneath anything already put in the background layer.
    layers_->background().insertAt(background_, 0);
}

void LocationViewMediator::prefetchArt() const {
    for (const Ref<PlayerFightInfo>& player : location_->info().players) {
        const char* side = player->ownerId == location_->bottomPlayerId() ? "b_" : "r_";
        for (const Ref<FightInfoDeckCard>& card : player->deck)
            if (const Ref<CardRecord> record = cards_->getById(card->cardId)) {
                prefetchFigure(side, record);
                // What the card spawns is drawn too. A card that spawns nothing finds no record
                // here, and prefetchFigure returns at once.
                prefetchFigure(side, cards_->getById(record->getLevel(card->level).spawnUnitId));
            }
    }
    for (const char* prefix : COMMON_ART)
        prefetch(prefix);
}

void LocationViewMediator::prefetchFigure(const char* side, const Ref<CardRecord>& card) const {
    if (!card) return;
    // For a source "knight" of the bottom player this asks for "b_knight", and the next line for
    // "s_knight".
    prefetch(side + card->source);
    prefetch("s_" + card->source);
}

void LocationViewMediator::prefetch(const std::string& prefix) const {
    if (prefix.empty()) return;
    for (const Ref<Texture>& texture : assets_->getTextures(prefix))
        assets_->prefetch(*texture);
}

void LocationViewMediator::dispose() {
    // Undoes the add in initialize; without it the location's juggler would go on holding this
    // one.
    location_->juggler().remove(juggler_.lock());
    EventDispatcher::dispose();
}

}
