/*
 * Draws a layout outside the game and returns the picture. The constructor queues the content
 * folder's assets and runs frames until they are loaded. draw then builds a tree from the layout's
 * JSON, fills and starts what would stay empty, fits it to the window and takes a screenshot after
 * one frame.
 */
#include "preview/Preview.h"

#include "base/Json.h"
#include "host/Files.h"
#include "stage/Engine.h"
#include "stage/assets/AssetStore.h"
#include "stage/display/Stage.h"
#include "stage/layout/LayoutBuilder.h"
#include "stage/particles/ImageParticles.h"
#include "stage/render/Bitmap.h"
#include "stage/text/FontLibrary.h"
#include "stage/text/TextLabel.h"

#include <filesystem>

namespace preview {
namespace {

using namespace stage;
using assets::AssetSource;

constexpr double CANVAS_HEIGHT = 2048;
constexpr uint32_t BACKGROUND = 0x2E5A6C;
constexpr double PARTICLE_SECONDS = 4;

/// Does to a tree what its view would: fills the labels and starts the particles.
void enliven(DisplayObject& object, bool hiddenToo) {
    if (hiddenToo) object.setVisible(true);
    if (auto* label = as<TextLabel>(&object); label && label->text().empty()) label->setText(label->name());
    if (auto* particles = as<ImageParticles>(&object)) {
        // draw runs a single frame before its screenshot, so the particles are moved on by hand to
        // have something to show.
        particles->start();
        particles->advanceTime(PARTICLE_SECONDS);
    }
    if (auto* container = as<Container>(&object))
        for (const auto& child : container->children())
            enliven(*child, hiddenToo);
}

}

// The engine comes first, here and in the class, because the store is made from it.
Preview::Preview(host::Host& host) : engine_(make<Engine>(host)), assets_(make<AssetStore>(*engine_)) {
    LayoutBuilder::addToolkitKinds();
    engine_->setBackground(BACKGROUND);
    engine_->fonts().addTrueType("GameFontCyrillicBold", host.files().read("embeds/fonts/GameFontCyrillicBold.ttf"));
    for (const char* folder : {"embeds/ui", "embeds/fonts", "embeds/skeleton"})
        enqueueFolder(folder);
    enqueueAssetList();
    assets_->loadQueue(nullptr);
    // Loading goes on as frames run, and draw relies on its being finished.
    while (assets_->isLoading())
        host.runFrame();
}

Preview::~Preview() = default;

void Preview::enqueueFolder(const std::string& folder) {
    // Does not go into subfolders. The store gets a path that starts at the content folder, not
    // the full one used for listing.
    for (const auto& entry : std::filesystem::directory_iterator(engine_->host().files().folder() + '/' + folder))
        assets_->enqueue(AssetSource::at(folder + '/' + entry.path().filename().string()));
}

void Preview::enqueueAssetList() {
    const auto list = make<XmlDocument>(engine_->host().files().read("data.xml"));
    for (const pugi::xml_node file : list->root().children("file"))
        assets_->enqueue(AssetSource::at(file.text().get()), {}, {file.attribute("scale").as_double(1)});
}

Bitmap Preview::draw(const std::string& layout, bool hiddenToo) {
    const std::string file = "embeds/layouts/" + layout + ".json";
    // A layout of the game goes before a sample of the same name.
    const bool isGames = std::filesystem::exists(engine_->host().files().folder() + '/' + file);
    const Value document = parseJson(engine_->host().files().read(isGames ? file : "samples/" + layout + ".json"));
    const Ref<Container> tree = LayoutBuilder(*assets_).build(document);
    enliven(*tree, hiddenToo);

    const Stage& window = engine_->stage();
    tree->alignPivot();
    // A window 1024 high gives a scale of 0.5; the width plays no part.
    tree->setScale(window.stageHeight() / CANVAS_HEIGHT);
    tree->setPosition(window.stageWidth() / 2.0, window.stageHeight() / 2.0);
    engine_->setRoot(tree);
    engine_->host().runFrame();
    return engine_->screenshot();
}

}
