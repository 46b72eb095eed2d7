#pragma once

#include "game/managers/chests/ChestBoxManager.h"
#include "game/managers/localization/LocalizationManager.h"
#include "game/managers/tutorial/TutorialManager.h"
#include "game/managers/user/UserManager.h"
#include "game/managers/windows/WindowsManager.h"
#include "journeys/support/Journey.h"
#include "stage/display/Container.h"

#include <gmock/gmock.h>

namespace tests {

using namespace game;
using testing::HasSubstr, testing::IsEmpty, testing::Not;

/// Somebody who has just installed the game, and knows only what the hand shows.
class NewPlayer : public Journey {
protected:
    static constexpr int FINISHED = 11;

    NewPlayer() { serverOptions.veteran = false; }

    /// On the same device, and so with the same account.
    void launch() {
        if (player) stopClient(*player);
        player = &logIn(device);
    }

    int lesson() const { return player->get<TutorialManager>().step(); }
    void waitForLesson(int index) {
        player->waitFor("step " + std::to_string(index), [&] { return lesson() == index; });
    }

    /// In long frames.
    void pass(double seconds) {
        for (int frame = 0; frame < seconds * 10; ++frame)
            step(100);
    }

    bool seesHand() const {
        // The deck page is drawn at a hair below full opacity.
        const DisplayObject* part = player->find("tutorialHand");
        for (; part && part->alpha() > 0.999; part = part->parent())
            if (!part->parent()) return true;
        return false;
    }

    /// Waits until the finger is down, or has come up, and answers where its tip is.
    Point fingertip(bool down = true) {
        player->waitFor("the hand in step " + std::to_string(lesson()),
                        [&] { return seesHand() && (bone("pressed").alpha() == 1) == down; });
        return bone("spot").localToGlobal();
    }

    /// From where the finger goes down to where it comes up.
    std::pair<Point, Point> watchGesture() {
        fingertip(false);
        const Point from = fingertip(true);
        return {from, fingertip(false)};
    }

    void imitate(const std::pair<Point, Point>& gesture) {
        const auto [from, to] = gesture;
        from == to ? player->tap(from.x, from.y) : player->TestHost::drag(from.x, from.y, to.x, to.y, 0.2);
    }

    void follow(int index) {
        waitForLesson(index);
        // A page or a window may still be on its way.
        player->play(0.6);
        imitate(watchGesture());
    }

    void editAccount(const std::function<void(server::Account&)>& edit) {
        server().editAccount(player->get<UserManager>().id, edit);
    }

    /// In Russian on a tablet, and then in English on a phone. The whole hand must be in sight.
    void look(const std::string& name) {
        for (const auto& [language, width] : {std::pair("ru", 768), std::pair("en", 576)}) {
            player->get<LocalizationManager>().setLanguage(language);
            player->window().resize({width, 1024});
            player->play(0.8);
            fingertip(false);
            fingertip(true);
            player->play(0.15);
            const Point middle = Player::centreOf(bone("pressed"));
            EXPECT_TRUE((Rect{40, 40, width - 80.0, 1024 - 80}).contains(middle)) << name << " in " << language;
            EXPECT_THAT(player->problemsOnScreen(), IsEmpty()) << name << " in " << language;
            player->screenshot("tutorial-" + name + "-" + language);
        }
    }

    TestHostOptions device;
    Player* player = nullptr;

private:
    DisplayObject& bone(std::string_view name) const {
        const std::function<DisplayObject*(DisplayObject&)> search = [&](DisplayObject& object) -> DisplayObject* {
            if (object.name() == name) return &object;
            if (const auto* container = as<Container>(&object))
                for (const auto& child : container->children())
                    if (DisplayObject* found = search(*child)) return found;
            return nullptr;
        };
        return *search(player->element("tutorialHand"));
    }
};

}
