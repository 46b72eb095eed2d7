#pragma once

#include "stage/Engine.h"
#include "stage/display/Stage.h"
#include "stage/render/Bitmap.h"
#include "support/TestHost.h"

#include <gmock/gmock.h>

namespace tests {

/// Notes the events that it is told to watch, as "name:type" or, for an object without a name, "type".
class EventLog : public virtual Object {
public:
    void watch(stage::DisplayObject& object, std::initializer_list<std::string_view> types);

    /// What has been noted since the last call.
    std::vector<std::string> take() { return std::exchange(lines_, {}); }

private:
    std::vector<std::string> lines_;
};

/// An engine on a test host. The fixture is an `Object`, so it can own listeners.
class StageTest : public testing::Test, public virtual Object {
protected:
    explicit StageTest(const TestHostOptions& options = {.size = {200, 200}}) : host(options) {}

    /// The game's typeface, from the package, so that these tests need no baked content.
    static std::string defaultFontFile();
    /// Makes the game's typeface the default font, as the client does when it starts.
    void loadDefaultFont();

    TestHost host;
    stage::Engine engine{host};
    stage::Stage& stage = engine.stage();
    EventLog events;
};

/// 0xRRGGBB.
uint32_t colorAt(const stage::Bitmap& picture, int x, int y);

/// Draws a frame into a PNG file, for a person to look at.
void saveScreenshot(stage::Engine& engine, const std::string& path);

/// Matches a colour whose channels each lie within a rounding error or two of the given ones.
MATCHER_P(IsColor, expected, "is about #" + toHex(static_cast<uint32_t>(expected))) {
    *result_listener << "#" << toHex(arg);
    for (int shift : {0, 8, 16})
        if (std::abs(static_cast<int>(arg >> shift & 0xFF) - static_cast<int>(expected >> shift & 0xFF)) > 3)
            return false;
    return true;
}

}
