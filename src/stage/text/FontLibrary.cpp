/*
 * Keeps fonts by name and falls back to the one under `DEFAULT` when a name is unknown.
 */
#include "stage/text/FontLibrary.h"

#include "stage/Engine.h"
#include "stage/text/TrueTypeFont.h"

namespace stage::text {

void FontLibrary::add(std::string name, Ref<Font> font) {
    fonts_.insert_or_assign(std::move(name), std::move(font));
}

void FontLibrary::addTrueType(const std::string& name, std::string file) {
    const Ref<Font> font = make<TrueTypeFont>(name, std::move(file));
    add(name, font);
    // `emplace` leaves an existing default alone, whether an earlier file or `add` put it there.
    fonts_.emplace(DEFAULT, font);
}

Ref<Font> FontLibrary::find(std::string_view name) const {
    auto found = fonts_.find(name);
    if (found == fonts_.end()) found = fonts_.find(DEFAULT);
    return found == fonts_.end() ? nullptr : found->second;
}

// No current engine gives null, just as no font does.
Ref<Font> FontLibrary::findCurrent(std::string_view name) {
    const Engine* engine = Engine::findCurrent();
    return engine ? engine->fonts().find(name) : nullptr;
}

}
