#pragma once
// The free-stuff panel's pictures, painted at first use: the row icons "ui/free_stuff/facebook",
// "ui/free_stuff/instagram", "ui/free_stuff/youtube" and "ui/free_stuff/video", the taken mark
// "ui/free_stuff/check" and the gift on the button that opens the panel, "ui/free_stuff/gift".
// They are the game's own flat drawings of each network's idea, not the networks' artwork.

namespace cc {

class World;

void registerFreeStuffArt(World& world);

}  // namespace cc
