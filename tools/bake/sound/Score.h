#pragma once

#include "bake/core/Xml.h"
#include "bake/sound/Track.h"

namespace bake::sound {

/// Plays a <sound> whose templates are written out (docs/content.md, "Sounds").
Track perform(pugi::xml_node sound);

}
