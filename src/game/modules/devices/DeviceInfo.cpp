/*
 * Ranks the device into one of five quality levels by its memory, largest texture and screen.
 * Memory and texture size are asked through an interface shaped like a native extension: a
 * function is called by name on a context, and its Value is turned into an int. A question that
 * cannot be answered throws, and AndroidDeviceInfo catches that and ranks with its default numbers
 * instead.
 */
#include "game/modules/devices/DeviceInfo.h"

#include "game/application/Environment.h"
#include "game/modules/devices/AndroidConfiguration.h"
#include "stage/Engine.h"

#include <cmath>
#include <cstdint>
#include <limits>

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

const Quality& Quality::of(int memory, int texture, int screen, int minRamSize) {
    const auto has = [&](int leastMemory, int leastTexture) {
        return memory >= leastMemory && texture >= leastTexture && screen >= 640;
    };
    const bool low = memory <= minRamSize || texture <= 1024 || screen <= 640;
    // Where none holds, a device with a little more memory than `minRamSize` is no worse than one with a little less.
    const Quality* level = has(460, 2048) ? &HLOW : &LOW;
    // Runs from the lowest level to the highest, and the last that holds wins. Memory 1200,
    // texture 4096 and screen 1280 with a minRamSize of 512 satisfy NORMAL and HNORMAL but not
    // HIGH, so the result is HNORMAL. With memory 600 and texture 2048 none holds, and the
    // starting HLOW stays.
    for (const auto& [holds, quality] : {std::pair{low, &LOW},
                                         {low && has(460, 2048), &HLOW},
                                         {has(760, 2048), &NORMAL},
                                         {has(1024, 4096), &HNORMAL},
                                         {has(1800, 4096), &HIGH}})
        if (holds) level = quality;
    return *level;
}

std::unique_ptr<DeviceRAMContext> DeviceRAMContext::createExtensionContext(std::string_view extensionId) {
    // Any other id gives null, which callWhole() would report as a missing extension.
    return extensionId == EXTENSION_ID ? std::make_unique<DeviceRAMContext>() : nullptr;
}

Value DeviceRAMContext::call(std::string_view functionName) const {
    if (functionName == GET_TEXTURE_MAX_SIZE) return Engine::current().maxTextureSize();
    if (functionName != GET_TOTAL_MEMORY)
        throw ArgumentError(std::string(EXTENSION_ID) + " has no function " + std::string(functionName));
    // The host tells 0 where the device does not say.
    const int megabytes = Environment::capabilities().memoryMegabytes;
    // Thrown rather than returned, since a zero would be ranked as a real, very small memory.
    if (megabytes <= 0) throw IllegalOperationError("the device does not tell its memory");
    return megabytes;
}

DeviceRAMInterface::DeviceRAMInterface()
    : context_(DeviceRAMContext::createExtensionContext(DeviceRAMContext::EXTENSION_ID)) {}

DeviceRAMInterface& DeviceRAMInterface::deviceRAM() {
    static DeviceRAMInterface instance;
    return instance;
}

int DeviceRAMInterface::getTotalMemory() const {
    return callWhole(DeviceRAMContext::GET_TOTAL_MEMORY);
}

int DeviceRAMInterface::getTextureMaxSize() const {
    return callWhole(DeviceRAMContext::GET_TEXTURE_MAX_SIZE);
}

int DeviceRAMInterface::callWhole(std::string_view functionName) const {
    if (!context_) throw IllegalOperationError("the device-memory extension is missing");
    return wholeNumber(context_->call(functionName));
}

int DeviceRAMInterface::wholeNumber(const Value& result) {
    // A non-number, a fraction such as 1.5, NaN or a value beyond 32 bits gives 0, so toInt()
    // meets just whole numbers that fit.
    if (!result.isNumber()) return 0;
    const double number = result.toNumber();
    const bool whole = number == std::trunc(number) && number >= std::numeric_limits<std::int32_t>::min() &&
                       number <= std::numeric_limits<std::int32_t>::max();
    return whole ? result.toInt() : 0;
}

void AndroidDeviceInfo::describe(Describe<AndroidDeviceInfo>& type) {
    type.base<IDeviceInfo>().constructor<const Configuration&>();
}

AndroidDeviceInfo::AndroidDeviceInfo(const Configuration& configuration) {
    // A device that cannot tell, or fails to, keeps both fall-backs together.
    try {
        // Both answers go into locals first: if the memory query throws, the texture size already
        // read is dropped too.
        const int texture = DeviceRAMInterface::deviceRAM().getTextureMaxSize();
        const int memory = DeviceRAMInterface::deviceRAM().getTotalMemory();
        textureMaxSize_ = texture;
        totalMemory_ = memory;
    } catch (const std::exception&) {
    }
    // The longer side is taken, so 720 by 1280 and 1280 by 720 rank alike.
    const int screen = std::max(Environment::screenResolutionX(), Environment::screenResolutionY());
    // The level returned is one of the static constants, so the pointer stays valid.
    supportQuality_ = &Quality::of(totalMemory_, textureMaxSize_, screen, configuration.minRamSize);
}

void DeviceExtension::extend(IContext& context) {
    context.install(classOf<AndroidConfiguration>(), link<AndroidDeviceInfo, IDeviceInfo>());
}

}
