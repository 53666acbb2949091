/*
 * Tells whether the interface blocks the bot and makes one careful tap at a time to clear it.
 * TryToGetPast first tries what it understands, a card offer and then a tutorial, and otherwise
 * goes through the controls that pass IsHarmless. The caller's count of failed tries widens the
 * choice: first the most welcome way on, then the ways on in turn, and at last every harmless
 * control.
 */
#include "drive/bot/panels.h"

#include <algorithm>
#include <array>

#include "core/menu/menu_button_controller.h"
#include "core/run/game_manager.h"
#include "drive/driver.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "progression/tutorials/tutorial_controller.h"
#include "skills/panel/skill_button.h"
#include "skills/skill_manager.h"

namespace {

constexpr int kTriesBeforeGuessing = 20;
// A share of the screen, which is what TapAt takes. HitTest and TargetAt need it multiplied by
// kScreenSize.
constexpr Vec2 kMiddle{0.5f, 0.5f};

// Words in the names of the controls that lead on, the most welcome first, and of those that are never tapped.
constexpr std::array kWaysOn{"Claim", "Collect", "Continue", "Resume", "Spin", "Take",  "Decline",
                             "Skip",  "Done",    "OK",       "Close",  "Back", "Cancel"};
constexpr std::array kTaboos{"Buy", "Purchase", "Confirm", "Pay", "Watch", "Restore", "ReturnToMenu", "Pause"};

// Finds the word anywhere in the object's name, with case counting, so "Close" also matches
// "CloseButton".
bool Mentions(const Screen::Control& control, std::string_view word) {
    return control.target->Object().name.find(word) != std::string::npos;
}

bool IsHarmless(const Screen::Control& control) {
    if (!control.enabled || control.covered || control.text.find('$') != std::string::npos) return false;
    if (std::ranges::any_of(kTaboos, [&](const char* word) { return Mentions(control, word); })) return false;
    // A picture can mark an advertisement where neither name nor text does, so the images of the
    // children are searched too.
    return std::ranges::none_of(control.target->Object().GetAllInChildren<Image>(), [](const Ref<Image>& image) {
        return image->sprite && image->sprite.Name().starts_with("icons/video");
    });
}

bool CanTap(const Ref<PointerTarget>& control) {
    return control && control->IsUsable() && Screen::ExposedPoint(*control);
}

Ref<CutOutMask> TutorialMask() {
    for (const Ref<CutOutMask>& mask : Scenes::FindAll<CutOutMask>()) {
        if (mask->IsLive() && UiSystem::IsVisible(mask->Object())) return mask;
    }
    return {};
}

// A card's worth to the duel's opponent is as good a guide for the bot.
bool PickCard(Driver& game) {
    Ref<SkillManager> skills = Scenes::Find<SkillManager>();
    if (!skills || !CanTap(skills->takeButton)) return false;
    // PickCard taps without asking IsHarmless, so it has to turn down an advertisement itself.
    if (skills->takeAdIcon && skills->takeAdIcon->ActiveInHierarchy()) return false;

    Ref<SkillButton> best;
    for (const Ref<SkillButton>& offer : skills->skillButtons) {
        if (!offer->currentSkillCard || !CanTap(offer->Get<PointerTarget>())) continue;
        // Only a higher score replaces the best, so among scores of 3, 5 and 5 the first 5 stays
        // chosen on every call.
        if (!best || offer->currentSkillCard->skillPoint > best->currentSkillCard->skillPoint) best = offer;
    }
    // Taking a card needs two calls: one taps the best card, and a later one, finding it selected,
    // taps the take button. With no card to tap, the take button is tapped at once.
    const bool chosen = !best || best->currentSkillCard == skills->currentSelectedSkillCard;
    game.TapControl(chosen ? Ref<PointerTarget>(skills->takeButton) : best->Get<PointerTarget>());
    return true;
}

bool FollowTutorial(Driver& game) {
    Ref<CutOutMask> mask = TutorialMask();
    if (!mask || !mask->hole) return false;
    const Vec2 point = Screen::ToViewport(mask->hole->WorldBounds().Center());
    // With nothing to tap under the hole, the call reports failure, so that TryToGetPast can go on
    // to the other controls.
    if (!UiSystem::TargetAt(point * kScreenSize)) return false;
    game.TapAt(point);
    return true;
}

}  // namespace

bool IsSomethingInTheWay() {
    Ref<GameManager> run = GameManager::Instance();
    if (run->gameStatus == GameStatus::GAME)
        return Time::Scale() == 0 || !UiSystem::HitTest(kMiddle * kScreenSize).empty();
    // A tutorial that runs points somewhere soon, and the play button waits for it.
    if (run->gameStatus != GameStatus::MENU || TutorialMask() || TutorialController::Instance()->tutorialActive) {
        return true;
    }
    // The menu counts as free only when some point of the fight button is exposed.
    return !Screen::ExposedPoint(*MenuButtonController::Instance()->Entry(PanelType::FIGHT).button);
}

void TryToGetPast(Driver& game, int tries) {
    if (PickCard(game) || FollowTutorial(game)) return;

    std::vector<Screen::Control> controls = Screen::Controls();
    // This comes before the search for ways on, so a name with both "Claim" and "Watch" in it is
    // never a choice.
    std::erase_if(controls, std::not_fn(IsHarmless));
    std::vector<Ref<PointerTarget>> choices;
    for (const char* word : kWaysOn) {
        for (const Screen::Control& control : controls) {
            if (Mentions(control, word)) choices.push_back(control.target);
        }
    }
    if (tries < kTriesBeforeGuessing) {
        // With no known way on, these early calls tap nothing and leave the screen time to change.
        if (!choices.empty()) game.TapControl(choices.front());
        return;
    }

    // Everything in turn, and then the screen itself.
    if (choices.empty() || tries >= 2 * kTriesBeforeGuessing) {
        choices.clear();
        for (const Screen::Control& control : controls) choices.push_back(control.target);
    }
    // The extra turn is for the middle of the screen, and it also keeps the divisor above zero
    // when there are no choices. With three choices, try 20 taps the first and try 23 the middle.
    const int turn = tries % (Count(choices) + 1);
    if (turn < Count(choices)) return game.TapControl(choices[turn]);
    // A control in the middle is left alone here, since it may be one that IsHarmless turned down.
    if (!UiSystem::TargetAt(kMiddle * kScreenSize)) game.TapAt(kMiddle);
}
