/*
 * Keeps launches, consent and purchases in the save and turns the ad network's callbacks into
 * analytics events. The constructor only queues FinishInitialising; after that, the listener made
 * in StartAdNetwork drives each advertisement from load to show to hide and on to the next load.
 * ShowAd takes the single showing slot and OnAdHidden frees it, while WatchFrame retries failed
 * loads and reports changes in rewarded availability. Tracked events go through Track, which drops
 * them without a sink or consent; the saved counters and the pacing carry on regardless.
 */
#include "services/local/local_publisher_sdk.h"

#include "engine/engine.h"
#include "engine/platform/device.h"
#include "engine/storage/save.h"
#include "engine/time/time.h"

namespace {

// These keys name what is already in players' saves. Renaming one makes the stored value read as
// missing, which for the user id means a new identity.
constexpr char kAdsConsentKey[] = "LocalSdk_AdsConsent";
constexpr char kAnalyticsConsentKey[] = "LocalSdk_AnalyticsConsent";
constexpr char kFirstLaunchKey[] = "LocalSdk_FirstLaunch";
constexpr char kLaunchCountKey[] = "LocalSdk_LaunchCount";
constexpr char kGameCountKey[] = "LocalSdk_GameCount";
constexpr char kInterstitialCountKey[] = "LocalSdk_InterstitialCount";
constexpr char kRewardedCountKey[] = "LocalSdk_RewardedVideoCount";
constexpr char kUserIdKey[] = "LocalSdk_UserId";
constexpr char kAttributedKey[] = "LocalSdk_Attributed";
constexpr char kPurchasesKey[] = "LocalSdk_Purchases";

// After a load that found nothing, the next try waits this long.
constexpr double kLoadRetrySeconds = 5;
// Frames longer than these count as bad and terrible.
constexpr double kBadFrameSeconds = 1.0 / 30;
constexpr double kTerribleFrameSeconds = 1.0 / 10;
// The order in which loads are requested once the network is up. The enum values also index
// retryLoadAt, which has two places, so a third format needs a larger array there.
constexpr std::array kFormats = {AdFormat::RewardedVideo, AdFormat::Interstitial};

// Indexed by the value of AnalyticsProvider, so the order must follow that enum; at() throws for a
// value beyond the end.
constexpr std::array kProviderNames = {"KestrixAnalytics", "GameAnalytics", "FirebaseAnalytics", "Adjust"};
// Indexed by the item type's enum value in TrackItemTransaction, so the order must follow that
// enum too.
constexpr std::array kItemTypeNames = {"soft_currency", "hard_currency", "consumable",
                                       "persistent",    "other",         "unknown"};

bool IsRewarded(AdFormat format) {
    return format == AdFormat::RewardedVideo;
}

// "$1.99" as 1.99 US dollars.
PurchasedProduct ToPurchased(const StoreProduct& product) {
    PurchasedProduct purchased{
        .id = product.id,
        .type = product.consumable ? PurchasedProductType::Consumable : PurchasedProductType::NonConsumable};
    // A price in any other form leaves both price and currency unset, and RecordPurchase then
    // stores neither.
    if (product.price.starts_with('$')) {
        purchased.price = std::strtod(product.price.c_str() + 1, nullptr);
        purchased.currency = "USD";
    }
    return purchased;
}

// Text that does not parse, or parses to something other than an array, counts as no purchases, so
// callers can walk or extend the result without checking it.
Json StoredPurchases() {
    Json stored = Json::TryParse(Save::GetString(kPurchasesKey)).value_or(Json::Array());
    return stored.IsArray() ? stored : Json::Array();
}

}  // namespace

