#pragma once

#include "game/view/ViewContext.h"
#include "game/view/kit/ViewKit.h"
#include "game/view/layers/ILayers.h"
#include "journeys/support/Journey.h"

namespace tests {

using namespace game;
using testing::ElementsAre, testing::IsEmpty;

/// A client that has logged in, and shows the main screen at half the canvas's size.
class ViewTest : public Journey {
protected:
    static constexpr double LOADING_FADE_SECONDS = 2.1;

    explicit ViewTest(const TestHostOptions& options = {}) : player(logIn(options)) {
        player.play(LOADING_FADE_SECONDS);
    }

    template <class T>
    T& inViews() const {
        return *player.get<ViewContext>().getObject<T>();
    }

    /// Something to touch, over the screen and in the window's pixels.
    SpriteBox& addTarget(const Rect& where) const {
        Container& layer = cast<Container>(player.get<ILayers>().getLayer(LayerIndex::WINDOWS));
        auto& target = layer.emplace<SpriteBox>(where.width, where.height);
        target.setHitTestByContentSize(true);
        target.setPosition(where.x, where.y);
        return target;
    }

    Player& player;
};

}
