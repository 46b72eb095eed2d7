#pragma once

#include "common/system/Enum.h"
#include "game/configurations/Configuration.h"

#include <memory>

namespace game::modules {

class DeviceSupportQuality : public common::system::Enum {
public:
    static void describe(Describe<DeviceSupportQuality>& type);
    static const DeviceSupportQuality LOW, HLOW, NORMAL, HNORMAL, HIGH;

    /// From megabytes of memory, the largest texture's side and the screen's longer side: the last level whose
    /// condition the device meets. At or below `minRamSize` megabytes it meets that of `LOW`.
    static const DeviceSupportQuality& of(int memory, int texture, int screen, int minRamSize);

private:
    explicit DeviceSupportQuality(int level) : Enum(level) {}
};

/// Stands in for the device-memory extension that a phone's package carries: it answers the extension's two functions
/// from what the host measures.
class DeviceRAMContext {
public:
    static constexpr std::string_view EXTENSION_ID = "gullhaven.extensions.DeviceRAM";
    static constexpr std::string_view GET_TOTAL_MEMORY = "getTotalMemory", GET_TEXTURE_MAX_SIZE = "getTextureMaxSize";

    /// None for an extension that this build does not carry.
    static std::unique_ptr<DeviceRAMContext> createExtensionContext(std::string_view extensionId);

    /// Raises an error for a function that the extension lacks, and where the device does not tell.
    Value call(std::string_view functionName) const;
};

/// What the device tells of itself, through the device-memory extension.
class DeviceRAMInterface {
public:
    /// The one instance, made on first use.
    static DeviceRAMInterface& deviceRAM();

    /// Both raise an error where the extension is missing or its call fails.
    int getTotalMemory() const;
    int getTextureMaxSize() const;

    /// A result as a signed 32-bit whole number; anything else reads as 0.
    static int wholeNumber(const Value& result);

private:
    DeviceRAMInterface();

    int callWhole(std::string_view functionName) const;

    std::unique_ptr<DeviceRAMContext> context_;
};

class IDeviceInfo : public virtual Object {
public:
    virtual int textureMaxSize() const = 0;
    virtual int totalMemory() const = 0;
    virtual const DeviceSupportQuality& supportQuality() const = 0;
};

class AndroidDeviceInfo : public IDeviceInfo {
public:
    static void describe(Describe<AndroidDeviceInfo>& type);

    /// Measures the device and classifies it, once.
    explicit AndroidDeviceInfo(const Configuration& configuration);

    int textureMaxSize() const override { return textureMaxSize_; }
    int totalMemory() const override { return totalMemory_; }
    const DeviceSupportQuality& supportQuality() const override { return *supportQuality_; }

private:
    int textureMaxSize_ = 2048, totalMemory_ = 1024;
    const DeviceSupportQuality* supportQuality_;
};

struct DeviceExtension : ExtensionOf<DeviceExtension> {
    void extend(IContext& context) override;
};

}
