#pragma once

#include "common/system/Enum.h"

namespace game::locations {

/// What a figure is doing. Its letter and a facing direction name a state: "w3".
class UnitBehaviour : public common::system::NameEnum {
public:
    static void describe(Describe<UnitBehaviour>& type);
    static const UnitBehaviour WALK, IDLE, ATTACK, RUSH;

    const std::string& behaviour() const { return letter_; }
    std::string stateFor(int direction) const { return letter_ + std::to_string(direction); }
    std::string toString() const override { return letter_; }

    /// Both are asked of the behaviour in force.
    bool isIgnored(const UnitBehaviour& value) const { return ignoredLetter_ == value.letter_; }
    bool needChange(const UnitBehaviour& value) const { return letter_ != value.letter_ && !isIgnored(value); }

private:
    friend struct BuildingBehaviour;

    UnitBehaviour(const char* name, const char* letter, const char* ignoredLetter = "")
        : NameEnum(name, letter), letter_(letter), ignoredLetter_(ignoredLetter) {}

    std::string letter_, ignoredLetter_;
};

/// What a building is doing: its values are behaviours of figures.
struct BuildingBehaviour : UnitBehaviour {
    static void describe(Describe<BuildingBehaviour>& type);
    static const UnitBehaviour IDLE, ATTACK;
};

}
