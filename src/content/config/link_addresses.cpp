#include "content/config/link_addresses.h"

#include "menus/general_utils.h"

namespace cc {

// The addresses of this build. An empty address hides its button: this build has no published
// social pages, store listing or support mailbox yet, so none is set. A deployment sets its own,
// e.g. .appPage = "https://play.example.com/store/apps/details?id=...", .supportEmail = "help@...".
void applyLinkAddresses() {
    LinkAddresses links;
    links.facebookPage = "";
    links.twitterPage = "";
    links.instagramPage = "";
    links.youtubePage = "";
    links.appPage = "";
    links.ggsAppPage = "";
    links.otherGamePage1 = "";
    links.otherGamePage2 = "";
    links.supportEmail = "";
    GeneralUtils::setLinks(std::move(links));
}

}  // namespace cc
