#pragma once
// Opens store and social pages and the support e-mail (http, https and mailto addresses).
// HostUrlOpener hands them to the host (the headless host records them).

#include <string_view>

#include "platform/engine/host.h"

namespace cc {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // False when the address is not one the game may open or the system refused it.
    virtual bool openUrl(std::string_view url) = 0;
};

class HostUrlOpener : public UrlOpener {
public:
    explicit HostUrlOpener(Host& host) : host_(&host) {}
    bool openUrl(std::string_view url) override { return isOpenableUrl(url) && host_->openUrl(url); }

private:
    Host* host_;
};

}  // namespace cc
