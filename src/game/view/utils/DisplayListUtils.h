#pragma once

#include "game/Prelude.h"
#include "stage/controls/ScrollPane.h"
#include "stage/display/FrameClip.h"
#include "stage/display/SpriteBox.h"
#include "stage/display/TextureBoxes.h"
#include "stage/text/TextLabel.h"

namespace game::view {

/// Finds the elements of a built layout by a path of child names: `getByName(view, "buttons", "buttonUse", "title")`.
/// A missing last element is null; a missing one before it, or an element of the wrong kind, is an error.
///
/// For an element that must be there, `Elements` is shorter and says more when it fails.
struct DisplayListUtils {
    using Name = std::string_view;
    using Names = std::span<const std::string_view>;

    template <class... More>
    static DisplayObject* getByName(const Container& root, Name name, More... more) {
        const Name names[] = {name, Name(more)...};
        return getByNamePath(root, names);
    }
    static DisplayObject* getByNamePath(const Container& root, Names names);

    template <class... More>
    static TextLabel* getTextField(const Container& root, Name name, More... more) {
        return typed<TextLabel>(root, name, more...);
    }
    template <class... More>
    static Image* getImage(const Container& root, Name name, More... more) {
        return typed<Image>(root, name, more...);
    }
    template <class... More>
    static ImageBox* getImageBox(const Container& root, Name name, More... more) {
        return typed<ImageBox>(root, name, more...);
    }
    template <class... More>
    static Container* getSprite(const Container& root, Name name, More... more) {
        return typed<Container>(root, name, more...);
    }
    template <class... More>
    static SpriteBox* getSpriteBox(const Container& root, Name name, More... more) {
        return typed<SpriteBox>(root, name, more...);
    }
    template <class... More>
    static LayoutPanel* getLayoutGroup(const Container& root, Name name, More... more) {
        return typed<LayoutPanel>(root, name, more...);
    }
    template <class... More>
    static ScrollPane* getScrollContainer(const Container& root, Name name, More... more) {
        return typed<ScrollPane>(root, name, more...);
    }
    template <class... More>
    static FrameClip* getFrameClip(const Container& root, Name name, More... more) {
        return typed<FrameClip>(root, name, more...);
    }
    template <class... More>
    static NineSliceImage* getNineSliceImage(const Container& root, Name name, More... more) {
        return typed<NineSliceImage>(root, name, more...);
    }

    /// What every typed getter does, with the names as one list.
    template <class T>
    static T* get(const Container& root, Names names) {
        DisplayObject* found = getByNamePath(root, names);
        T* typed = as<T>(found);
        if (found && !typed) failKind(*found, names, typeid(T));
        return typed;
    }

private:
    template <class T, class... More>
    static T* typed(const Container& root, Name name, More... more) {
        const Name names[] = {name, Name(more)...};
        return get<T>(root, names);
    }

    [[noreturn]] static void failKind(const DisplayObject& found, Names names, const std::type_info& wanted);
};

}
