#pragma once
// The interface pictures of the start-up and menu scenes, painted at first use: the Close Call logo
// "ui/logo_closecall", the title page's backdrop "ui/menu_vignette" and the 16 language flags
// "ui/flags/<language name>".

namespace cc {

class World;

void registerMenuArt(World& world);

}  // namespace cc