LocalPublisherSdk::LocalPublisherSdk(Json remote, std::shared_ptr<StandInScreens> screens,
                                     std::shared_ptr<AnalyticsSink> analytics, std::shared_ptr<AdNetwork> adNetwork)
    : remote(std::move(remote)),
      screens(std::move(screens)),
      analytics(std::move(analytics)),
      adNetwork(std::move(adNetwork)) {
    // Frames are watched from construction on, before initialisation is finished; until then
    // IsAdLoaded answers false, so no availability is announced.
    Engine::FrameBegan().Add(this, &LocalPublisherSdk::WatchFrame);
    // Queued rather than called here, so that whoever builds the SDK can still subscribe to
    // OnInitFinished before it fires.
    later.Add([this] { FinishInitialising(); });
}

// The order matters. InitResult gives nothing until the flag is set, and it is dereferenced below;
// CountLaunch creates the user id that StartAdNetwork puts into the attribution data.
void LocalPublisherSdk::FinishInitialising() {
    initialised = true;
    CountLaunch();
    StartAdNetwork();
    OnInitFinished(*InitResult());
    // Initialisation is announced once, so its handlers are let go afterwards.
    OnInitFinished.Clear();
}

void LocalPublisherSdk::CountLaunch() {
    const DateTime now = DateTime::UtcNow();
    if (!Save::GetDate(kFirstLaunchKey)) Save::SetDate(kFirstLaunchKey, now);
    // Made from the moment of the first launch, so that the same start gives the same id. A player keeps it even if
    // the date is lost.
    if (Save::GetString(kUserIdKey).empty()) {
        // Sixteen hexadecimal digits, padded with zeros at the front, so every id has the same
        // length.
        Save::SetString(kUserIdKey, fmt::format("{:016x}", std::hash<std::int64_t>()(now.ticks) ^ 0x5a17c0de5eedULL));
    }
    Save::AddInt(kLaunchCountKey, 1);
}

AnalyticsStorage LocalPublisherSdk::GetAnalyticsStorage() const {
    return {.firstAppLaunch = Save::GetDate(kFirstLaunchKey),
            .appLaunchCount = Save::GetInt(kLaunchCountKey),
            .gameCount = Save::GetInt(kGameCountKey),
            .interstitialCount = Save::GetInt(kInterstitialCountKey),
            .rewardedVideoCount = Save::GetInt(kRewardedCountKey)};
}

// The launch count makes the visit id differ between launches: the third launch gives the user id
// followed by "-3". Until CountLaunch has run, this still describes the previous launch.
AnalyticsVisit LocalPublisherSdk::CurrentVisit() const {
    const int count = Save::GetInt(kLaunchCountKey);
    return {.id = fmt::format("{}-{}", AnalyticsUserId(), count), .count = count};
}

std::string LocalPublisherSdk::AnalyticsUserId() const {
    return Save::GetString(kUserIdKey);
}

// Nobody sent the player here: every installation is organic.
std::optional<AttributionInfo> LocalPublisherSdk::GetAttributionData() const {
    // StartAdNetwork sets this flag on the first launch that has an ad network; before that there
    // is no attribution to tell.
    if (!Save::GetFlag(kAttributedKey)) return std::nullopt;
    return AttributionInfo{.network = "Organic", .userId = "mmp-" + AnalyticsUserId()};
}

// A player who has bought anything counts as premium.
bool LocalPublisherSdk::IsPremium() const {
    return !StoredPurchases().Items().empty();
}

std::optional<std::vector<PurchasedProduct>> LocalPublisherSdk::PurchasedProducts() const {
    std::vector<PurchasedProduct> products;
    // A named local keeps the array alive while the loop below refers to its items.
    const Json purchases = StoredPurchases();
    for (const Json& stored : purchases.Items()) {
        products.push_back({.id = stored["id"].String(""),
                            .type = static_cast<PurchasedProductType>(std::clamp(stored["type"].Int(3), 0, 3)),
                            .currency = stored["currency"].String("")});
        if (stored["price"].IsNumber()) products.back().price = stored["price"].Double(0);
    }
    return products;
}

