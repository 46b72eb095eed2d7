#pragma once

#include "game/view/utils/DisplayListUtils.h"

namespace game::view {

class TouchController;
class ViewKit;

struct ButtonOptions {
    /// An effect to play on each tap.
    const char* sound = nullptr;
    /// A text key, shown under a mouse.
    const char* toolTip = nullptr;
    /// A tap within so many seconds of the last is dropped.
    double clickDelay = NaN;
    /// While it is held, the handler runs every so many seconds. It then counts drags too.
    double repeatEvery = NaN;
    /// A press that moved before it ended counts too, unless it scrolled something.
    bool countDrags = false;
    bool useScale = true;
    /// Whether it glows under a mouse.
    bool glow = false;
};

/// A built layout, or a part of one, and the short way to fill it in. Copy it freely; it keeps the tree alive, so a
/// handler captures `this`, and never an `Elements`.
///
/// A path is child names joined by "/", and the empty path is the root. An element that is missing, or of another kind,
/// is an error that names it.
class Elements {
public:
    using Path = std::string_view;

    static constexpr uint32_t AFFORDABLE_COLOR = 0xFFFFFF, UNAFFORDABLE_COLOR = 0xFF0000;

    Elements() = default;
    /// Without a kit there are no bound texts, textures, sounds or tooltips.
    explicit Elements(Ref<Container> root, Weak<ViewKit> kit = nullptr)
        : root_(std::move(root)), kit_(std::move(kit)) {}

    explicit operator bool() const { return bool(root_); }
    Container& root() const { return *root_; }
    ViewKit& kit() const { return *kit_; }

    /// Null for an element that the layout may leave out.
    template <class T = DisplayObject>
    T* find(Path path) const {
        return path.empty() ? &cast<T>(*root_) : DisplayListUtils::get<T>(*root_, namesOf(path));
    }
    template <class T = DisplayObject>
    T& get(Path path) const {
        T* found = find<T>(path);
        if (!found) failMissing(path);
        return *found;
    }
    DisplayObject& operator[](Path path) const { return get(path); }
    /// The child names that a path joins with "/".
    static std::vector<std::string_view> namesOf(Path path);
    TextLabel& text(Path path) const { return get<TextLabel>(path); }
    SpriteBox& box(Path path) const { return get<SpriteBox>(path); }
    /// The part of the layout inside that container.
    Elements at(Path path) const { return Elements(&get<Container>(path), kit_); }

    /// Shows the key's text, now and after each change of language. The values replace "{0}", "{1}" and so on.
    TextLabel& bind(Path path, std::string_view key, Value::Array values = {}) const;
    /// The same for a text that the code puts together: `format` makes it of the key's text.
    TextLabel& bindAs(Path path, std::string_view key, std::function<std::string(const std::string&)> format) const;
    /// Shows a name or a number as it is, and ends the label's binding.
    TextLabel& setText(Path path, const Value& text) const;
    /// Shows a price, in red when it is more than the player has.
    TextLabel& setPrice(Path path, int price, int purse) const;
    /// For any kind of picture. When there is neither texture, it stays as it is and the answer is false.
    bool setTexture(Path path, std::string_view name, std::string_view fallback = {}) const;
    void show(Path path, bool visible = true) const { get(path).setVisible(visible); }

    /// Call it once for each button: the element keeps the controller.
    TouchController& button(Path path, Listener<> onTap, const ButtonOptions& options = {}) const;
    /// A glow under a mouse and, with a key, a tooltip, for what is not a button.
    void toolTip(Path path, std::string_view key = {}) const;

private:
    [[noreturn]] void failMissing(Path path) const;

    Ref<Container> root_;
    Weak<ViewKit> kit_;
};

}
