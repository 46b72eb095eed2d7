#pragma once

#include "common/system/Enum.h"
#include "game/configurations/Configuration.h"

namespace game::modules {

class DeviceSupportQuality : public common::system::Enum {
public:
    static void describe(Describe<DeviceSupportQuality>& type);
    static const DeviceSupportQuality LOW, HLOW, NORMAL, HNORMAL, HIGH;

    /// From megabytes of memory, the largest texture's side and the screen's longer side.
    static const DeviceSupportQuality& of(int memory, int texture, int screen);

private:
    explicit DeviceSupportQuality(int level) : Enum(level) {}
};

/// What the device tells of itself. Each answer is 0 where it does not tell.
class DeviceRAMInterface {
public:
    /// The one instance, made on first use.
    static DeviceRAMInterface& deviceRAM();

    int getTotalMemory() const;
    int getTextureMaxSize() const;

private:
    DeviceRAMInterface() = default;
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

    AndroidDeviceInfo();

    int textureMaxSize() const override { return textureMaxSize_; }
    int totalMemory() const override { return totalMemory_; }
    const DeviceSupportQuality& supportQuality() const override;

private:
    int textureMaxSize_ = 2048, totalMemory_ = 1024;
};

struct DeviceExtension : ExtensionOf<DeviceExtension> {
    void extend(IContext& context) override;
};

}