// Appends without looking for duplicates, so a consumable bought twice is listed twice. The whole
// array is read, extended and written back each time.
void LocalPublisherSdk::RecordPurchase(const StoreProduct& product) {
    const PurchasedProduct purchased = ToPurchased(product);
    Json stored = StoredPurchases();
    Json entry = Json::Object({{"id", purchased.id}, {"type", static_cast<int>(purchased.type)}});
    if (purchased.price) entry.Set("price", *purchased.price);
    if (!purchased.currency.empty()) entry.Set("currency", purchased.currency);
    stored.Push(entry);
    Save::SetString(kPurchasesKey, stored.Dump());
}

AdAnalyticsInfo LocalPublisherSdk::AnalyticsInfo(const AdNetwork::Ad& ad) const {
    return {.impressionId = ad.id, .adNetwork = adNetwork->Name(), .creativeId = ad.creativeId};
}

void LocalPublisherSdk::StartAdNetwork() {
    // Without a network, the attribution step at the end is skipped as well.
    if (!adNetwork) return;
    AdNetwork::Listener listener{
        .initialized =
            [this](bool succeeded) {
                // No load is requested before the network reports success. If it reports failure,
                // no retry time is set either, so no advertisement is loaded.
                if (!succeeded) return;
                for (AdFormat format : kFormats) RequestLoad(format);
            },
        .loaded =
            [this](AdFormat format, const AdNetwork::Ad& ad) {
                // The revenue goes into the field of the loaded format only; the other one keeps
                // its default.
                AdLoadedAnalyticsInfo info{AnalyticsInfo(ad)};
                (IsRewarded(format) ? info.rewardedCpm : info.interstitialCpm) = ad.revenue;
                (IsRewarded(format) ? OnRewardedVideoLoadedEvent : OnInterstitialLoadedEvent)(info);
            },
        .loadFailed =
            [this](AdFormat format, int, const std::string&) {
                // Only notes the time. WatchFrame makes the request once it is reached: a failure
                // at second 20 is retried in the first frame at or after second 25.
                retryLoadAt.at(static_cast<int>(format)) = Time::RealtimeSinceLaunch() + kLoadRetrySeconds;
            },
        .displayed =
            [this](AdFormat format, const AdNetwork::Ad& ad) {
                // Also the mark that the show succeeded: OnAdHidden treats an advertisement that
                // ends without this time as a failed show.
                shownAt = Time::RealtimeSinceLaunch();
                Save::AddInt(IsRewarded(format) ? kRewardedCountKey : kInterstitialCountKey, 1);
                (IsRewarded(format) ? OnRewardedVideoShownEvent : OnInterstitialShownEvent)(AnalyticsInfo(ad));
                // The review of what was shown names the creative that was seen.
                AdReviewAnalyticsInfo review{AnalyticsInfo(ad), ad.creativeId};
                (IsRewarded(format) ? OnRewardedVideoAdReviewEvent : OnInterstitialAdReviewEvent)(review);
            },
        .clicked =
            [this](AdFormat format, const AdNetwork::Ad& ad) {
                (IsRewarded(format) ? OnRewardedVideoClickedEvent : OnInterstitialClickedEvent)(AnalyticsInfo(ad));
            },
        // On the ad network's own thread.
        .impression =
            [this](AdFormat format, const AdNetwork::Ad& ad) {
                // Handlers of this event run on that thread as well. The code here reads only its
                // arguments and adNetwork, which is not reassigned after construction.
                OnImpressionTrackedEvent(
                    {.revenue = ad.revenue,
                     .format = IsRewarded(format) ? AdUnitFormat::RewardedVideo : AdUnitFormat::Interstitial,
                     .adNetwork = adNetwork->Name()});
            },
        .hidden = [this](AdFormat format, bool rewardUser,
                         const AdNetwork::Ad& ad) { OnAdHidden(format, rewardUser, ad); },
    };
    adNetwork->Start(GetConsent().ads, std::move(listener));
    if (!Save::GetFlag(kAttributedKey)) {
        // Set before the event, because GetAttributionData returns nothing without the flag and
        // its result is dereferenced. The flag stays in the save, so the event fires on one launch
        // only.
        Save::SetFlag(kAttributedKey, true);
        OnAttributionChangedEvent(*GetAttributionData());
    }
}

