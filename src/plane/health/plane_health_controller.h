#pragma once

#include "engine/scene/component.h"

class PlaneStatController;
class Text;

// A plane's hearts: losing and regaining them, death, and the run's one revive.
class PlaneHealthController : public Component {
public:
    int maxHealth = 0;
    int currentHealth = 0;
    float regenareTime = 0;  // seconds for each regained heart; 0: none
    bool skillSelectShield = false;
    bool isHit = false;  // a heart was lost in this run
    Ref<SceneObject> damageFeedbackImage;
    Ref<Text> healthText;

    Signal<int> OnChangeCurrentHp;
    Signal<> OnTakeDamage;  // a hit that the plane survived
    Signal<> OnPlaneDeath;
    Signal<> OnRevive;

    // Returns whether a heart was lost. Hits come in through PlaneColliderController::TakeDamage.
    bool TakeDamage(bool ignoreShieldAbility);
    void Revive(int healthCount, bool superRevive);  // show the plane's object first
    void IncreaseHealth();
    void ChangeHealth(int newAmount);  // sets the maximum
    void OnChangeHealth();

private:
    void OnCreated() override;
    void OnStarted() override;
    void Update() override;

    void FillHearts();
    int HeartsFromStats() const;
    void ShowHearts();
    void AnnounceHearts();
    void Die();
    void OfferRevive();
    void LoseRun();
    void ReportSurvival();
    void BoostAfterSuperRevive();

    Ref<PlaneStatController> planeStatController;
    float regenTimer = 0;
    float surviveTimer = 0;
    bool reviveEnabled = false;  // the run's revive is spent
};
