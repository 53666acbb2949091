/*
 * Follows a fall in a campaign run to the revive offer and on to a paid return or a refusal. The
 * fixture leaves the plane one heart, deals the blow and waits for the offer; the tests then tap a
 * way out and check hearts, gems and the time scale. Time stands still until the return is
 * complete and has to run again after a refusal too.
 */
#include "monetization/revive/revive_panel.h"

#include "breakables/balls/brekable.h"
#include "breakables/brekable_effect_controller.h"
#include "core/events/event_bus.h"
#include "core/pool/object_pooler.h"
#include "core/pool/pool_timers.h"
#include "engine/render/particle_system.h"
#include "engine/ui/button.h"
#include "monetization/store/iap_manager.h"
#include "support/campaign_run_test.h"

namespace {

// Keeps the way of each revive in order of arrival, so a revive reported twice shows up as well as
// a wrong one.
struct ReviveDiary : Tracked {
    void Note(const GameEvents::ReviveUsedEvent& revive) { ways.push_back(revive.type); }

    std::vector<std::string> ways;
};

TEST(RevivePrice, RoundsToTensWithTiesToEven) {
    // 45 lies halfway between 40 and 50 and goes to 40, the even ten; 55 goes to 60 for the same
    // reason, while 56 is simply nearer to it.
    for (auto [gems, price] : {std::pair(0, 0), {45, 40}, {55, 60}, {56, 60}}) EXPECT_EQ(RevivePrice(gems), price);
}

class RevivePanelTest : public CampaignRunTest {
protected:
    // The price at level index 3, where FallWith opens the menu; a different level there may need
    // a different number here.
    static constexpr float kPrice = 30;

    void FallWith(float gems) {
        OpenMenuAt(3);
        Gems().SetAmount(gems);
        PressPlay();
        // With one heart left a single blow is enough to end the run.
        Health().currentHealth = 1;
        Health().TakeDamage(true);
        game.StepUntil([&] { return game.CanTap("WatchAd"); });
        game.Step(0.3f);
    }

    void ExpectReturnWith(int hearts) {
        game.StepUntil([&] { return game.Shows("GO!"); }, 3);
        // Play is still frozen while the word is shown and resumes shortly after, so the hearts
        // are checked in a running game.
        EXPECT_EQ(Time::Scale(), 0);
        game.Step(0.6f);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(Health().currentHealth, hearts);
    }
};

TEST_F(RevivePanelTest, TheOfferEndsTheFallsShardsAndSparksButLeavesTheBalls) {
    OpenMenuAt(3);
    PressPlay();
    game.Touch({0.5f, 0.2f});  // the balls come with the first touch
    game.StepUntil([] { return Scenes::FindAll<Brekable>().size() >= 2; });
    Health().currentHealth = 1;
    Health().TakeDamage(true);
    ObjectPooler::Instance()->SpawnFromPool("FrostExp", {});  // outlives the wait for the offer
    game.Step(0.4f);                                          // the offer opens half a second after the fall
    ObjectPooler::Instance()->PlayBurst("BulletHit", {});     // hit sparks, which one copy shows
    ObjectPooler::Instance()->PlayBurst("BulletHit", {1, 1});
    // Makes sure that the offer is not open yet and that shards and effects exist; without them
    // the checks after it would pass on nothing.
    ASSERT_EQ(Time::Scale(), 1);
    ASSERT_FALSE(Scenes::FindAll<FlyingShard>().empty()) << "the plane's pieces fly for a second";
    ASSERT_FALSE(Scenes::FindAll<ParticleDestroy>().empty());
    std::vector<std::pair<Ref<Brekable>, float>> balls;
    for (const Ref<Brekable>& ball : Scenes::FindAll<Brekable>()) balls.emplace_back(ball, ball->currentHealth);

    game.StepUntil([&] { return game.CanTap("WatchAd"); });
    EXPECT_TRUE(Scenes::FindAll<FlyingShard>().empty());
    // The effect objects may stay in the scene, but none of their particle systems may go on
    // playing.
    for (const Ref<ParticleDestroy>& effect : Scenes::FindAll<ParticleDestroy>()) {
        for (const Ref<ParticleSystem>& particles : effect->Object().GetAllInChildren<ParticleSystem>())
            EXPECT_FALSE(particles->IsPlaying()) << effect->Object().name;
    }
    for (const auto& [ball, health] : balls) {
        EXPECT_TRUE(ball->Object().ActiveInHierarchy());
        EXPECT_EQ(ball->currentHealth, health);
    }
}

TEST_F(RevivePanelTest, GemsBuyOneHeartOnce) {
    // 65 gems would pay for two revives, so a double charge would go through and leave 5 instead
    // of 35.
    FallWith(kPrice * 2 + 5);
    ReviveDiary diary;
    EventBus::Subscribe<GameEvents::ReviveUsedEvent>(&diary, &ReviveDiary::Note);
    EXPECT_FALSE(game.CanTap("GemPack/Buy"));
    game.Tap("PayGems");
    // Calls the button's handler directly, so the second press arrives whether or not the button
    // can still be tapped.
    Scenes::Find<RevivePanel>()->skipItGemButon->OnClick();  // a second tap, too late
    ExpectReturnWith(1);
    EXPECT_EQ(Gems().Amount(), kPrice + 5);
    EXPECT_EQ(Save::GetInt("SpendedGem"), kPrice);
    EXPECT_EQ(diary.ways, std::vector<std::string>{"Gem"});
}

TEST_F(RevivePanelTest, AGemPackReopensTheOfferWithTheGemButton) {
    // 29 gems, one short of the price, so the gem button stays out of reach until the pack is
    // bought.
    FallWith(kPrice - 1);
    EXPECT_FALSE(game.CanTap("PayGems"));
    game.Tap("GemPack/Buy");
    game.TapWhenReady("PayGems");
    ExpectReturnWith(1);
    EXPECT_EQ(Save::GetInt("SpendedGem"), kPrice);
}

TEST_F(RevivePanelTest, TheSuperReviveGivesThreeHeartsAndALatePurchaseChangesNothing) {
    FallWith(0);
    game.Tap("SuperRevive/Buy");
    game.Step(1);
    // Both purchases complete when the player has already been revived. Neither may bring the
    // offer back or change the three hearts, which are checked again after three more seconds.
    for (IAPProduct late : {IAPProduct::Gems600, IAPProduct::SuperRevive})
        IAPManager::Instance()->OnPurchaseCompleted(IAPProductExtensions::GetId(late));
    EXPECT_FALSE(game.CanTap("WatchAd"));
    ExpectReturnWith(3);
    game.Step(3);
    EXPECT_EQ(Health().currentHealth, 3);
}

TEST_F(RevivePanelTest, TheWayOutAppearsAfterAPurchaseThatCameToNothing) {
    for (CheckoutOutcome outcome : {CheckoutOutcome::Deferred, CheckoutOutcome::Cancelled}) {
        game.services.checkout = outcome;
        FallWith(0);
        game.Tap("SuperRevive/Buy");
        // The way out is not there right after the failed purchase but has to appear within the
        // limit, or the player would be stuck on the offer.
        EXPECT_FALSE(game.CanTap("Decline"));
        game.TapWhenReady("Decline", 2);
        EXPECT_EQ(Status(), GameStatus::FAIL);
        // Refusing has to set time going again, since the offer had stopped it.
        EXPECT_EQ(Time::Scale(), 1);
        game.Quit();
    }
}

}  // namespace
