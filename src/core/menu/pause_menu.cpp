/*
 * Drives one panel that serves as settings in the menu and as pause screen in a run. Initiliaze
 * loads the saved settings into the controls and connects them; from then on a change of volume or
 * vibration is saved first and then applied from the saved value. OnEnabled freezes time and locks
 * the plane only in a run, and CloseMenu or the return button brings time back.
 */
#include "core/menu/pause_menu.h"

#include "core/audio/audio_manager.h"
#include "core/menu/full_screen_message_controller.h"
#include "core/run/game_manager.h"
#include "engine/platform/device.h"
#include "engine/storage/save.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "engine/ui/transition.h"
#include "monetization/store/iap_manager.h"
#include "plane/control/plane_controller.h"
#include "plane/control/plane_locator.h"
#include "plane/control/plane_movement_controller.h"
#include "publisher_sdk/pellory.h"
#include "services/configuration.h"
#include "services/services.h"

namespace {

constexpr char kSoundKey[] = "Sound";
constexpr char kMusicKey[] = "Music";
constexpr char kVibrationKey[] = "Vibration";
constexpr char kNameKey[] = "PlayerName";

float StoredVolume(const char* key, float initial) {
    // The first read writes the default, so the key exists afterwards. A saved value outside 0 to
    // 1 is clamped on reading, not in the save.
    if (!Save::Has(key)) Save::SetFloat(key, initial);
    return Clamp01(Save::GetFloat(key, initial));
}

float Sound() {
    return StoredVolume(kSoundKey, 1);
}

float Music() {
    return StoredVolume(kMusicKey, 0.5f);
}

bool VibActivate() {
    if (!Save::Has(kVibrationKey)) Save::SetFlag(kVibrationKey, true);
    return Save::GetFlag(kVibrationKey);
}

float FractionOf(const Slider& slider) {
    // Volumes are kept as fractions of the slider's range: on a slider from 0 to 10, position 5 is
    // saved as 0.5.
    return InverseLerp(slider.minValue, slider.maxValue, slider.Value());
}

void SetFraction(Slider& slider, float fraction) {
    slider.SetValue(Lerp(slider.minValue, slider.maxValue, fraction));
}

bool IsBlank(std::string_view text) {
    // The last two are several bytes long in UTF-8, so whole prefixes are compared and removed; a
    // test of single bytes would miss them. An empty text counts as blank.
    constexpr std::string_view kBlanks[] = {" ", "\t", "\r", "\n", "\u00A0", "\u3000"};
    while (!text.empty()) {
        const auto blank = std::ranges::find_if(kBlanks, [&](std::string_view b) { return text.starts_with(b); });
        if (blank == std::end(kBlanks)) return false;
        text.remove_prefix(blank->size());
    }
    return true;
}

bool InRun() {
    return GameManager::Instance()->gameStatus == GameStatus::GAME;
}

// Needs a player plane; both callers check InRun first.
PlaneMovementController& PlayerMovement() {
    return *PlaneLocator::Instance()->playerPlaneController->planeMovementController;
}

}  // namespace

void PauseMenu::Initiliaze() {
    nameField->SetValue(Save::GetString(kNameKey));
    nameField->OnValueChanged.Clear();
    nameField->OnValueChanged.Add(this, &PauseMenu::OnNameChanged);

    AudioManager::Instance()->SetSoundVolume(Sound());
    AudioManager::Instance()->SetMusicVolume(Music());
    SetFraction(*soundSlider, Sound());
    SetFraction(*musicSlider, Music());
    ApplyVibration();

    // Connected after the sliders are set, so that placing the handles cannot write to the save.
    soundSlider->OnValueChanged.Add(this, [this](float) { SoundSliderChanged(); });
    musicSlider->OnValueChanged.Add(this, [this](float) { MusicSliderChanged(); });
    restorePurchaseButton->OnClick.Add(this, &PauseMenu::RestorePurchases);
    privicyPolicyButton->OnClick.Add(this, [] { Pellory::ShowGDPRSettings(); });
    returnTheMenuButton->OnClick.Add(this, [] {
        // OnEnabled stopped time in the run; without this the menu could open frozen.
        Time::SetScale(1);
        GameManager::Instance()->ReturnMenu();
    });
}

void PauseMenu::OnEnabled() {
    const bool inRun = InRun();
    if (inRun) {
        PlayerMovement().LockMovement();
        Time::SetScale(0);
    }
    SetShown(restorePurchaseButton, false);
    SetShown(returnTheMenuButton, inRun);
    SetShown(languageArea, !inRun);
    SetShown(nameField->Object().Parent(), !inRun);
    for (const auto& object : shownInRun) SetShown(object, inRun);
    for (const auto& object : shownInMenu) SetShown(object, !inRun);
    ApplyVibration();
    // A blank entry was never saved, so this brings back the last saved name.
    nameField->SetValue(Save::GetString(kNameKey));
}

void PauseMenu::CloseMenu() {
    if (!InRun()) return Transition::Hide(Object());
    // No fading in a run: the player must see what is coming.
    Object().SetActive(false);
    Time::SetScale(1);
    PlayerMovement().UnlockMovement();
}

void PauseMenu::SoundSliderChanged() {
    Save::SetFloat(kSoundKey, FractionOf(*soundSlider));
    AudioManager::Instance()->SetSoundVolume(Sound());
}

void PauseMenu::MusicSliderChanged() {
    Save::SetFloat(kMusicKey, FractionOf(*musicSlider));
    AudioManager::Instance()->SetMusicVolume(Music());
}

void PauseMenu::VibButtonClick() {
    // VibActivate stores true when nothing is saved yet, so the first click on a new save turns
    // vibration off.
    Save::SetFlag(kVibrationKey, !VibActivate());
    ApplyVibration();
}

void PauseMenu::ApplyVibration() {
    const bool on = VibActivate();
    Device::Current().hapticsEnabled = on;
    SetShown(vibOnObj, on);
    SetShown(vibOffObj, !on);
}

void PauseMenu::OnNameChanged(const std::string& newName) {
    if (!IsBlank(newName)) Save::SetString(kNameKey, newName);
}

void PauseMenu::RestorePurchases() {
    FullScreenMessageController::Instance()->EnableFullScreenMessage();
    IAPManager::Instance()->RestorePurchase();
    // Two yoyo loops shrink the button to 0.9 and bring it back. In a paused run scaled time
    // stands still, so the tween must run unscaled to move at all.
    Tweens::Scale(restorePurchaseButton->Object(), 0.9f, 0.15f)
        .SetEase(Ease::InOutSine)
        .SetLoops(2, Loop::Yoyo)
        .Unscaled(Time::Scale() == 0);
}

void PauseMenu::OpenDiscordChannel() {
    Device::Current().OpenUrl(Services::Settings().communityUrl);
}
