/*
 * Draws one layout at a chosen window size and writes it as a PNG. The command line fills an
 * Options, whose initial values are the defaults, and save does the work inside guarded, whose
 * result picks the exit code.
 */
#include "base/Log.h"
#include "host/sdl/SdlHost.h"
#include "preview/Preview.h"
#include "stage/Engine.h"
#include "stage/render/Bitmap.h"

#include <CLI/CLI.hpp>

#include <fstream>

namespace {

struct Options {
    std::string layout, output;
    std::string data = GULLHAVEN_DATA_DIR;
    int width = 768, height = 1024;
    bool all = false;
};

void save(const Options& options) {
    // The preview is built on this host, so the host is declared first and destroyed last.
    const auto host = host::sdl::openDrawingHost({options.width, options.height}, options.data);
    preview::Preview preview(*host);
    const std::string png = preview.draw(options.layout, options.all).encodePng();
    // The flush sends buffered bytes out before the stream is tested, so a late write error is
    // seen here and not lost in the destructor.
    if (!(std::ofstream(options.output, std::ios::binary) << png << std::flush))
        throw std::runtime_error("Cannot write " + options.output);
    Log::info(std::to_string(stage::Engine::current().drawCalls()) + " draw calls");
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
    return guarded([&] { save(options); }) ? 0 : 1;
}
