#pragma once

#include "game/managers/Fwd.h"
#include "game/view/windows/journal/AttackPlaceholderMediator.h"
#include "game/view/windows/journal/JournalList.h"

namespace game::view {

class WaitingManager;

/// The journal's tab of fights. It asks for them whenever it comes into sight, and builds a row in each frame.
/// Dispatches "triggered", with a fight's id, when the player wants to watch it.
class AttackViewMediator : public JournalList {
public:
    static void describe(Describe<AttackViewMediator>& type);

    /// The spinner turns over `window`.
    AttackViewMediator(std::string_view id, const Elements& scroll, Container& window);

    void initialize() override;
    void activate() override { requestLog(); }
    void deactivate() override { abandon(); }

private:
    void onSelect() override { requestLog(); }
    void onUnselect() override { abandon(); }

    void requestLog();
    void abandon();
    void build();
    Ref<AttackPlaceholderMediator> createRow();
    void onBuilt();
    void onWatch(Event& event);

    Weak<JournalManager> journal_;
    Weak<ServerRequest> request_;
    Weak<WaitingManager> waiting_;
    Weak<Container> window_;
    RowList<AttackPlaceholderMediator> rows_;
    Ref<StagedFill> stages_;
};

}
