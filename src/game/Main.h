#pragma once

#include "game/application/Application.h"

namespace game {

class GameContext;

/// Builds and initialises the root context, once the application is on the stage.
class GameInitialization : public Object {
public:
    explicit GameInitialization(GameApplication& root);

    GameContext* context() const { return context_.get(); }

private:
    void start();

    Weak<GameApplication> root_;
    Ref<GameContext> context_;
};

}

class Main : public game::GameApplication {
public:
    static void describe(Describe<Main>& type);

    const game::GameInitialization& initialization() const { return initialization_; }

private:
    game::GameInitialization initialization_{*this};
};
