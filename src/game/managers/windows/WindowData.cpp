#include "game/managers/windows/WindowData.h"

#include "common/system/utils/ObjectUtils.h"

namespace game::managers {

void WindowData::describe(Describe<WindowData>& type) {
    type.base<EventDispatcher>();
}

Ref<WindowData> WindowData::copy() const {
    return common::system::utils::ObjectUtils::clone(this).as<WindowData>();
}

}
