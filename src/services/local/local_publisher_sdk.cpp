#include "services/local/local_publisher_sdk.h"

#include "engine/engine.h"
#include "engine/platform/device.h"
#include "engine/storage/save.h"
#include "engine/time/time.h"

namespace {

constexpr char kAdsConsentKey[] = "LocalSdk_AdsConsent";
constexpr char kAnalyticsConsentKey[] = "LocalSdk_AnalyticsConsent";

constexpr std::array kProviderNames = {"KestrixAnalytics", "GameAnalytics", "FirebaseAnalytics", "Adjust"};
constexpr std::array kItemTypeNames = {"soft_currency", "hard_currency", "consumable",
                                       "persistent",    "other",         "unknown"};

}  // namespace

LocalPublisherSdk::LocalPublisherSdk(Json remote, std::shared_ptr<StandInScreens> screens,
                                     std::shared_ptr<AnalyticsSink> analytics)
    : remote(std::move(remote)), screens(std::move(screens)), analytics(std::move(analytics)) {
    rewardedAvailable = this->screens->HasAds();
    Engine::FrameBegan().Add(this, &LocalPublisherSdk::WatchAvailability);
    later.Add([this] { FinishInitialising(); });
}

void LocalPublisherSdk::FinishInitialising() {
    initialised = true;
    OnInitFinished(*InitResult());
    OnInitFinished.Clear();
}

std::optional<PelloryInitCallbackResult> LocalPublisherSdk::InitResult() const {
    if (!initialised) return std::nullopt;
    const Consent consent = GetConsent();
    return PelloryInitCallbackResult{.AdsConsentGranted = consent.ads,
                                     .AnalyticsConsentGranted = consent.analytics,
                                     .CountryCode = Device::Current().Region()};
}

Consent LocalPublisherSdk::GetConsent() const {
    return {.ads = Save::GetInt(kAdsConsentKey, 1) == 1, .analytics = Save::GetInt(kAnalyticsConsentKey, 1) == 1};
}

void LocalPublisherSdk::SetConsent(Consent consent) {
    Save::SetFlag(kAdsConsentKey, consent.ads);
    Save::SetFlag(kAnalyticsConsentKey, consent.analytics);
    if (analytics && !consent.analytics) analytics->Erase();
}

void LocalPublisherSdk::ShowPrivacySettings(Action onClosed) {
    screens->ShowPrivacy(GetConsent(), [this, onClosed](Consent consent) {
        SetConsent(consent);
        if (onClosed) onClosed();
    });
}

void LocalPublisherSdk::Track(const std::string& name, const Json& fields, const Json& context) {
    if (!analytics || !GetConsent().analytics) return;
    Json event = Json::Object({{"name", name}, {"time", DateTime::UtcNow().ToIsoText()}});
    for (const auto& [key, value] : fields.Members()) event.Set(key, value);
    event.Set("context", context.IsObject() ? context : Json::Object());
    analytics->Record(event);
}

void LocalPublisherSdk::TrackGameInteractable() {
    Track("GameInteractable", {});
}

void LocalPublisherSdk::TrackGameStarted(const GameStartedParameters& parameters) {
    Track("GameStarted", Json::Object({{"level", parameters.level}}), parameters.eventContextProperties);
}

void LocalPublisherSdk::TrackGameFinished(const GameFinishedParameters& parameters) {
    const Json fields = Json::Object({{"level", parameters.level},
                                      {"levelDefinitionID", parameters.levelDefinitionID},
                                      {"status", parameters.status},
                                      {"score", parameters.score}});
    Track("GameFinished", fields, parameters.eventContextProperties);
    OnGameFinishedEvent(parameters);
    pacing.CountGame(Time::RealtimeSinceLaunch());
}

void LocalPublisherSdk::TrackItemTransaction(const ItemTransactionParameters& parameters) {
    Json fields = Json::Object({{"itemName", parameters.item.itemName},
                                {"itemType", kItemTypeNames.at(static_cast<int>(parameters.item.itemType))},
                                {"nbUnits", parameters.nbUnits},
                                {"transactionType", parameters.transactionType == TransactionType::In ? "In" : "Out"},
                                {"level", parameters.level},
                                {"placement", parameters.placement}});
    if (parameters.subPlacement) fields.Set("subPlacement", *parameters.subPlacement);
    if (parameters.balance) fields.Set("balance", *parameters.balance);
    Track("ItemTransaction", fields, parameters.eventContextProperties);
}

void LocalPublisherSdk::TrackRewardedButtonShown(const std::string& placement) {
    Track("RewardedVideoButtonShown", Json::Object({{"rewardedType", placement}}));
}

void LocalPublisherSdk::TrackCustomEvent(const std::string& name, const Json& context, const std::string& type,
                                         const std::vector<AnalyticsProvider>& providers) {
    Json fields;
    if (!type.empty()) fields.Set("type", type);
    Json providerNames;
    for (AnalyticsProvider provider : providers) providerNames.Push(kProviderNames.at(static_cast<int>(provider)));
    if (!providers.empty()) fields.Set("providers", providerNames);
    Track(name, fields, context);
}

bool LocalPublisherSdk::IsAdLoaded(AdFormat) const {
    return screens->HasAds();
}

void LocalPublisherSdk::WatchAvailability() {
    if (rewardedAvailable == screens->HasAds()) return;
    rewardedAvailable = !rewardedAvailable;
    OnRewardedAvailabilityChanged(rewardedAvailable);
}

bool LocalPublisherSdk::AreInterstitialDisplayConditionsMet() const {
    AdFrequencyConfiguration rules;
    rules.Read(RemoteRecord("AdFrequencyConfiguration"));
    return pacing.Allows(rules, Time::RealtimeSinceLaunch());
}

void LocalPublisherSdk::ShowInterstitial(std::function<void(bool)> done, bool ignoreConditions, const std::string&) {
    ShowAd(AdFormat::Interstitial, ignoreConditions || AreInterstitialDisplayConditionsMet(), std::move(done));
}

void LocalPublisherSdk::ShowRewardedVideo(std::function<void(bool)> done, const std::string&) {
    ShowAd(AdFormat::RewardedVideo, true, std::move(done));
}

void LocalPublisherSdk::ShowAd(AdFormat format, bool allowed, std::function<void(bool)> done) {
    if (!allowed || showingAd || !IsAdLoaded(format)) {
        later.Add([done] { done(false); });
        return;
    }
    showingAd = true;
    screens->ShowAd(format, [this, format, done](AdOutcome outcome) {
        const bool shown = outcome != AdOutcome::Failed;
        const bool rewarded = format == AdFormat::RewardedVideo;
        if (shown && rewarded) pacing.CountRewardedVideo(Time::RealtimeSinceLaunch());
        if (shown && !rewarded) pacing.CountInterstitial(Time::RealtimeSinceLaunch());
        later.Add([this, done, success = rewarded ? outcome == AdOutcome::Finished : shown] {
            showingAd = false;
            done(success);
        });
    });
}
