#pragma once

#include "base/Value.h"

#include <memory>

namespace tests {

/// The server's field without its rules of play: any card can be put anywhere, at no cost. It writes the packets that
/// show a client what happens there. The user has side 0, which is the bottom.
class Skirmish {
public:
    static constexpr int BOTTOM = 0, TOP = 1;
    static constexpr int OPPONENT_ID = 7;

    /// With `sturdy`, nothing that has hit points ever runs out of them.
    explicit Skirmish(int userId, bool sturdy = false);
    ~Skirmish();

    /// The payload of "fightInfo" for the six towers. Each hand has the first cards of the table.
    Value fightInfo(int type = 0, int arena = 1) const;

    /// The card is named by its `source`, and the point is in cells. It takes effect in the next step.
    void deploy(std::string_view source, int side, double x, double y);
    void surrender(int side);

    /// The step that `advance` runs next.
    int step() const { return step_; }
    /// Runs a step, and answers the payload of its "actions".
    Value advance();

private:
    struct Parts;

    std::unique_ptr<Parts> parts_;
    int userId_, step_ = 0;
};

}