void LocalPublisherSdk::RequestLoad(AdFormat format) {
    // Cleared before the load is requested. Clearing it afterwards could wipe out the retry time
    // of a load that fails at once.
    retryLoadAt.at(static_cast<int>(format)).reset();
    const AdAnalyticsInfo request{
        .impressionId = fmt::format("{}-request-{}", IsRewarded(format) ? "rv" : "fs", Time::Frame()),
        .adNetwork = adNetwork->Name()};
    (IsRewarded(format) ? OnRewardedVideoLoadRequestEvent : OnInterstitialLoadRequestEvent)(request);
    adNetwork->Load(format);
}

// Ends every show, including one that failed before anything was displayed. It reports the
// outcome, frees the showing slot, answers the caller of ShowAd and requests the next
// advertisement.
void LocalPublisherSdk::OnAdHidden(AdFormat format, bool rewardUser, const AdNetwork::Ad& ad) {
    const bool rewarded = IsRewarded(format);
    const bool shown = shownAt.has_value();
    if (shown) {
        AdClosedAnalyticsInfo closed{AnalyticsInfo(ad)};
        // From real seconds to whole milliseconds: shown at 12.5 and hidden at 42.5 gives 30000.
        closed.durationMilliseconds = static_cast<std::int64_t>((Time::RealtimeSinceLaunch() - *shownAt) * 1000);
        if (rewarded) closed.rewardEarned = rewardUser;
        (rewarded ? OnRewardedVideoClosedEvent : OnInterstitialDismissedEvent)(closed);
        // Both formats feed the pacing, which decides when the next interstitial is allowed. A
        // failed show is not counted.
        if (rewarded) pacing.CountRewardedVideo(Time::RealtimeSinceLaunch());
        if (!rewarded) pacing.CountInterstitial(Time::RealtimeSinceLaunch());
    } else {
        (rewarded ? OnRewardedVideoShowFailedEvent : OnInterstitialShowFailedEvent)(AnalyticsInfo(ad));
        OnAdIncident({.format = rewarded ? "Rewarded" : "Interstitial",
                      .creativeId = ad.creativeId,
                      .reportReasons = "SHOW_FAILED"});
    }
    // The state is reset before the callback runs, so that the callback may itself ask for another
    // advertisement.
    shownAt.reset();
    showingAd = false;
    // The callback is moved out first, so a new one stored during the call is not overwritten. An
    // interstitial succeeds by being shown; a rewarded video must also have earned its reward.
    if (auto done = std::exchange(showDone, {})) done(shown && (!rewarded || rewardUser));
    RequestLoad(format);
}

std::optional<PelloryInitCallbackResult> LocalPublisherSdk::InitResult() const {
    if (!initialised) return std::nullopt;
    const Consent consent = GetConsent();
    return PelloryInitCallbackResult{.AdsConsentGranted = consent.ads,
                                     .AnalyticsConsentGranted = consent.analytics,
                                     .CountryCode = Device::Current().Region()};
}

Consent LocalPublisherSdk::GetConsent() const {
    // A choice that was never made reads as 1, so both consents count as granted until the player
    // decides otherwise.
    return {.ads = Save::GetInt(kAdsConsentKey, 1) == 1, .analytics = Save::GetInt(kAnalyticsConsentKey, 1) == 1};
}

void LocalPublisherSdk::SetConsent(Consent consent) {
    Save::SetFlag(kAdsConsentKey, consent.ads);
    Save::SetFlag(kAnalyticsConsentKey, consent.analytics);
    // Withdrawing consent also erases what has been recorded so far; Track then drops new events.
    if (analytics && !consent.analytics) analytics->Erase();
}

void LocalPublisherSdk::ShowPrivacySettings(Action onClosed) {
    screens->ShowPrivacy(GetConsent(), [this, onClosed](Consent consent) {
        // Stored before onClosed is called, so that a caller reading the consent there sees the
        // new choice.
        SetConsent(consent);
        if (onClosed) onClosed();
    });
}

