#pragma once

#include "game/view/ContentView.h"

namespace game::view {

class MainScreenView : public ScreenView {};

}
