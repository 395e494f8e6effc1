#pragma once
// The scene-object names of the free-stuff panel, shared by FreeStuffManager (which finds them when
// it is created) and the panel's builder (which creates every one of them). The badge
// (panel_notification, label_notification) hangs on the screen's own button that opens the panel.

#include <cstddef>

namespace cc {

enum class FreeStuffObj : int {
    panel_free_stuff,
    button_free_stuff_back,
    panel_notification,
    label_notification,
    facebookLikeButton,
    instagramFollowButton,
    youtubeSubscribeButton,
    twitterFollowButton,
    watchButton,
    sprite_facebook_check,
    sprite_instagram_check,
    sprite_youtube_check,
    sprite_twitter_check,
    sprite_facebook_background,
    sprite_instagram_background,
    sprite_youtube_background,
    sprite_twitter_background,
    sprite_watch_background,
    label_try_again,
    Count
};

inline constexpr const char* kFreeStuffObjectNames[] = {
    "panel_free_stuff", "button_free_stuff_back", "panel_notification", "label_notification",
    "facebookLikeButton", "instagramFollowButton", "youtubeSubscribeButton", "twitterFollowButton", "watchButton",
    "sprite_facebook_check", "sprite_instagram_check", "sprite_youtube_check", "sprite_twitter_check",
    "sprite_facebook_background", "sprite_instagram_background", "sprite_youtube_background",
    "sprite_twitter_background", "sprite_watch_background", "label_try_again",
};
static_assert(sizeof(kFreeStuffObjectNames) / sizeof(kFreeStuffObjectNames[0]) == size_t(FreeStuffObj::Count));

inline const char* freeStuffObjectName(FreeStuffObj o) { return kFreeStuffObjectNames[int(o)]; }

}  // namespace cc
