#include "core/economy/economy_manager.h"
#include "core/pool/object_pooler.h"
#include "engine/render/line_renderer.h"
#include "engine/storage/save.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "skill_test.h"
#include "skills/laser/laser_beam.h"
#include "skills/power_ups/power_up_shop.h"
#include "skills/wheel/skill_spin_wheel.h"

// Parts that no screen or scene of the game uses yet, built as they will be used.
namespace {

using DormantPartTest = SkillTest;

TEST_F(DormantPartTest, ASpinnerLayoutPutsItsItemsOnACircleFacingOut) {
    EnterLevel();
    SceneObject& holder = SceneObject::Create("Spinner");
    auto& layout = holder.Add<FreeSkillSpinnerUI>();
    layout.itemCount = 4;
    layout.radius = 100;
    layout.itemPrefab = {"Item", [](SceneObject& item) { item.Add<UiRect>(); }};
    game.StepFrames(2);
    ASSERT_EQ(holder.ChildCount(), 4);
    const Vec2 second = holder.Child(1).Get<UiRect>()->AnchoredPosition();
    EXPECT_NEAR(second.x, 0, 1e-3f);
    EXPECT_NEAR(second.y, 100, 1e-3f);
    EXPECT_NEAR(holder.Child(1).Angle(), -90, 1e-3f);
}

TEST_F(DormantPartTest, APreparedBeamStopsWhereItIsAndHurtsNoMore) {
    EnterLevel();
    auto beam = ObjectPooler::Instance()->SpawnFromPool("Laser_0", {-2.2f, 2}, RotationFromEuler({0, 90, 0}));
    Laser& laser = *beam->Get<Laser>();
    laser.Initiliaze(10, 20, 0);
    game.StepFrames(2);
    ASSERT_TRUE(beam->Get<LineRenderer>()->IsEnabled());
    laser.DisablePrepare();
    game.StepFrames(2);
    EXPECT_FALSE(beam->Get<LineRenderer>()->IsEnabled());
}

TEST_F(DormantPartTest, APowerUpFrameSellsOnlyWhatThePlayerCanPayFor) {
    EnterLevel();
    EXPECT_EQ(PowerUpFrame::ConvertToLocalizationKey("Rail Gun Blast"), "Power_Ups_Rail_Gun_Blast");
    PowerUpInfo info{.name = "RailGun"};
    EXPECT_EQ(info.PowerUpCount(), 0);
    EXPECT_TRUE(Save::Has("RailGun_PowerUpCount"));

    SceneObject& frame = SceneObject::Create("Frame");
    Button& buy = frame.Add<Button>();
    auto& cost = frame.AddChild("Cost").Add<Text>();
    frame.SetActive(false);
    PowerUpFrame* shop = &frame.Add<PowerUpFrame>();
    shop->costText = cost;
    frame.SetActive(true);

    Item& gems = EconomyManager::Instance()->GetItem(ItemType::Gem);
    gems.Change(119 - gems.Amount(), false);
    shop->BuyControl();
    EXPECT_FALSE(buy.interactable);
    EXPECT_EQ(cost.color.g, 0);
    gems.Change(1, false);
    EXPECT_TRUE(buy.interactable);
    EXPECT_EQ(cost.color, kWhite);
}

}  // namespace
