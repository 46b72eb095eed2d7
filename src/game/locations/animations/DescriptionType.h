#pragma once

#include "common/system/Enum.h"

namespace game::locations {

/// The kind of display element that an element description makes.
class DescriptionType : public common::system::Enum {
public:
    static void describe(Describe<DescriptionType>& type);

    static const DescriptionType IMAGE, CLIP, STATE, PARTICLE, UI, SPARTICLE;

private:
    explicit DescriptionType(int value) : Enum(value) {}
};

}
