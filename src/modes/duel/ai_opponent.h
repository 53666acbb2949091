#pragma once

#include <map>

#include "engine/scene/component.h"
#include "skills/cards/skill_card.h"
#include "skills/cards/skill_panel_config.h"

// The four parts of the duel's opponent, made afresh for each fight: its strength, its cards, its drone and its looks.

// Scales the opponent's plane from the player's base: its damage per second by a factor, split at random between
// harder hits and faster fire, and its health by one point either way.
class AIStatModifier : public Component {
public:
    static constexpr float kLeastHealth = 2;

    void SetEnemyStats(float dpsMultiplier, int extraHealth);
};

// Chooses the opponent's card before each wave, from an offer drawn as the player's is.
class AISkillController : public Component {
public:
    SkillCards skillCards;
    SkillCards takenSkillCards;
    int enemyLevel = 0;
    std::map<int, float> levelBonuses{{1, 0.0f}, {2, 0.25f}, {3, 0.5f}, {4, 0.75f}};

    void ChooseSkill(const SkillPanelConfig& config);
    SkillCards GetThreeRandomDifferentFamilyCards(const SkillPanelConfig& config) const;
    SkillCards GetAllAvailableSkillCards() const;
    float ScoreOf(const SkillCard& card) const;

private:
    void OnCreated() override;
    bool IsTaken(const std::shared_ptr<SkillCard>& card) const;
};

// One drone of the catalogue, at level 1 to 3.
class AIDroneController : public Component {
public:
    void AddDroneToAI(int enemyLevel);
};

// A skin near the player's and, three times in four, customizations up to one past the player's furthest.
class AIVisualController : public Component {
public:
    void SetEnemyVisual();
};
