/*
 * Builds each part by hand, filling in the fields and children it needs before frames run, then
 * drives it through its own calls or through the game's clock. Parts that read their fields on
 * waking are added to an inactive object, which is switched on once the wiring is complete. The
 * checks look at what a player would see, such as positions, colours and whether a button can be
 * pressed.
 */
#include "core/economy/economy_manager.h"
#include "core/pool/object_pooler.h"
#include "engine/render/line_renderer.h"
#include "engine/storage/save.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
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
    // The items are made while these frames run, after the fields above are set. Four items stand
    // 90 degrees apart, which puts the second at (0, 100). The margins absorb the rounding of sine
    // and cosine.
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
    // The line has to be on first, or the last check would also pass for a beam that never lit.
    ASSERT_TRUE(beam->Get<LineRenderer>()->IsEnabled());
    laser.DisablePrepare();
    game.StepFrames(2);
    EXPECT_FALSE(beam->Get<LineRenderer>()->IsEnabled());
}

TEST_F(DormantPartTest, APowerUpFrameSellsOnlyWhatThePlayerCanPayFor) {
    EnterLevel();
    EXPECT_EQ(PowerUpFrame::ConvertToLocalizationKey("Rail Gun Blast"), "Power_Ups_Rail_Gun_Blast");
    PowerUpInfo info{.name = "RailGun"};
    // Reading the count comes before the check of the key, because a count that was never saved
    // has to read as zero and be in the save afterwards.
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
    // Subtracting the present amount leaves exactly 119 gems whatever the player started with, one
    // short of the price of 120.
    gems.Change(119 - gems.Amount(), false);
    shop->BuyControl();
    EXPECT_FALSE(buy.interactable);
    EXPECT_EQ(cost.color.g, 0);
    // BuyControl is not called again here: the frame has to notice the change of the balance by
    // itself.
    gems.Change(1, false);
    EXPECT_TRUE(buy.interactable);
    EXPECT_EQ(cost.color, kWhite);
}

TEST_F(DormantPartTest, TheShopsExplosionMarksTheBallsThatComeInOnlyWhileItIsOn) {
    EnterLevel();
    const auto marked = [] {
        return std::ranges::count_if(Balls(), [](const Ref<Brekable>& ball) {
            return static_cast<bool>(ball->Object().Get<BreakableExplosionEffect>());
        });
    };
    Spawner().StartSpawn();
    game.StepUntil([] { return Balls().size() >= 2; });
    EXPECT_EQ(marked(), 0);

    Spawner().powerUpExplosionEnabled = true;
    // Balls that came in before the switch may stay unmarked, so the test waits for two more and
    // asks for at least two marks.
    const auto before = Balls().size();
    game.StepUntil([&] { return Balls().size() >= before + 2; });
    EXPECT_GE(marked(), 2);
}

TEST_F(DormantPartTest, TheShopHeaderRunsItsOwnArrowsAlongOneLane) {
    EnterLevel();
    SceneObject& header = SceneObject::Create("Header");
    header.SetActive(false);
    auto& arrows = header.Add<PowerUpHeaderAnimation>();
    arrows.leftStart = header.AddChild("Start");
    arrows.leftEnd = header.AddChild("End");
    arrows.leftStart->SetLocalPosition({-300, 0});
    arrows.leftEnd->SetLocalPosition({300, 0});
    for (int arrow = 0; arrow < 2; ++arrow) {
        auto& image = header.AddChild(fmt::format("Arrow{}", arrow)).Add<Image>();
        image.color.a = 0;
        arrows.images.push_back(image);
    }
    header.SetActive(true);
    game.Step(0.75f);
    // Half of the 1.5 seconds brings the arrow to the middle of the lane, -300 + 300 = 0. At 400
    // units a second the margin of 8 allows for 0.02 seconds, about one frame.
    EXPECT_NEAR(arrows.images[0]->Position().x - header.Position().x, -300 + 600 * 0.75f / 1.5f, 8);
    EXPECT_EQ(arrows.images[0]->Object().LocalPosition().y, -3);
    EXPECT_GT(arrows.images[0]->color.a, 0.9f);
    // At 1.55 seconds in all the arrow is past the end of its run, so it has to be faded out
    // again.
    game.Step(0.8f);
    EXPECT_LT(arrows.images[0]->color.a, 0.1f);
    EXPECT_EQ(header.ChildCount(), 4);  // it makes no arrows of its own
}

}  // namespace
