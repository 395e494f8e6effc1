#pragma once
// "menu_loader": the small loading scene between menus and races. It opens, 0.2 s after it starts,
// the level scene of the selected location for menuToLoad "game" and "restart", else the scene named
// by menuToLoad (the main menu when that names no scene).

#include <string>

#include "platform/engine/component.h"

namespace cc {

namespace loader_names {
inline constexpr const char* kLabelLoading = "Label_Loading";
}

class MenuLoader : public Component {
public:
    void awake() override;   // the loading text and, for "restart" / "game", the background colour
    void start() override;
    // The scene that menuToLoad leads to.
    static std::string targetScene();

private:
    Routine load();
};

}  // namespace cc
