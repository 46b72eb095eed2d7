/*
 * Finds elements of a built layout by path and fills them with texts, pictures and handlers. Most
 * methods first resolve the path with `get`, which throws for a missing element, and then leave
 * languages, textures, sounds and tooltips to the kit. A label is either bound to a key or set to
 * a fixed text, and `setText` ends the binding.
 */
#include "game/view/kit/Elements.h"

#include "game/view/kit/ViewKit.h"
#include "game/view/touch/TouchController.h"

namespace game::view {

TextLabel& Elements::bind(Path path, std::string_view key, Value::Array values) const {
    ILocalizeBinder::Format format;
    // Without values the format stays empty, so the text does not go through `formatWith`.
    if (!values.empty())
        format = [values = std::move(values)](const std::string& text) { return StringUtil::formatWith(text, values); };
    return bindAs(path, key, std::move(format));
}

TextLabel& Elements::bindAs(Path path, std::string_view key, ILocalizeBinder::Format format) const {
    TextLabel& label = text(path);
    kit_->localization().bind(label, key, {}, std::move(format));
    return label;
}

TextLabel& Elements::setText(Path path, const Value& value) const {
    TextLabel& label = text(path);
    // A binding left in place would overwrite this text at the next change of language. The check
    // lets plain texts work without a kit.
    if (kit_) kit_->localization().unbind(label);
    label.setText(value.isNone() ? std::string() : value.toString());
    return label;
}

TextLabel& Elements::setPrice(Path path, int price, int purse) const {
    TextLabel& label = setText(path, price);
    // A price equal to the purse is still affordable: with 100 in the purse, 100 is white and 101
    // is red.
    label.setColor(price <= purse ? AFFORDABLE_COLOR : UNAFFORDABLE_COLOR);
    return label;
}

bool Elements::setTexture(Path path, std::string_view name, std::string_view fallback) const {
    // Looked up before the texture, so a wrong path is an error even when there is no texture to
    // show.
    DisplayObject& picture = get(path);
    const Ref<Texture> texture = kit_->texture(name, fallback);
    if (!texture) return false;
    if (Image* image = as<Image>(&picture))
        image->setTexture(texture);
    else
        get<stage::display::TextureBox>(path).setTexture(texture);
    return true;
}

TouchController& Elements::button(Path path, Listener<> onTap, const ButtonOptions& options) const {
    DisplayObject& target = get(path);
    // NaN means that no repeat is wanted. It is unequal even to itself, so it has to be tested
    // with `isnan`.
    const bool repeats = !std::isnan(options.repeatEvery);
    TouchProperties properties{.clickDelay = options.clickDelay};
    if (repeats) properties.autoRepeat = true, properties.autoRepeatDelay = options.repeatEvery;
    TouchController& controller = TouchController::attach(target, options.useScale, properties);
    // The sound's name is copied, so the handler does not depend on the pointer in the options. An
    // empty name skips the kit, which lets a silent button work without one.
    const auto tap = [kit = kit_, sound = std::string(options.sound ? options.sound : ""), onTap = std::move(onTap)] {
        if (!sound.empty()) kit->play(sound);
        onTap();
    };
    // A repeating button listens for the plain click even when `countDrags` is false.
    const bool anyClick = options.countDrags || repeats;
    controller.addEventListener(anyClick ? TouchControllerEvent::CLICK : TouchControllerEvent::CLICK_WITHOUT_DRAG,
                                {&controller, tap});
    // A glow alone is bound with an empty key.
    if (kit_ && (options.glow || options.toolTip))
        kit_->toolTips().bind(target, options.toolTip ? options.toolTip : "", {}, false, options.glow);
    return controller;
}

void Elements::toolTip(Path path, std::string_view key) const {
    kit_->toolTips().bind(get(path), key);
}

std::vector<std::string_view> Elements::namesOf(Path path) {
    std::vector<std::string_view> names;
    // "a/b" gives "a" and "b", a slash at the end adds nothing, and "a//b" has an empty name in
    // the middle. The names are views into the path, so its characters must outlive them.
    for (size_t start = 0; start < path.size();) {
        const size_t slash = std::min(path.find('/', start), path.size());
        names.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return names;
}

void Elements::failMissing(Path path) const {
    throw ReferenceError(formatString("The layout has no element \"{0}\" in \"{1}\"", path, root_->name()));
}

}
