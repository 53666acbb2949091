/*
 * Tests cards at three stages: the shape of the loaded set, the draw of an offer, and what a card
 * or an upgrade does to the plane. Each test enters a level first, then reaches the card list and
 * the plane through Skills() and Plane(). Where chance plays a part, a draw is either narrowed
 * until its outcome is fixed or repeated until its share can be measured.
 */
#include "core/layers.h"
#include "engine/physics/collider.h"
#include "engine/ui/text.h"
#include "plane/bullets/bullet_effects.h"
#include "skill_test.h"
#include "skills/cards/skill_object.h"
#include "skills/cards/skill_offer.h"
#include "skills/panel/skill_button.h"
#include "skills/panel/skill_information_panel.h"
#include "skills/plane_skill.h"

namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using CardTest = SkillTest;

TEST_F(CardTest, EveryFamilyBranchesAlikeAndEveryCardFitsThePanel) {
    EnterLevel(1);
    Skills().OpenSkillPanel();
    game.Step(1);
    for (const auto& card : Skills().allSkillCards) {
        SCOPED_TRACE(card->name);
        // ElementsAre is strict about order, so the hierarchy has to come back as one card of
        // level 1, two of level 2, then 3 and 4.
        std::vector<int> levels;
        for (const auto& member : Skills().GetFamilyHierarchy(*card)) levels.push_back(member->Level());
        EXPECT_THAT(levels, ElementsAre(1, 2, 2, 3, 4));
        EXPECT_EQ(Skills().FindCard(card->name), card);

        Skills().skillButtons[0]->Initiliaze(card);
        Skills().skillButtons[0]->Selected();
        EXPECT_FALSE(Skills().skillButtons[0]->nameText->Overflows());
        EXPECT_FALSE(Skills().skillInformationPanel->skillDescriptionText->Overflows());
    }

    std::set<int> unlockLevels;
    for (const auto& card : Skills().GetUnlockedeableSkillCards())
        EXPECT_TRUE(unlockLevels.insert(card->neededLevel).second) << card->family << " shares its level";
}

TEST_F(CardTest, AddsCountsAndChancesAndMultipliesTheRest) {
    using enum StatType;
    EnterLevel();
    StatOfPlane(DAMAGE) = 10;
    SkillCard card{.name = "Ricochet",
                   .bulletEffects = {ComponentType::Of<BulletBounceEffect>()},
                   .stats = {{PROJECTILECOUNT, 2}, {CRITICALCHANCE, 0.025f}, {DAMAGE, -0.3f}},
                   .family = "Test"};
    // The first copy gives level 0 and the second level 1. Two copies add up for counts and
    // chances (1 + 2 + 2 = 5, 0.025 + 0.025 = 0.05) but compound for damage: 10 * 0.7 * 0.7 = 4.9.
    // The bullet effect is listed once per copy.
    card.ExecuteSkillCard(Plane());
    EXPECT_EQ(Skills().GetSkillLevel("Test"), 0);
    card.ExecuteSkillCard(Plane());

    EXPECT_EQ(Skills().GetSkillLevel("Test"), 1);
    EXPECT_EQ(StatOfPlane(PROJECTILECOUNT), 5);
    EXPECT_FLOAT_EQ(StatOfPlane(CRITICALCHANCE), 0.05f);
    EXPECT_FLOAT_EQ(StatOfPlane(DAMAGE), 4.9f);
    EXPECT_EQ(std::ranges::count(Plane().Get<PlaneAttackController>()->bulletEffectPrefabs, card.bulletEffects[0]), 2);
    // A count is printed as it stands, while a chance or a ratio becomes a percentage: 0.025 reads
    // +2.5% and -0.3 reads -30%. The sign picks the colour.
    EXPECT_EQ(card.GetDescription(), fmt::format("<color=#2ecc1e>+2</color> {} <br><color=#2ecc1e>+2.5%</color> {} <br>"
                                                 "<color=#cc1e2a>-30%</color> {} <br>"
                                                 "Bullets <color=#2ecc1e>bounce once</color> to the nearest target",
                                                 Stat::GetStatName(PROJECTILECOUNT), Stat::GetStatName(CRITICALCHANCE),
                                                 Stat::GetStatName(DAMAGE)));
}

TEST_F(CardTest, IsAvailableOnceUnlockedAndAllItsPrerequisitesAreTaken) {
    EnterLevel();
    auto isAvailable = [](std::string_view name) {
        return std::ranges::count(Skills().GetAvailableSkillCards(), Skills().FindCard(name)) > 0;
    };
    EXPECT_FALSE(isAvailable("PiercingRounds"));
    Take({"PowerShot", "Sharpshooter"});
    EXPECT_FALSE(isAvailable("PowerShot"));
    EXPECT_FALSE(isAvailable("Executioner"));
    Take({"HeavyRounds", "Kingslayer"});
    EXPECT_TRUE(isAvailable("Executioner"));
}

