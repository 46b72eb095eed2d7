#include "game/modules/devices/DeviceInfo.h"

#include "game/application/Environment.h"
#include "game/modules/devices/AndroidConfiguration.h"
#include "stage/Engine.h"

namespace game::modules {

using Quality = DeviceSupportQuality;

const Quality Quality::LOW(0), Quality::HLOW(1), Quality::NORMAL(2), Quality::HNORMAL(3), Quality::HIGH(4);

void Quality::describe(Describe<Quality>& type) {
    type.base<Enum>()
        .constant("LOW", LOW)
        .constant("HLOW", HLOW)
        .constant("NORMAL", NORMAL)
        .constant("HNORMAL", HNORMAL)
        .constant("HIGH", HIGH);
}

const Quality& Quality::of(int memory, int texture, int screen) {
    const auto has = [&](int leastMemory, int leastTexture) {
        return memory >= leastMemory && texture >= leastTexture && screen >= 640;
    };
    if (has(1800, 4096)) return HIGH;
    if (has(1024, 4096)) return HNORMAL;
    if (has(760, 2048)) return NORMAL;
    // A device with a little more than `Configuration::minRamSize` is no worse than one with a little less.
    return has(460, 2048) ? HLOW : LOW;
}

DeviceRAMInterface& DeviceRAMInterface::deviceRAM() {
    static DeviceRAMInterface instance;
    return instance;
}

int DeviceRAMInterface::getTotalMemory() const {
    return Environment::capabilities().memoryMegabytes;
}

int DeviceRAMInterface::getTextureMaxSize() const {
    return Engine::current().maxTextureSize();
}

void AndroidDeviceInfo::describe(Describe<AndroidDeviceInfo>& type) {
    type.base<IDeviceInfo>();
}

AndroidDeviceInfo::AndroidDeviceInfo() {
    // A device that cannot tell, or fails to, keeps both fall-backs together.
    int texture = 0, memory = 0;
    try {
        texture = DeviceRAMInterface::deviceRAM().getTextureMaxSize();
        memory = DeviceRAMInterface::deviceRAM().getTotalMemory();
    } catch (const std::exception&) {
        return;
    }
    if (texture <= 0 || memory <= 0) return;
    textureMaxSize_ = texture;
    totalMemory_ = memory;
}

const Quality& AndroidDeviceInfo::supportQuality() const {
    return Quality::of(totalMemory_, textureMaxSize_,
                       std::max(Environment::screenResolutionX(), Environment::screenResolutionY()));
}

void DeviceExtension::extend(IContext& context) {
    context.install(classOf<AndroidConfiguration>(), link<AndroidDeviceInfo, IDeviceInfo>());
}

}
