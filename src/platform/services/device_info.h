#pragma once
// What the game may know of the device: its model and operating system (the support e-mail's
// subject) and the system language (the first-launch language set-up).
// HostDeviceInfo answers from the host.

#include <string>

#include "platform/engine/host.h"

namespace cc {

class DeviceInfo {
public:
    virtual ~DeviceInfo() = default;
    virtual std::string deviceModel() const = 0;
    virtual std::string operatingSystem() const = 0;
    virtual std::string systemLanguage() const = 0;  // a language name such as "Chinese", "Arabic"
};

class HostDeviceInfo : public DeviceInfo {
public:
    explicit HostDeviceInfo(const Host& host) : host_(&host) {}
    std::string deviceModel() const override { return host_->deviceModel(); }
    std::string operatingSystem() const override { return host_->operatingSystem(); }
    std::string systemLanguage() const override { return host_->systemLanguage(); }

private:
    const Host* host_;
};

}  // namespace cc
