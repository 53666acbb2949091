/*
 * Runs a drawer that slides between two marker positions and whose buttons set the coins, the gems
 * or the level. Whether it is open is saved at each press, so `OnStarted` can put it straight in
 * its place after the reload that `GoToLevel` causes.
 */
#include "core/developer/fake_reward_calculator.h"

#include "core/developer/typed_number.h"
#include "core/economy/economy_manager.h"
#include "core/run/level_manager.h"
#include "engine/storage/save.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/text_field.h"

namespace {

constexpr char kOpenKey[] = "FakeRewardActive";
constexpr float kSlideTime = 0.25f;

template <class Number>
void SetBalance(ItemType type, TextField& field) {
    // Text that is no number counts as 0, and 0 or less is ignored, so a balance cannot be emptied
    // here.
    const auto amount = static_cast<float>(TypedNumber<Number>(field.Value()).value_or(0));
    if (amount <= 0) return;
    Item& item = EconomyManager::Instance()->GetItem(type);
    // `Change` takes a difference: with 300 owned and 1000 typed, it gets 700.
    item.Change(amount - item.Amount(), true);
    field.SetValue("");
}

}  // namespace

void FakeRewardCalculator::OnStarted() {
    if (!Save::Has(kOpenKey)) Save::SetInt(kOpenKey, 0);
    if (const int open = Save::GetInt(kOpenKey); open == 0 || open == 1) {
        Object().SetPosition((open ? openTransform : closeTransform)->Position());
        SetShown(openPanelButton, !open);
    }
    openPanelButton->OnClick.Add(this, &FakeRewardCalculator::OpenButtonPressed);
    coinEarnButton->OnClick.Add(this, [this] { SetBalance<float>(ItemType::Coin, *coinAmount); });
    gemEarnButton->OnClick.Add(this, [this] { SetBalance<int>(ItemType::Gem, *gemAmount); });
    goLevelButton->OnClick.Add(this, &FakeRewardCalculator::GoToLevel);
}

void FakeRewardCalculator::OpenButtonPressed() {
    SetShown(openPanelButton, false);
    Save::SetInt(kOpenKey, 1);
    Tweens::Move(Object(), openTransform->Position(), kSlideTime).SetEase(Ease::OutBack);
}

void FakeRewardCalculator::CloseButtonPressed() {
    Save::SetInt(kOpenKey, 0);
    // The open button returns only when the slide has ended, so it does not show while the drawer
    // is still closing.
    Tweens::Move(Object(), closeTransform->Position(), kSlideTime).SetEase(Ease::InBack).OnComplete(this, [this] {
        SetShown(openPanelButton, true);
    });
}

void FakeRewardCalculator::GoToLevel() {
    const int level = TypedNumber<int>(targetLevel->Value()).value_or(0);
    if (level <= 0) return;
    // Levels are typed from 1 and kept from 0, so "5" sets 4.
    LevelManager::Instance()->SetLevel(level - 1);
    Scenes::Reload();
}
