#pragma once
// Shared helpers of the menus and the economy: the cash and clock formats, and the openers of the
// game's store and social pages and of the support e-mail. The addresses are deployment values,
// set once at start-up from the game's link configuration; an empty address opens nothing (the
// menus hide its button). Every address goes through the platform's URL service, which opens only
// http, https and mailto addresses.

#include <string>
#include <string_view>

namespace cc {

class World;

struct LinkAddresses {
    std::string facebookPage;
    std::string twitterPage;
    std::string instagramPage;
    std::string youtubePage;
    std::string appPage;          // the game's page in the platform's app store (rating)
    std::string ggsAppPage;       // the store page of the platform's game-services app
    std::string otherGamePage1;   // two other games of the studio
    std::string otherGamePage2;
    std::string supportEmail;     // the support address, without "mailto:"
    std::string buildName = "2.2.1";
};

class GeneralUtils {
public:
    static void setLinks(LinkAddresses links) { links_ = std::move(links); }
    static const LinkAddresses& links() { return links_; }

    static std::string IntToStr(int value);        // "{0:#,###0}": 1234567 -> "1,234,567"
    static std::string SecondsToStr(int seconds);  // "HH:MM:SS"

    // Each opens its address with the world's URL service; false when the address is empty or the
    // service refused it.
    static bool goToAppPage(World& world);
    static bool goToGGSPage(World& world);
    static bool OpenFacebookPage(World& world);
    static bool OpenTwitterPage(World& world);
    static bool OpenInstagramPage(World& world);
    static bool OpenYoutubePage(World& world);
    static bool OpenOtherGame(World& world, int which);  // 1 or 2
    // The support e-mail with the device in its subject: "mailto:<address>?subject=...&body=...".
    static bool SendEmail(World& world, std::string_view body);
    static std::string supportMailUrl(World& world, std::string_view body);
    // Percent-encodes every byte outside the unreserved set (letters, digits, "-._~"), so a space
    // becomes "%20" and a "+" stays a plus ("%2B") in every mail program.
    static std::string myEscapeURL(std::string_view text);

private:
    static bool open(World& world, const std::string& url);
    static inline LinkAddresses links_;
};

}  // namespace cc
