/*
 * Builds the win page and the lose page from one routine, with a small constexpr record supplying
 * each page's texts, emblem, colour and festive extras. Both pages start hidden under one hidden
 * root. The builders pass the texts, slots and buttons they make to the page's EOLPanel, which
 * holds them from then on. A second component on the page pops the rewards in one by one, in the
 * order in which they are listed. Both components must therefore exist before the reward and
 * button sections are built.
 */
#include "content/monetization/run_endings.h"
#include "content/scenes/main_scene.h"
#include "content/widgets/kit.h"
#include "content/widgets/world_art.h"
#include "core/audio/audio_manager.h"
#include "core/ui/ui_manager.h"
#include "engine/scene/idle_motion.h"
#include "engine/tween/tweens.h"
#include "monetization/results/eol_panel.h"

namespace {

constexpr float kEmblemY = 620;

// The strings are asset paths and translation keys, plus the page's object name. `festive`
// switches the rays, the confetti and the fanfare together.
struct PageLook {
    const char* name;
    const char* emblem;
    const char* titleKey;
    const char* hintKey;
    Color accent;
    bool festive;
};

constexpr PageLook kWinPage{"WinPage", "results/victory", "Results_Victory", "Results_VictoryHint", Palette::Gold,
                            true};
constexpr PageLook kLosePage{"LosePage", "results/defeat", "Results_Defeat", "Results_DefeatHint", Palette::Red, false};

// Pops the rewards in one after another.
class RewardParade : public Component {
public:
    std::vector<Ref<SceneObject>> rewards;
    bool withFanfare = false;

private:
    // Hidden rewards are skipped without using up a delay: with only coins, gems and cards active
    // they start at 0.15, 0.27 and 0.39. Slots must be shown or hidden before this runs, since one
    // switched on later gets no pop.
    void OnStarted() override {
        if (withFanfare) AudioManager::Instance()->PlaySound(ClipType::Reward, false, false);
        float delay = 0.15f;
        for (const Ref<SceneObject>& reward : rewards) {
            if (!reward->ActiveSelf()) continue;
            // Set to zero at once, or the reward would stand at full size until its delayed tween
            // begins.
            reward->SetLocalScale(0);
            Tweens::Scale(*reward, 1, 0.25f).SetEase(Ease::OutBack).SetDelay(delay).Unscaled();
            delay += 0.12f;
        }
    }
};

ParticleSettings Confetti() {
    return {.sprite = "effects/confetti",
            .burst = 50,
            .rate = 9,
            .loop = true,
            .lifetime = {2, 3.2f},
            .speed = {400, 1200},
            .size = {26, 44},
            .spin = {-300, 300},
            .spread = 200,
            .gravity = {0, -420},
            .drag = 1.6f,
            .palette = {Palette::Gold, Palette::Cyan, Palette::Magenta, Palette::Green},
            .additive = false,
            .worldSpace = false,
            .unscaled = true};
}

// The halo, rays, confetti and emblem share kEmblemY, so the group moves as one. The title and
// hint have heights of their own and do not follow.
void AddHeader(SceneObject& window, const PageLook& look) {
    Halo(window, 1300, look.accent).At(0, kEmblemY);
    if (look.festive) {
        auto rays = Icon(window, "Rays", "results/rays", 1100, look.accent.WithAlpha(0.3f)).At(0, kEmblemY);
        rays.Add<IdleMotion>().spin = -10;
        AddParticles(window, "Confetti", Confetti(), {.at = {0, kEmblemY}});
    }
    auto emblem = Picture(window, "Emblem", look.emblem).Size(760, 420).At(0, kEmblemY);
    emblem.Add<IdleMotion>().bob = {0, 8};
    Title(window, Tr(look.titleKey), look.accent).Size(940, 170).At(0, 320)->fontSize = 124;
    Label(window, "Hint", Tr(look.hintKey), 40, Palette::Dim).Size(940, 56).At(0, 210);
}

// An icon over its amount, with its name underneath.
Widget<Image, IconAndLabel> NamedSlot(SceneObject& parent, const char* name, const char* icon, Color accent) {
    auto slot = RewardSlot(parent, name, accent, icon);
    // The object's name is also the end of its translation key: "Trophies" looks up
    // "Results_Trophies". Renaming a slot changes the text it asks for.
    Label(slot, "Name", Tr(fmt::format("Results_{}", name)), 30, Palette::Dim).Size(210, 44).At(Anchor::Bottom, 0, -30);
    return slot;
}

void AddRewards(SceneObject& window, EOLPanel& panel, RewardParade& parade) {
    auto plate = Panel(window, "Rewards").Size(960, 660).At(0, -190);
    Label(plate, "Heading", Tr("Results_Rewards"), 36, Palette::Dim).At(Anchor::Top, 0, -52)->letterSpacing = 0.12f;

    // The panel gets only the text of the coins, while each slot in the row below is handed over
    // whole as well.
    auto coins = Card(plate, "Coins", Palette::Gold).Size(866, 200).At(Anchor::Top, 0, -200);
    panel.coinText = Amount(coins, "Amount", "currency/coin_pile", 104).Fill().label;

    auto row = Row(plate, "Slots", 22).Size(900, 230).At(Anchor::Top, 0, -450);
    auto trophies = NamedSlot(row, "Trophies", "currency/trophy", Palette::Orange);
    auto gems = NamedSlot(row, "Gems", "currency/gem", Palette::Magenta);
    auto cells = NamedSlot(row, "BossCells", "currency/boss_cell", Palette::Green);
    auto cards = NamedSlot(row, "Cards", "currency/card", Palette::Cyan);
    panel.trophyTransform = trophies;
    panel.trophyText = trophies.label;
    panel.gemTransform = gems;
    panel.gemText = gems.label;
    panel.bossCellTransform = cells;
    panel.bossCellText = cells.label;
    panel.cardTransform = cards;
    panel.cardText = cards.label;
    // This order is the order of the pops: the coins first, then the row from left to right.
    parade.rewards = {coins, trophies, gems, cells, cards};

    // The tap area fills the whole cards slot; the info icon on it only marks that it can be
    // tapped.
    auto list = TapArea(cards, "ShowCards").Fill().OnClick(panel, &EOLPanel::OpenCardInformationPanel);
    Icon(*list.face, "Info", "icons/info", 40, Palette::Cyan).At(Anchor::TopRight, -30, -30);
    auto hand = Icon(cards, "Hand", "icons/hand", 120).At(Anchor::BottomRight, -4, 40);
    IdleMotion& pointing = hand.Add<IdleMotion>();
    pointing.bob = {-8, 12};
    pointing.period = 0.8f;
    panel.cardHandTransform = hand;
}

void AddExits(SceneObject& window, EOLPanel& panel) {
    // As wide as the rewards above it, so that the longer languages keep the offer on one line.
    panel.doubleIncomeButton = SolidAdButton(window, "DoubleIncome", Tr("Results_Double")).Size(900, 164).At(0, -680);
    panel.claimButton = SolidButton(window, "Claim", Tr("Generic.Claim")).At(0, -880);
}

EOLPanel& BuildPage(SceneObject& parent, const PageLook& look) {
    auto page = Box(parent, look.name).Fill().Hidden();
    page.Add<Transition>();
    auto& panel = page.Add<EOLPanel>();
    auto& parade = page.Add<RewardParade>();
    parade.withFanfare = look.festive;

    Dimmer(page, 0.88f);
    auto window = Box(page, "Window").Fill();
    panel.window = window;
    AddHeader(window, look);
    AddRewards(window, panel, parade);
    AddExits(window, panel);
    return panel;
}

}  // namespace

void BuildResultPages(MainScene& scene) {
    // The root must be made first, as both pages are its children. `eolPanel` is that plain box;
    // the EOLPanel components go into `winPanel` and `losePanel`.
    UIManager& ui = scene.The<UIManager>();
    ui.eolPanel = Box(scene.runPanels, "Results").Fill().Hidden();
    ui.winPanel = BuildPage(*ui.eolPanel, kWinPage);
    ui.losePanel = BuildPage(*ui.eolPanel, kLosePage);
}
