#pragma once

#include "base/Json.h"
#include "game/managers/localization/LocalizationManager.h"
#include "game/managers/windows/WindowsManager.h"
#include "game/modules/sounds/SoundManager.h"
#include "journeys/support/Journey.h"
#include "stage/display/DisplayObject.h"

#include <gmock/gmock.h>

namespace tests {

using namespace game;
using testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::Not;

/// A veteran on the main screen, about to visit its pages and windows.
class WindowJourney : public Journey {
protected:
    /// The names of its screenshots begin with `subject`.
    explicit WindowJourney(std::string subject) : subject_(std::move(subject)) {}

    static void open(Player& who, const WindowId& id, Ref<WindowData> data = nullptr) {
        who.get<WindowsManager>().open(id, std::move(data));
        who.waitForWindow(id);
    }

    static void waitForText(Player& who, Player::Path path, std::string_view part) {
        who.waitFor(std::string(path) + " to show " + std::string(part),
                    [&] { return who.find(path) && who.text(path).find(part) != std::string::npos; });
    }

    /// The fields of the latest request of that name, as JSON.
    std::string lastRequest(std::string_view name) {
        player.play(0.1);
        const std::vector<Value> all = requests(name);
        return all.empty() ? "none" : toJson(all.back());
    }

    /// Whether the effect was started since the last time that this was asked.
    bool heard(std::string_view id) const {
        SoundController& sound = player.get<SoundManager>().getChannel(Channel::FX).getBy(id);
        const bool playing = sound.isPlaying();
        sound.stop();
        return playing;
    }

    /// Checks the texts on the screen, in Russian on a tablet and then in English on a phone.
    /// Where screenshots are kept, each language is also seen in the other shape.
    void look(Player& who, const std::string& name) const {
        who.play(1.2);
        std::vector<std::tuple<const char*, int, const char*>> views = {{"ru", 768, ""}, {"en", 576, ""}};
        if (std::getenv("GULLHAVEN_SCREENSHOTS"))
            views.insert(views.begin() + 1, {{"ru", 576, "-9x16"}, {"en", 768, "-3x4"}});
        for (const auto& [language, width, shape] : views) {
            who.get<LocalizationManager>().setLanguage(language);
            who.window().resize({width, 1024});
            who.play(0.1);
            EXPECT_THAT(who.problemsOnScreen(), IsEmpty()) << name << " in " << language << " at " << width;
            who.screenshot(subject_ + "-" + name + "-" + language + shape);
        }
    }

    Player& player = logIn();

private:
    std::string subject_;
};

}
