/*
 * Packs small generated pictures with `packAtlas` and checks the pages that come back: that
 * pictures survive trimming, packing and the texture format, that equal pixels share a place, and
 * that bad input is refused by name.
 */
#include "bake/core/Atlas.h"

#include <gmock/gmock.h>

namespace bake {
namespace {

using namespace testing;

// The margins all differ from their opposites (3 left, 7 right, 7 top, 13 bottom), so a frame with
// a wrong offset does not restore the picture.
Image blot(int size, std::uint8_t shade) {
    Image image(size + 10, size + 20);
    image.draw(Image(size, size, {shade, 0, 0, 255}), 3, 7);
    return image;
}

TEST(AtlasTest, EveryPictureComesBackFromItsPage) {
    std::map<std::string, Image> pictures;
    std::vector<Sprite> sprites;
    for (std::uint8_t i = 1; i < 40; ++i)
        sprites.push_back(Sprite::trimmed(std::to_string(i), pictures[std::to_string(i)] = blot(i, i)));

    const auto pages = packAtlas(sprites, 128);
    EXPECT_GT(pages.size(), 1u);
    for (const AtlasPage& page : pages) {
        const Image texture = Image::fromTex(page.image.toTex());
        for (const auto& [name, box, frame] : page.regions) {
            Image restored(frame.width, frame.height);
            restored.draw(texture.cropped(box), frame.x, frame.y);
            EXPECT_TRUE(restored == pictures.at(name)) << name;
            // A name that is listed twice makes the next `at` throw, and one that is missing stays
            // in the map.
            pictures.erase(name);
        }
    }
    EXPECT_THAT(pictures, IsEmpty());
}

TEST(AtlasTest, SharesEqualPixelsAndRepeatsTheEdgesOfWholePictures) {
    const Pixel red{255, 0, 0, 255};
    const auto pages = packAtlas({Sprite::whole("a", Image(4, 4, red)), Sprite::whole("b", Image(4, 4, red))});
    // The 4 by 4 picture gains one repeated pixel on each side, and the page has room for just one
    // copy.
    EXPECT_TRUE(pages.at(0).image == Image(6, 6, red));
    EXPECT_THAT(pages.at(0).regions, SizeIs(2));
}

TEST(AtlasTest, RefusesTwinNamesAndOversizedPictures) {
    const Sprite sprite = Sprite::trimmed("crab", blot(30, 1));
    EXPECT_THAT([&] { packAtlas({sprite, sprite}); }, ThrowsMessage<std::runtime_error>(HasSubstr("crab")));
    EXPECT_THAT([&] { packAtlas({sprite}, 16); }, ThrowsMessage<std::runtime_error>(HasSubstr("crab")));
}

}
}
