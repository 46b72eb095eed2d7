#pragma once

#include "game/Prelude.h"
#include "stage/animation/Juggler.h"

namespace game::locations {

/// Calls each of its handlers again and again, each at its own period. Whoever wants it to run adds it to a clock.
class LogicTimer : public IAnimatable, public IDisposable {
public:
    static void describe(Describe<LogicTimer>& type);

    static constexpr int DEFAULT_PERIOD = 200;

    /// `period` in milliseconds; a handler that is there already keeps its period. A period of 0 or less is an
    /// `ArgumentError`.
    void add(Listener<> handler, int period = DEFAULT_PERIOD);
    void remove(const Listener<>& handler);
    bool has(const Listener<>& handler) const;

    /// A handler whose period has passed several times over is called that many times.
    void advanceTime(double seconds) override;
    /// Forgets every handler.
    void dispose() override { handlers_.clear(); }

private:
    struct Handler {
        Listener<> listener;
        double period, left;
    };

    std::vector<Handler> handlers_;
};

}
