/*
 * Implements the helpers that stage tests share: noting events, loading the typeface, reading a
 * pixel and saving a picture.
 */
#include "support/StageTest.h"

#include "host/Files.h"
#include "stage/text/FontLibrary.h"

#include <filesystem>
#include <fstream>

namespace tests {

void EventLog::watch(stage::DisplayObject& object, std::initializer_list<std::string_view> types) {
    // The name is taken now; renaming the object later does not change its notes.
    const std::string prefix = object.name().empty() ? "" : object.name() + ":";
    for (std::string_view type : types)
        object.addEventListener(
            type, {this, [this, prefix](stage::Event& event) { lines_.push_back(prefix + event.type()); }});
}

std::string StageTest::defaultFontFile() {
    return host::Files("/usr/share/fonts/truetype/play").read("Play-Bold.ttf");
}

void StageTest::loadDefaultFont() {
    engine.fonts().addTrueType("Play", defaultFontFile());
}

uint32_t colorAt(const stage::Bitmap& picture, int x, int y) {
    const stage::render::Pixel pixel = picture.at(x, y);
    // Alpha is dropped: red 255, green 128, blue 0 give 0xFF8000.
    return static_cast<uint32_t>(pixel.red << 16 | pixel.green << 8 | pixel.blue);
}

void saveScreenshot(stage::Engine& engine, const std::string& path) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A bare file name has no parent folder to create.
    if (!folder.empty()) std::filesystem::create_directories(folder);
    std::ofstream file(path, std::ios::binary);
    file << engine.screenshot().encodePng();
    // Buffered bytes may fail only when flushed, so the check comes after that.
    if (!file.flush()) ADD_FAILURE() << "could not write the screenshot " << path;
}

}
