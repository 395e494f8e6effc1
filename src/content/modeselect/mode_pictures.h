#pragma once
// The mode buttons' pictures, painted at first use: "ui/modes/one_way", "ui/modes/two_way",
// "ui/modes/time_trial", "ui/modes/relax", "ui/modes/daily" and "ui/modes/police" (sprites), and the
// lock of a locked location "ui/modes/lock".

namespace cc {

class World;

void registerModePictures(World& world);

}  // namespace cc