void LocalPublisherSdk::Track(const std::string& name, const Json& fields, const Json& context) {
    if (!analytics || !GetConsent().analytics) return;
    Json event = Json::Object({{"name", name}, {"time", DateTime::UtcNow().ToIsoText()}});
    for (const auto& [key, value] : fields.Members()) event.Set(key, value);
    // Set after the fields, and always an object, even when the caller gave no context.
    event.Set("context", context.IsObject() ? context : Json::Object());
    analytics->Record(event);
}

void LocalPublisherSdk::TrackGameInteractable() {
    Track("GameInteractable", {});
}

void LocalPublisherSdk::TrackGameStarted(const GameStartedParameters& parameters) {
    Track("GameStarted", Json::Object({{"level", parameters.level}}), parameters.eventContextProperties);
    gameStartedAt = Time::RealtimeSinceLaunch();
    // Slow frames from before the game, such as those of loading, are left out of its metrics.
    frames = {};
}

void LocalPublisherSdk::TrackGameFinished(const GameFinishedParameters& reported) {
    GameFinishedParameters parameters = reported;
    // The measured time replaces the reported one, and taking it clears the start. A second finish
    // without a new start keeps the duration it was given. Started at 100 and finished at 163.5
    // gives 63500 milliseconds.
    if (gameStartedAt) {
        parameters.gameDuration =
            static_cast<std::int64_t>((Time::RealtimeSinceLaunch() - *std::exchange(gameStartedAt, {})) * 1000);
    }
    // Counted whether or not the player allows analytics, as are the metrics, the event and the
    // pacing below.
    Save::AddInt(kGameCountKey, 1);
    OnTrackPerformanceMetricsEvent(std::exchange(frames, {}));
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
    // Optional values are left out of the event when absent, rather than sent as zero or empty
    // text.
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
    // An event with no chosen providers carries no such field at all.
    if (!providers.empty()) fields.Set("providers", providerNames);
    Track(name, fields, context);
}

bool LocalPublisherSdk::IsAdLoaded(AdFormat format) const {
    return initialised && adNetwork && adNetwork->IsReady(format);
}

void LocalPublisherSdk::WatchFrame() {
    const double now = Time::RealtimeSinceLaunch();
    // The time since the previous call, which is stored in the same step. A frame of 0.05 seconds
    // counts as bad only; one of 0.12 counts as both bad and terrible.
    const double frameSeconds = now - std::exchange(lastFrameAt, now);
    if (frameSeconds > kBadFrameSeconds) ++frames.badFrames;
    if (frameSeconds > kTerribleFrameSeconds) ++frames.terribleFrames;
    for (AdFormat format : kFormats) {
        const auto retryAt = retryLoadAt.at(static_cast<int>(format));
        // RequestLoad clears the retry time, so each failure leads to one new request and not to
        // one in every frame.
        if (retryAt && now >= *retryAt) RequestLoad(format);
    }
    // Fires only on a change. The flag is flipped before the event, so handlers are told the new
    // state.
    if (rewardedAvailable == IsAdLoaded(AdFormat::RewardedVideo)) return;
    rewardedAvailable = !rewardedAvailable;
    OnRewardedAvailabilityChanged(rewardedAvailable);
}

bool LocalPublisherSdk::AreInterstitialDisplayConditionsMet() const {
    // The rules are read afresh on every call, so a change to the remote records takes effect at
    // once.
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

// A request either fails here or holds the showing slot until OnAdHidden; only one advertisement
// is shown at a time.
void LocalPublisherSdk::ShowAd(AdFormat format, bool allowed, std::function<void(bool)> done) {
    if (!allowed || showingAd || !IsAdLoaded(format)) {
        // The refusal is queued, so the caller does not get its answer while still inside its own
        // call.
        later.Add([done] { done(false); });
        return;
    }
    // Slot and callback are in place before Show, since a network that answers at once would look
    // for them in OnAdHidden.
    showingAd = true;
    showDone = std::move(done);
    adNetwork->Show(format);
}
