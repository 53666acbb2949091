/*
 * Runs three tutorials as routines that point, wait for the player's step and go on. The upgrade
 * and version-update ones share LeadToTheTreeRoot; the upgrade one then activates the plane
 * tutorial, which sets the show-tutorial key to 0 at its end. A shared active flag makes the
 * version notice wait until no other tutorial is running.
 */
#include "progression/tutorials/tree_tutorials.h"

#include "core/economy/currency_drop_manager.h"
#include "core/economy/economy_manager.h"
#include "engine/storage/save.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "progression/tree/branch_skill_tree_manager.h"
#include "progression/tutorials/tutorial_controller.h"

namespace {

constexpr float kFreeCoins = 25;
constexpr char kUpgradeCountKey[] = "PlaneUpgradeCount";
constexpr float kNoticeSeconds = 2;
constexpr float kNoticeFadeSeconds = 0.25f;
constexpr float kNoticeMaskFadeSeconds = 0.2f;
constexpr float kCellsFlightSeconds = 2.5f;

Item& Items(ItemType type) {
    return EconomyManager::Instance()->GetItem(type);
}

}  // namespace

// A relaunch before the plane tutorial ends runs this again: the free cell is only for a root that is still unbought,
// or each launch would give one more.
Routine TreeTutorial::LeadToTheTreeRoot() {
    LockBar(bottomUpgradeButton);
    co_await Seconds(kSettleSeconds);

    Point(menuUpgradeButtonArrow);
    co_await Until([this] { return IsShownInScene(branchSkillTreePanel); });

    LockBar();
    const SkillNodeData& root = *BranchSkillTreeManager::Instance()->skillNodes.at(0);
    Point(firstUpgradeArrow);
    if (root.CurrentLevel() == 0 && Items(ItemType::BossCell).Amount() < 1) Items(ItemType::BossCell).Change(1, false);
    // A root that already has a level meets this condition from the start, so a rerun passes on
    // without a purchase.
    co_await Until([&root] { return root.CurrentLevel() > 0; });

    StopPointing();
    co_await Seconds(kSettleSeconds);
    UnlockBar();
}

Routine UpgradeTutorial::ExecuteTutorial() {
    SetTutorialActive(true);
    RoutineHandle lead = Start(LeadToTheTreeRoot());
    // Awaiting the started routine holds the rest back until the root has a level and the bar is
    // free.
    co_await lead;

    planeTutorial->Object().SetActive(true);  // the tutorial stays active for it
    Object().SetActive(false);
}

Routine PlaneTutorial::ExecuteTutorial() {
    SetTutorialActive(true);
    LockBar(bottomPlaneButton);
    co_await Seconds(kSettleSeconds);

    Point(menuPlaneButtonArrow);
    co_await Until([this] { return planeMenu->ActiveSelf(); });

    LockBar();
    Point(planeBuyArrow);
    Item& coins = Items(ItemType::Coin);
    // Adds the full 25 rather than filling up to 25: 10 coins become 35, while a balance of 25 or
    // more is left alone.
    if (coins.Amount() < kFreeCoins) coins.Change(kFreeCoins, true);
    co_await Until([] { return Save::GetInt(kUpgradeCountKey) > 0; });

    StopPointing();
    UnlockBar();
    // Written once an upgrade has been counted, so leaving earlier keeps the key as it was.
    Save::SetInt(TutorialController::kShowTutorialKey, 0);
    SetTutorialActive(false);
    Object().SetActive(false);
}

void VersionUpdateBranchSkillTreeTutorial::Initiliaze(int amount) {
    // Set before the object is activated, as the routine works out its delta from it.
    newBossCellAmount = amount;
    addedBossCellCountText->text = "+" + std::to_string(amount);
    Object().SetActive(true);
}

Routine VersionUpdateBranchSkillTreeTutorial::ExecuteTutorial() {
    co_await Frames(2);
    co_await Until([] { return !IsTutorialActive(); });

    // The given amount less what is held: 10 with 4 held gives 6 to fly in, while 12 held gives -2
    // and spawns nothing.
    float delta = static_cast<float>(newBossCellAmount) - Items(ItemType::BossCell).Amount();
    SetShown(bcTransformInStaticPanel, true);
    SetTutorialActive(true);
    SetShown(informationPanel, true);
    SetShown(informationMaskTransform, true);
    // Hidden for the first 2 s, so the notice cannot be dismissed at once.
    SetShown(collectButton, false);
    co_await Seconds(kNoticeSeconds);

    collectButton->Object().SetActive(true);
    // Removing this object's earlier handlers first keeps it to a single one.
    collectButton->OnClick.RemoveAll(this);
    collectButton->OnClick.Add(this, [this] { collected = true; });
    co_await Until([this] { return collected; });

    collectButton->Object().SetActive(false);
    if (delta > 0) {
        CurrencyDropManager::Instance()->SpawnCurrency(addedBossCellCountText->Object().Child(0).Position(),
                                                       ItemType::BossCell, delta, false, true,
                                                       TransactionPlacement::game_update_earning);
    }
    if (informationMaskBG) Tweens::Fade(*informationMaskBG, 0, kNoticeMaskFadeSeconds);
    Tweens::Fade(informationPanel->GetOrAdd<CanvasGroup>(), 0, kNoticeFadeSeconds);
    // Outlasts both fades, 2.5 s against 0.25 s at most, so the panel is not switched off halfway
    // through them.
    co_await Seconds(kCellsFlightSeconds);

    SetShown(informationPanel, false);
    SetShown(informationMaskTransform, false);
    RoutineHandle lead = Start(LeadToTheTreeRoot());
    co_await lead;

    SetTutorialActive(false);
    Object().SetActive(false);
}
