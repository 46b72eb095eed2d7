#include "base/Json.h"
#include "base/Log.h"
#include "host/Files.h"
#include "host/sdl/SdlHost.h"
#include "stage/Engine.h"
#include "stage/assets/AssetStore.h"
#include "stage/display/Stage.h"
#include "stage/render/Bitmap.h"
#include "stage/text/FontLibrary.h"
#include "stage/text/TextLabel.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>

namespace {

using namespace stage;

struct Options {
    std::string layout, output;
    std::string data = GULLHAVEN_DATA_DIR;
    int width = 768, height = 1024;
    bool all = false;
};

constexpr double CANVAS_HEIGHT = 2048;
constexpr uint32_t BACKDROP = 0x2B5D6B;

void loadAssets(Engine& engine, AssetStore& store) {
    const host::Files& files = engine.host().files();
    engine.fonts().addTrueType("default", files.read("embeds/fonts/GameFontCyrillicBold.ttf"));
    for (const char* folder : {"/embeds/ui", "/embeds/fonts", "/assets"}) {
        for (const auto& file : std::filesystem::recursive_directory_iterator(files.folder() + folder))
            if (file.is_regular_file())
                store.enqueue(assets::AssetSource::at(file.path().lexically_relative(files.folder())));
    }
    store.loadQueue(nullptr);
    while (store.isLoading())
        engine.host().runFrame();
}

/// The game fills texts in at run time; here an empty one shows its element's name.
void reveal(DisplayObject& object, bool hiddenToo) {
    if (hiddenToo) object.setVisible(true);
    if (auto* label = as<TextLabel>(&object); label && label->text().empty()) label->setText(label->name());
    if (const auto* container = as<Container>(&object))
        for (const auto& child : container->children())
            reveal(*child, hiddenToo);
}

void preview(const Options& options) {
    const auto host = host::sdl::openDrawingHost({options.width, options.height}, options.data);
    Engine engine(*host);
    AssetStore store(engine);
    loadAssets(engine, store);

    const auto root =
        LayoutBuilder(store).build(parseJson(host->files().read("embeds/layouts/" + options.layout + ".json")));
    reveal(*root, options.all);
    root->alignPivot();
    root->setScale(options.height / CANVAS_HEIGHT);
    root->setPosition(options.width / 2, options.height / 2);
    engine.setRoot(root);
    engine.setBackground(BACKDROP);

    if (!(std::ofstream(options.output, std::ios::binary) << engine.screenshot().encodePng() << std::flush))
        throw Error("Cannot write " + options.output);
    Log::info(std::to_string(engine.drawCalls()) + " draw calls");
}

}

int main(int argc, char** argv) {
    Options options;
    CLI::App line("Draws a baked layout in the middle of a window, as the game would.");
    line.add_option("layout", options.layout, "Its name, such as gallery")->required();
    line.add_option("png", options.output, "The file to write")->required();
    line.add_option("--width", options.width, "Of the window; 576 is a narrow phone's")->check(CLI::Range(16, 4096));
    line.add_option("--height", options.height, "Of the window")->check(CLI::Range(16, 4096));
    line.add_option("--data", options.data, "The baked content")->check(CLI::ExistingDirectory);
    line.add_flag("--all", options.all, "Show the hidden elements too");
    CLI11_PARSE(line, argc, argv);
    return guarded([&] { preview(options); }) ? 0 : 1;
}
