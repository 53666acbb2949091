/*
 * Shows a timed ad, a test checkout and a consent form, and hands the player's answer to a
 * callback. Open makes the canvas, puts a ServiceScreen on its root and lets a builder fill it;
 * the Show method then returns while the screen stays up. The closing buttons and the ad's
 * countdown lead to ServiceScreen::Answer, which takes the screen down before it calls back.
 * Listeners therefore keep copies of the callback, since they run after the Show method has ended.
 */
#include "content/shell/placeholder_screens.h"

#include "content/widgets/kit.h"
#include "core/audio/audio_manager.h"
#include "core/layers.h"
#include "core/localization/localization.h"

namespace {

constexpr int kSortingOrder = 1000;
constexpr float kRewardedSeconds = 5;
constexpr float kInterstitialSeconds = 3;

// The root of a screen, which gives one answer and is gone.
class ServiceScreen : public Component {
public:
    // The check drops later answers: if the close button is clicked in the frame in which the
    // countdown ends, done still runs once. The action lives in a listener under this root and may
    // read toggles there, so Destroy has to leave them in place until this call returns.
    void Answer(const Action& answer) {
        if (Object().IsBeingDestroyed()) return;
        Object().Destroy();
        answer();
    }

    void AnswerOnClick(Button& button, Action answer) {
        button.OnClick.Add(this, [this, answer] { Answer(answer); });
    }
};

// The builder runs inside this call, so it may capture the caller's variables by reference; the
// listeners it stores may not.
void Open(std::string name, const std::function<FrameWidget(SceneObject&, ServiceScreen&)>& build) {
    Canvas& canvas = Canvas::CreateScreen(std::move(name), SortingLayers::Canvas);
    canvas.sortingOrder = kSortingOrder;
    SceneObject& root = canvas.Object();
    // A scene load would otherwise take the screen away unanswered, and the caller's callback
    // would not run.
    root.KeepAcrossScenes();

    auto& screen = root.Add<ServiceScreen>();
    build(root, screen).Object().SetActive(true);
    // Runs after the builder because it searches the finished tree; a button added later would get
    // no click sound.
    for (const Ref<Button>& button : root.GetAllInChildren<Button>())
        button->OnClick.Add(&screen, [] { AudioManager::Instance()->PlaySound(ClipType::Click, false, false); });
}

class AdCountdown : public Component {
public:
    // Must be set above 0 before the first Update, which divides by it.
    float duration = 0;
    std::string textKey;
    Ref<Text> text;
    Ref<Slider> bar;
    // Called again in each Update after the time is up, until the object is gone, so it must bear
    // repeats. ServiceScreen::Answer does.
    Action onEnd;

private:
    void Update() override {
        elapsed += Time::UnscaledDelta();
        bar->SetValue(elapsed / duration);
        // Rounds up and stops at 1, so the last frame doesn't show 0. With a duration of 5, 0.5
        // seconds gone give 5, 4.2 give 1, and 5.1 give 0, which is raised to 1.
        text->text = FillIn(Localization::GetTranslation(textKey), std::max(CeilToInt(duration - elapsed), 1));
        if (elapsed >= duration) onEnd();
    }

    float elapsed = 0;
};

Widget<Text> Note(SceneObject& parent, Caption caption, float width) {
    auto note = Label(parent, "Note", std::move(caption), 36, Palette::Dim).Size(width, 110);
    note->bold = false;
    return note;
}

struct ProductLook {
    std::string_view idPart;
    const char* picture;
    Color frame;
};

// The first look whose part the product's id holds; a chest for the rest.
void AddProductPicture(SceneObject& parent, const std::string& productId) {
    // Order decides when an id holds several parts: "revive_pack" would match "revive" and "_pack"
    // and take the red revive look. The general "_pack" must therefore stay last.
    constexpr ProductLook kLooks[] = {
        {"gems_", "currency/gem_pile", Palette::Magenta}, {"revive", "currency/revive", Palette::Red},
        {"drone", "icons/drone", Palette::Cyan},          {"shotgun", "icons/drone", Palette::Cyan},
        {"shield", "icons/drone", Palette::Cyan},         {"electricity", "icons/drone", Palette::Cyan},
        {"sniper", "icons/drone", Palette::Cyan},         {"laser", "icons/drone", Palette::Cyan},
        {"saw_blade", "icons/drone", Palette::Cyan},      {"seasonpass", "icons/pass", Palette::Violet},
        {"spacevault", "icons/vault", Palette::Violet},   {"endless_reward", "icons/chain", Palette::Gold},
        {"no_rewarded", "icons/no_ads", Palette::Green},  {"no_forced", "icons/no_ads", Palette::Green},
        {"_pack", "icons/gift", Palette::Gold},
    };
    const auto* look = std::ranges::find_if(
        kLooks, [&](const ProductLook& candidate) { return productId.find(candidate.idPart) != std::string::npos; });
    // Without a match look points past the array and can't be read, so frame and picture fall back
    // to gold and the shop icon.
    const bool found = look != std::end(kLooks);
    const Color frame = found ? look->frame : Palette::Gold;
    auto hexagon = Icon(parent, "Picture", "ui/hexagon", 220, frame).At(Anchor::Left, 160);
    const std::string_view picture = found ? look->picture : "icons/shop";
    // The currencies bring their own colours.
    Icon(hexagon, "Icon", picture, 130, picture.starts_with("currency/") ? kWhite : frame);
}

// The name is also the root of two text keys: "Ads" needs "Privacy.Ads" and "Privacy.AdsNote". The
// toggle is returned so that its state can be read when the screen closes.
Ref<Toggle> ConsentRow(SceneObject& body, const std::string& name, bool granted, float y) {
    auto row = Inset(body, name).Size(848, 220).At(Anchor::Top, 0, y);
    LeftLabel(row, "Caption", Tr("Privacy." + name), 42).Size(600, 60).At(Anchor::Left, 40, 56);
    Note(row, Tr("Privacy." + name + "Note"), 600).At(Anchor::Left, 340, -34)->align = Text::Align::Left;
    auto toggle = Switch(row, "Switch").At(Anchor::Right, -105);
    toggle->SetOn(granted);
    return toggle;
}

}  // namespace

