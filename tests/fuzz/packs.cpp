// Resource packs: a zip file, or else the bytes of one entry, on the way into the asset store and on to the screen.

#include "base/Log.h"
#include "game/modules/resources/ResourceManager.h"
#include "game/modules/resources/ResourcePack.h"
#include "stage/Engine.h"
#include "stage/assets/AssetStore.h"
#include "stage/display/Image.h"
#include "stage/display/Stage.h"
#include "stage/render/Bitmap.h"
#include "support/Target.h"
#include "support/TestHost.h"

using namespace game::modules;

void fuzz(std::string_view input) {
    // Host and engine are built on the first input and shared by the later ones, so each input has
    // to leave the stage as it found it.
    static auto& host = *new tests::TestHost({.size = {64, 64}});
    static auto& engine = *new stage::Engine(host);

    ResourcePack pack = {{"entry", std::string(input)}, {"page", stage::Bitmap(8, 8).encodePng()}};
    std::size_t room = ResourceManager::PASS_BYTES;
    // The pack is assigned only once opening has returned, so a zip that throws leaves the two
    // entries above to be loaded instead.
    if (input.starts_with("PK")) guarded([&] { pack = openResourcePack(input, room); });

    const auto assets = make<stage::AssetStore>(engine);
    for (const auto& [name, bytes] : pack)
        assets->enqueue(stage::assets::AssetSource::bytes(bytes), name);
    bool loaded = false;
    assets->loadQueue({assets.get(), [&](double ratio) { loaded = ratio >= 1; }});
    // Throwing out of the target makes a queue that never reports a ratio of 1 count as a crash.
    if (!host.playUntil([&] { return loaded; })) throw Error("the queue never ends");

    for (const std::string& name : assets->getTextureNames())
        engine.stage().emplace<stage::Image>(assets->getTexture(name));
    if (engine.stage().numChildren() > 1) host.drawFrame();
    // Without this, the next input would count and draw the images of this one.
    engine.stage().cutAll();
}
