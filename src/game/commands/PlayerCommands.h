#pragma once

#include "game/managers/Fwd.h"

namespace game::commands {

/// Runs on every profile from the server.
class InitializeCommand : public ICommand {
public:
    static void describe(Describe<InitializeCommand>& type);

    void execute() override;

private:
    Weak<SoundManager> sounds_;
};

/// Shows an offer that came before the views existed.
class ViewContextInitializedCommand : public ICommand {
public:
    static void describe(Describe<ViewContextInitializedCommand>& type);

    void execute() override;

private:
    Weak<OfferInfoManager> offerInfo_;
};

}
