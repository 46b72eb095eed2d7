/*
 * Measures the machine through SDL and carries out the system services of a desktop. The
 * constructor hands the measured capabilities to System. Alerts are only queued when asked for;
 * poll shows them one after another and then calls back.
 */
#include "host/sdl/DesktopSystem.h"

#include "base/Log.h"

#include <SDL.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <memory>
#include <utility>

namespace host::sdl {
namespace {

std::vector<std::string> preferredLanguages() {
    std::vector<std::string> languages;
    // SDL returns one block that ends with an entry whose language is null, or null when it knows
    // nothing. The loop stops at either.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    for (const SDL_Locale* locale = locales.get(); locale && locale->language; ++locale) {
        // "C" and "POSIX" name no language.
        if (SDL_strlen(locale->language) == 2) languages.emplace_back(locale->language);
    }
    return languages;
}

// Starts from the profile's values, and a screen size, density or language that SDL cannot tell
// leaves the profile's own in place. Only the list of languages is then cleared.
Capabilities measure(Profile profile) {
    Capabilities capabilities = Capabilities::of(profile);
    if (SDL_DisplayMode mode; SDL_GetDesktopDisplayMode(0, &mode) == 0) capabilities.screen = {mode.w, mode.h};
    if (float dpi = 0; SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0) capabilities.screenDpi = dpi;
    if (auto languages = preferredLanguages(); languages.empty()) {
        capabilities.languages = std::nullopt;
    } else {
        // Copied before the list is moved from on the next line.
        capabilities.language = languages.front();
        capabilities.languages = std::move(languages);
    }
    capabilities.memoryMegabytes = SDL_GetSystemRAM();
    return capabilities;
}

/// Pictures are large, and come and go with the arenas. The C library would keep each freed one in its heap and raise
/// the size that it takes from the system directly to that one's: the process would then only grow.
void returnLargeBlocks() {
#ifdef __GLIBC__
    constexpr int LARGE_BLOCK = 1 << 20;
    // Setting the threshold by hand also stops glibc from adjusting it by itself.
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
#endif
}

}

DesktopSystem::DesktopSystem(Profile profile, Parameters parameters) : System(measure(profile), std::move(parameters)) {
    // SDL switches the screen saver off by default, so it is allowed again until setKeepsAwake
    // asks otherwise.
    SDL_EnableScreenSaver();
    returnLargeBlocks();
}

void DesktopSystem::alert(const std::string& title, const std::string& message, const std::string& button,
                          std::function<void()> dismissed) {
    alerts_.push_back({title, message, button, std::move(dismissed)});
}

void DesktopSystem::setKeepsAwake(bool keepsAwake) {
    System::setKeepsAwake(keepsAwake);
    keepsAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void DesktopSystem::poll() {
    // Taking the queue first lets a dismissed callback ask for another alert, which then shows at
    // the next poll.
    for (const Alert& alert : std::exchange(alerts_, {})) {
        const SDL_MessageBoxButtonData button{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 0, alert.button.c_str()};
        const SDL_MessageBoxData box{
            SDL_MESSAGEBOX_INFORMATION, nullptr, alert.title.c_str(), alert.message.c_str(), 1, &button, nullptr};
        int pressed = 0;
        // The call blocks until the player answers. If no box can be shown the text goes to the
        // log, and dismissed still runs so that its caller is not left waiting.
        if (SDL_ShowMessageBox(&box, &pressed) != 0) Log::warning(alert.title + ": " + alert.message);
        if (alert.dismissed) guarded(alert.dismissed);
    }
}

bool DesktopSystem::openWebAddress(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

}
