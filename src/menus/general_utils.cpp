/*
 * Formats numbers and times for the menus, and turns the configured link addresses into requests
 * to the world's URL service. Each page opener picks one field of links_ and passes it to open,
 * which is the one place that tests for an empty address or an absent service. The support mail
 * takes the same path after supportMailUrl has built its address.
 */
#include "menus/general_utils.h"

#include <cstdio>

#include "localisation/localize_atlas.h"
#include "platform/engine/world.h"
#include "platform/services/device_info.h"
#include "platform/services/url_opener.h"
#include "platform/ui/number_format.h"

namespace cc {

std::string GeneralUtils::IntToStr(int value) { return formatGrouped(int64_t(value)); }

std::string GeneralUtils::SecondsToStr(int seconds) {
    // A negative time shows as 00:00:00.
    if (seconds < 0) seconds = 0;
    char text[32];
    // 3725 s gives 1 h, 62 % 60 = 2 min and 5 s, so "01:02:05". Hours are not wrapped, so from 100
    // hours on the text grows wider.
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

bool GeneralUtils::open(World& world, const std::string& url) {
    if (url.empty()) return false;
    UrlOpener* opener = world.service<UrlOpener>();
    return opener && opener->openUrl(url);
}

bool GeneralUtils::goToAppPage(World& world) { return open(world, links_.appPage); }
bool GeneralUtils::goToGGSPage(World& world) { return open(world, links_.ggsAppPage); }
bool GeneralUtils::OpenFacebookPage(World& world) { return open(world, links_.facebookPage); }
bool GeneralUtils::OpenTwitterPage(World& world) { return open(world, links_.twitterPage); }
bool GeneralUtils::OpenInstagramPage(World& world) { return open(world, links_.instagramPage); }
bool GeneralUtils::OpenYoutubePage(World& world) { return open(world, links_.youtubePage); }
bool GeneralUtils::OpenOtherGame(World& world, int which) {
    // Every value other than 1 selects the second page.
    return open(world, which == 1 ? links_.otherGamePage1 : links_.otherGamePage2);
}

std::string GeneralUtils::myEscapeURL(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    // The bytes must be unsigned: with a signed char, a byte above 127 would be negative and c >>
    // 4 would index outside kHex. Byte 0xC3 gives 12 and 3, hence "%C3".
    for (unsigned char c : text) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += char(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string GeneralUtils::supportMailUrl(World& world, std::string_view body) {
    // The empty result makes open return false, so SendEmail does nothing without an address.
    if (links_.supportEmail.empty()) return {};
    std::string subject = LocalizeAtlas::getMailSubjectLabel();
    if (const DeviceInfo* device = world.service<DeviceInfo>())
        subject += " " + device->deviceModel() + " " + device->operatingSystem();
    subject += " (Build: " + links_.buildName + ")";
    return "mailto:" + myEscapeURL(links_.supportEmail) + "?subject=" + myEscapeURL(subject) +
           "&body=" + myEscapeURL(body);
}

bool GeneralUtils::SendEmail(World& world, std::string_view body) { return open(world, supportMailUrl(world, body)); }

}  // namespace cc
