#pragma once
// The title page's column of extra buttons above its arrow: social pages, information, rating, the
// support e-mail and two other games. Collapsed ("OFF"), the buttons sit on the arrow with their
// picture and caption folded to zero width; expanding ("ANIM" for 0.4 s, then "ON") slides the
// shown ones up in steps of 80 units, unfolds them, stretches the backing strip and turns the
// arrow over. A button whose address is empty is hidden and takes no step.

#include <vector>

namespace cc {

class GameObject;
class MainMenuOSDManager;

class ExtraButtonColumn {
public:
    static constexpr float kStep = 80;  // units between two buttons of the column

    explicit ExtraButtonColumn(MainMenuOSDManager& menu) : menu_(menu) {}

    // Hides the buttons without an address and collapses the column (when the menu starts).
    void layOut();
    // buttonSwitchPressed: expands when "OFF", collapses when "ON", nothing while it moves.
    void toggle();
    const std::vector<GameObject*>& shownButtons() const { return shown_; }

private:
    void fold(GameObject* button, float scaleX, bool animated);
    static void touchable(GameObject* button, bool on);

    MainMenuOSDManager& menu_;
    std::vector<GameObject*> shown_;  // bottom to top
};

}  // namespace cc