TEST_F(CardTest, TheFirstLevelKeepsItsFamiliesInPlaceAndFillsTheSlotOfOneThatRanOut) {
    EnterLevel();
    // With this card opened there are four families for three slots, so ten equal draws show that
    // the order is kept and not a matter of luck.
    Skills().FindCard("PiercingRounds")->neededLevel = 0;
    for (int draw = 0; draw < 10; ++draw)
        EXPECT_THAT(FamiliesOf(Skills().GetThreeRandomDifferentFamilyCards()),
                    ElementsAre("Rocket", "DoubleShoot", "Power"));
    LeaveOnly({"Rocket", "Power", "Bullet"});
    EXPECT_THAT(FamiliesOf(Skills().GetThreeRandomDifferentFamilyCards()), ElementsAre("Rocket", "Bullet", "Power"));
}

TEST_F(CardTest, FiltersCapOrRemoveAFamily) {
    EnterLevel(1);
    LeaveOnly({"Rocket", "Power", "Bullet", "DoubleShoot"});
    Take({"PowerShot", "PiercingRounds"});
    // Rocket is removed by its 0, and Power has reached its cap of 1 through PowerShot. Bullet has
    // one card of two and DoubleShoot has no number, so both stay.
    const SkillPanelConfig config{{{"Rocket", 0}, {"Power", 1}, {"Bullet", 2}, {"DoubleShoot"}}};
    EXPECT_THAT(FamiliesOf(Skills().GetThreeRandomDifferentFamilyCards(config)),
                UnorderedElementsAre("Bullet", "DoubleShoot"));
}

TEST_F(CardTest, LevelsAreDrawnByWeightAndTheHighSkillChanceLiftsOnlyABasicOffer) {
    EnterLevel(1);
    const auto basic = Skills().FindCard("PowerShot"), top = Skills().FindCard("Hailstorm");
    int basics = 0;
    // For a share of 0.6, 4000 draws have a standard deviation of about 0.008, so the margin of
    // 0.03 rarely fails by chance.
    for (int draw = 0; draw < 4000; ++draw) basics += GetRandomCardByLevelWeight({basic, top}) == basic;
    EXPECT_NEAR(basics / 4000.0, 0.6, 0.03);

    SkillCards offer{basic, basic};
    TryForHighSkill(offer, {basic, top}, 0);
    EXPECT_THAT(offer, ElementsAre(basic, basic));
    // With a chance of 1 the first try already swaps in the top card. The other tries must leave
    // the second basic card alone, because the offer is no longer basic.
    for (int draw = 0; draw < 10; ++draw) TryForHighSkill(offer, {basic, top}, 1);
    EXPECT_THAT(offer, UnorderedElementsAre(basic, top));
}

TEST_F(CardTest, APickupAppliesItsCardOnceWithoutTakingItFromTheOffers) {
    EnterLevel();
    SceneObject& pickup = SceneObject::Create("Pickup");
    pickup.SetLayer(Layers::SkillObject);
    pickup.Add<SkillObject>().skillCard = Skills().FindCard("DoubleShot");
    Collider& collider = pickup.Add<CircleCollider>();
    // Both contacts come without a frame between them, so the pickup has to be spent at once and
    // not at the end of the frame. A second use would push the count past 2.
    for (int contact = 0; contact < 2; ++contact) Plane().Get<PlaneColliderController>()->HandleContact(collider);
    EXPECT_EQ(StatOfPlane(StatType::PROJECTILECOUNT), 2);
    EXPECT_TRUE(Skills().takenSkillCards.empty());
}

struct Counter : VolleySkill {
    Counter() : VolleySkill(8) {}
    void Fire() override { ++shots; }
    int shots = 0;
};
struct Quicker : SkillUpgrade<Counter> {
    void Upgrade(Counter& counter) override { counter.period -= 3; }
};

TEST_F(CardTest, AnUpgradeChangesOnlyTheFirstBaseAndAShortenedPeriodFiresAtOnce) {
    EnterLevel();
    // This upgrade starts while there is no Counter to change, and it must not reach the ones
    // added later: with a period of 5 the first would fire within the six volleys below.
    Plane().Add<Quicker>();
    game.StepFrames(2);
    const Counter &first = Plane().Add<Counter>(), &second = Plane().Add<Counter>();
    game.StepFrames(2);
    FireVolleys(6);
    EXPECT_EQ(first.shots, 0);
    // Now the first period drops from 8 to 5 with six volleys already counted. The seventh is past
    // 5 and fires, though it is no multiple of it, while the second Counter still waits for its
    // eighth.
    Plane().Add<Quicker>();
    game.StepFrames(2);
    FireVolleys(1);
    EXPECT_EQ(first.shots, 1);
    EXPECT_EQ(second.shots, 0);
}

}  // namespace
