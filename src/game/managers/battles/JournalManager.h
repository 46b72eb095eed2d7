#pragma once

#include "game/net/payloads/CombatPayloads.h"

namespace game::managers {

/// The player's own recent fights. Ask with `ServerRequest::getFightLogs`, and wait for "change".
class JournalManager : public EventDispatcher {
public:
    static void describe(Describe<JournalManager>& type) { type.base<EventDispatcher>(); }

    /// None until the first journal, and after one without a list.
    const std::optional<RecordList<Combat>>& combats() const { return combats_; }
    void updateCombats(const CombatJournal& data) {
        combats_ = data.combats;
        dispatchEventWith(Event::CHANGE);
    }

private:
    std::optional<RecordList<Combat>> combats_;
};

}
