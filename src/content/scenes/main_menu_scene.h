#pragma once
// The main menu "menu" (build index 3): the player's car on the menu road under a dusk sky, the
// title page and the settings page on one strip, the dialogs, the menu music and the controller
// "MainMenuOSDManager".

#include "menus/main_menu_object_names.h"

namespace cc {

class GameObject;
class World;
struct UiBuilder;

inline constexpr int kMainMenuSceneIndex = 3;

void registerMainMenuScene(World& world);
// The settings page's widgets under page (main_menu_settings_builder.cpp).
void buildMainMenuSettingsPage(UiBuilder& b, GameObject* page);

namespace main_menu_build {
// The scene object name of a menu widget, short for the builders' long lists.
inline const char* N(MenuObj o) { return menuObjectName(o); }
}  // namespace main_menu_build

}  // namespace cc