// Closing reports Skipped and running out of time reports Finished, whatever the format. A
// rewarded ad lasts 5 seconds and warns about skipping; other formats last 3.
void PlaceholderScreens::ShowAd(AdFormat format, std::function<void(AdOutcome)> done) {
    const bool rewarded = format == AdFormat::RewardedVideo;
    Open("PlaceholderAd", [&](SceneObject& root, ServiceScreen& screen) {
        auto page = FullScreen(root, "Page", Tr("StandInAd.Title"), Palette::Gold, Closing::ByRules);
        screen.AnswerOnClick(*page.close, [done] { done(AdOutcome::Skipped); });

        Halo(*page.body, 1100, Palette::Gold).At(0, 380);
        HexIcon(*page.body, "Picture", "icons/video", 460, Palette::Gold).At(0, 380);
        Note(*page.body, Tr("StandInAd.Note"), 820).At(0, 10);
        if (rewarded) Note(*page.body, Tr("StandInAd.SkipWarning"), 820).At(0, -500);

        auto& countdown = page.Add<AdCountdown>();
        countdown.duration = rewarded ? kRewardedSeconds : kInterstitialSeconds;
        countdown.textKey = rewarded ? "StandInAd.RewardIn" : "StandInAd.EndsIn";
        countdown.text = Label(*page.body, "Countdown", "", 56).Size(820, 80).At(0, -290);
        countdown.bar = Bar(*page.body, "Progress", Palette::Gold).Size(760, 36).At(0, -390);
        countdown.onEnd = [screen = Ref(screen), done] { screen->Answer([&] { done(AdOutcome::Finished); }); };
        return page;
    });
}

// Closing the window counts as Cancelled, like the cancel button. The listeners hold done but not
// the product, which is read while the window is built.
void PlaceholderScreens::ShowCheckout(const StoreProduct& product, std::function<void(CheckoutOutcome)> done) {
    Open("TestCheckout", [&](SceneObject& root, ServiceScreen& screen) {
        auto popUp = PopUp(root, "PopUp", Tr("Checkout.Title"), {920, 960}, Palette::Gold, Closing::ByRules);
        auto item = Inset(*popUp.body, "Product").Size(848, 340).At(Anchor::Top, 0, -200);
        AddProductPicture(item, product.id);
        LeftLabel(item, "Name", Tr(product.titleKey), 46).Size(500, 130).At(Anchor::Left, 310, 56);
        LeftLabel(item, "Price", product.price, 72, Palette::Gold).Size(500, 100).At(Anchor::Left, 310, -60);
        Note(*popUp.body, Tr("Checkout.Note"), 760).At(Anchor::Top, 0, -470);

        auto cancel = OutlineButton(*popUp.body, "Cancel", Tr("Generic.Cancel"), Palette::Dim)
                          .Size(340, 140)
                          .At(Anchor::BottomLeft, 170, 90);
        auto confirm = SolidButton(*popUp.body, "Confirm", Tr("Checkout.Confirm"))
                           .Size(480, 140)
                           .At(Anchor::BottomRight, -240, 90);
        screen.AnswerOnClick(*popUp.close, [done] { done(CheckoutOutcome::Cancelled); });
        screen.AnswerOnClick(*cancel, [done] { done(CheckoutOutcome::Cancelled); });
        screen.AnswerOnClick(*confirm, [done] { done(CheckoutOutcome::Confirmed); });
        return popUp;
    });
}

// There is no way to back out: the close and OK buttons both hand over the toggles as they stand.
// Left untouched, these give back the values in current.
void PlaceholderScreens::ShowPrivacy(Consent current, std::function<void(Consent)> done) {
    Open("PrivacyScreen", [&](SceneObject& root, ServiceScreen& screen) {
        auto popUp = PopUp(root, "PopUp", Tr("Privacy.Title"), {920, 1060}, Palette::Cyan, Closing::ByRules);
        Note(*popUp.body, Tr("Privacy.Note"), 820).At(Anchor::Top, 0, -80);
        const Ref<Toggle> analytics = ConsentRow(*popUp.body, "Analytics", current.analytics, -280);
        const Ref<Toggle> ads = ConsentRow(*popUp.body, "Ads", current.ads, -520);

        // Copies the references to the toggles and reads their state at the click, not when the
        // screen is built.
        const Action keepChoices = [=] { done({.ads = ads->IsOn(), .analytics = analytics->IsOn()}); };
        screen.AnswerOnClick(*popUp.close, keepChoices);
        screen.AnswerOnClick(*SolidButton(*popUp.body, "Done", Tr("Generic.OK")).At(Anchor::Bottom, 0, 95),
                             keepChoices);
        return popUp;
    });
}
