#pragma once

#include "host/Audio.h"

namespace host::sdl {

/// The default sound device; without one, a note in the log and silence.
std::unique_ptr<Audio> openAudio();

}
