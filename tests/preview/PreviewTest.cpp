#include "preview/Preview.h"

#include "support/StageTest.h"

#include <filesystem>

namespace {

// Where the baker's formats meet the stage's readers: a complaint of either is a logged error or an exception.
TEST(Preview, EveryBakedLayoutBuildsAndDraws) {
    tests::TestHost host({.size = {192, 256}, .contentFolder = GULLHAVEN_DATA_DIR});
    preview::Preview preview(host);
    for (const auto& file : std::filesystem::directory_iterator(GULLHAVEN_DATA_DIR "/embeds/layouts"))
        EXPECT_NO_THROW(preview.draw(file.path().stem(), true)) << file.path();

    // The paper of the gallery's window, between its tabs and its frame.
    EXPECT_THAT(tests::colorAt(preview.draw("gallery"), 135, 43), tests::IsColor(0xFCEDC8));
}

}
