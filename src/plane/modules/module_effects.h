#pragma once

#include "skills/plane_effect.h"

// Every stage after the first begins with a spinner ball.
class BossReaperLevel5Effect : public PlaneEffect {
    void OnStarted() override;
};

// A short burst of faster fire, at regular intervals.
class RapidBlasterBurstMode : public PlaneEffect {
    void Update() override;

    float burstModeTimer = 0;
    bool canTime = true;
};

// Every hit taken speeds up the guns for a while.
class RapidBlasterLevel4Effect : public PlaneEffect {
    void OnCreated() override;
};

// Every hit taken raises the damage for a while.
class TitanArmorLevel3Effect : public PlaneEffect {
    void OnCreated() override;
};

// Raises the damage for the rest of the run, the first time that the plane is down to its last heart.
class TitanArmorLevel4Effect : public PlaneEffect {
    void OnCreated() override;
    void OnTakeDamage();

    bool effected = false;
};
