/*
 * Keeps each stage's progress as two saved flags, completed and paid, under keys built from its
 * level and index.
 */
#include "progression/rewards/stage.h"

#include "engine/storage/save.h"

namespace {

std::string CompletedKey(Stage stage) {
    return fmt::format("Level_{}_stage_{}_completed", stage.level, stage.index);
}

std::string PaidKey(Stage stage) {
    return fmt::format("Level_{}_stage_{}_rewards_gained", stage.level, stage.index);
}

}  // namespace

bool Stage::IsCompleted() const {
    return Save::GetFlag(CompletedKey(*this));
}

bool Stage::IsOwed() const {
    return IsCompleted() && Save::GetInt(PaidKey(*this)) == 0;
}

void Stage::Complete() const {
    // Beating the boss again must not reset the paid flag below, or the stage would be owed twice.
    if (Save::GetInt(CompletedKey(*this)) != 0) return;
    Save::SetFlag(CompletedKey(*this), true);
    Save::SetFlag(PaidKey(*this), false);
}

void Stage::MarkPaid() const {
    Save::SetFlag(PaidKey(*this), true);
}
