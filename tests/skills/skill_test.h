#pragma once

#include <gmock/gmock.h>

#include "plane/control/plane_attack_controller.h"
#include "skills/skill_manager.h"
#include "support/quiet_level_test.h"

// A quiet level in which cards can be handed out by name.
class SkillTest : public QuietLevelTest {
protected:
    static SkillManager& Skills() { return *SkillManager::Instance(); }
    static SceneObject& Plane() { return *PlaneLocator::Instance()->playerPlaneTransform; }

    void Take(std::initializer_list<std::string_view> names) {
        for (std::string_view name : names) Skills().TakeCard(Skills().FindCard(name));
        game.StepFrames(2);
    }

    // Counts every other family as used up, without applying its cards.
    static void LeaveOnly(std::set<std::string> families) {
        for (const auto& card : Skills().allSkillCards) {
            if (!families.contains(card->family)) Skills().takenSkillCards.push_back(card);
        }
    }

    static std::vector<std::string> FamiliesOf(const SkillCards& cards) {
        std::vector<std::string> families;
        for (const auto& card : cards) families.push_back(card->family);
        return families;
    }

    static void FireVolleys(int count) {
        for (int volley = 0; volley < count; ++volley) Plane().Get<PlaneAttackController>()->OnShot();
    }
};
