#pragma once
// The main menu "menu" (build index 3): the player's car on the menu road under a dusk sky, the
// title page and the settings page on one strip, the dialogs, the menu music and the controller
// "MainMenuOSDManager".

namespace cc {

class GameObject;
class World;
struct UiBuilder;

inline constexpr int kMainMenuSceneIndex = 3;

void registerMainMenuScene(World& world);
// The settings page's widgets under page (main_menu_settings_builder.cpp).
void buildMainMenuSettingsPage(UiBuilder& b, GameObject* page);

}  // namespace cc
