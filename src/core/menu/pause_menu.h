#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

class Button;
class Slider;
class TextField;

// The settings in the menu, and the pause screen in a run.
class PauseMenu : public Component {
public:
    Ref<Slider> soundSlider;
    Ref<Slider> musicSlider;
    Ref<SceneObject> vibOnObj;
    Ref<SceneObject> vibOffObj;
    Ref<Button> restorePurchaseButton;
    Ref<Button> returnTheMenuButton;
    Ref<Button> privicyPolicyButton;
    Ref<SceneObject> languageArea;
    Ref<TextField> nameField;  // its parent is the name's row
    std::vector<Ref<SceneObject>> shownInRun;
    std::vector<Ref<SceneObject>> shownInMenu;

    // Applies the stored settings. Called once when the scene starts, while the panel is still hidden.
    void Initiliaze();

    void CloseMenu();
    void VibButtonClick();
    void OpenDiscordChannel();

private:
    void OnEnabled() override;

    void SoundSliderChanged();
    void MusicSliderChanged();
    void OnNameChanged(const std::string& newName);
    void RestorePurchases();
    void ApplyVibration();
};

// Marks the field that holds the player's name.
class UserNameField : public Component {};
