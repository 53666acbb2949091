#include "core/startup/splash_scene_controller.h"

#include "core/startup/network_time.h"
#include "core/startup/remote_config_loader.h"
#include "engine/math/random.h"
#include "engine/storage/save.h"
#include "engine/ui/slider.h"
#include "plane/upgrades/plane_upgrade_data.h"

namespace {

constexpr int kMainScene = 1;
constexpr float kWaitingFill = 0.85f;
constexpr float kFinalFillTime = 0.25f;

void ResetOfferPacing() {
    Save::SetInt("NoRvPopUpCanDisplay", 0);
    Save::SetInt("ReviveSkipItPopUpCanDisplay", 0);
    Save::SetInt("FirstStartForPopUp", 1);
    Save::SetDate("NextPopUpShownTime", DateTime::LocalNow().AddSeconds(-1));
}

void NameNewPlayer() {
    if (!Save::Has("PlayerName")) Save::SetString("PlayerName", "Player_" + std::to_string(Random().Int(10000, 99999)));
}

}  // namespace

void SplashSceneController::OnCreated() {
    Save::Delete(NetworkTime::PREF_APP_RUNNING);
    networkTimeInitiliazed = !networkTime;
    if (networkTime) networkTime->OnInitialized.Add(this, [this] { networkTimeInitiliazed = true; });
}

void SplashSceneController::OnStarted() {
    // The slider starts first, so that an SDK which answers at once stops it too.
    Start(FillWhileWaiting());
    Pellory::SubscribeOnInitFinishedEvent(this, [this](const PelloryInitCallbackResult&) { OnPelloryInitialized(); });
    ResetOfferPacing();
    NameNewPlayer();
    MigrateUpgradeCount();
}

// Old saves counted only damage upgrades. A new player gets the count later, and must never be migrated; nor must a
// save that already keeps its damage level, where the count holds every kind of upgrade.
void SplashSceneController::MigrateUpgradeCount() {
    if (Save::Has("VersionUpdate")) return;
    Save::SetInt("VersionUpdate", 1);
    const std::string damageKey = "PlaneUpgrade_" + damageUpgradeData->upgradeKey;
    if (Save::Has("PlaneUpgradeCount") && !Save::Has(damageKey))
        Save::SetInt(damageKey, Save::GetInt("PlaneUpgradeCount"));
}

void SplashSceneController::OnPelloryInitialized() {
    StopAllRoutines();
    Start(FinishLoading());
}

Routine SplashSceneController::FillWhileWaiting() {
    for (float t = 0; t < 1;) {
        t += Time::Delta();
        slider->SetValue(kWaitingFill * Clamp01(t));
        co_await NextFrame();
    }
}

Routine SplashSceneController::FinishLoading() {
    co_await Until([&] { return remoteConfigLoader->IsInitialized() && networkTimeInitiliazed; });
    const float from = slider->Value();
    for (float t = 0; t < 1;) {
        t += Time::Delta() / kFinalFillTime;
        slider->SetValue(Lerp(from, 1, t));
        co_await NextFrame();
    }
    Scenes::Load(kMainScene);
}
