#pragma once

#include "game/Prelude.h"
#include "stage/controls/ScrollPane.h"
#include "stage/display/FrameClip.h"
#include "stage/display/SpriteBox.h"
#include "stage/display/TextureBoxes.h"
#include "stage/text/TextLabel.h"

namespace game::view {

/// Finds the elements of a built layout by a path of child names, "buttons/buttonUse/title". A missing last element is
/// null; a missing one before it, or an element of the wrong kind, is an error.
///
/// For an element that must be there, `Elements` is shorter and says more when it fails.
struct DisplayListUtils {
    using Path = std::string_view;

    static DisplayObject* getByNamePath(const Container& root, std::span<const std::string_view> names);
    static DisplayObject* getByName(const Container& root, Path path);

    template <class T>
    static T* get(const Container& root, Path path) {
        DisplayObject* found = getByName(root, path);
        T* typed = as<T>(found);
        if (found && !typed) failKind(*found, path, typeid(T));
        return typed;
    }

    static constexpr auto getTextField = &get<TextLabel>;
    static constexpr auto getImage = &get<Image>;
    static constexpr auto getImageBox = &get<ImageBox>;
    static constexpr auto getSprite = &get<Container>;
    static constexpr auto getSpriteBox = &get<SpriteBox>;
    static constexpr auto getLayoutGroup = &get<LayoutPanel>;
    static constexpr auto getScrollContainer = &get<ScrollPane>;
    static constexpr auto getFrameClip = &get<FrameClip>;
    static constexpr auto getNineSliceImage = &get<NineSliceImage>;

private:
    [[noreturn]] static void failKind(const DisplayObject& found, Path path, const std::type_info& wanted);
};

}
