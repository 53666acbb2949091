/*
 * Fills one leaderboard row from a data record and animates its changes. Initiliaze stores the
 * record and gives the row the plain look, then hands the real player's row to SetPlayer, which
 * replaces the background, name and flag. GainTrophyRoutine counts up from the stored record's
 * score, so the row has to be filled before a gain is shown. Neither that count nor UpdateOrder
 * writes back to the record: the new values stand on screen until the next fill.
 */
#include "liveops/league/leaderboard_player_info.h"

#include <cmath>

#include "engine/math/random.h"
#include "engine/platform/device.h"
#include "engine/storage/save.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "liveops/league/leaderboard_helper.h"
#include "liveops/league/leaderboard_manager.h"

namespace {

constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kRed{1, 0, 0, 1};

constexpr float kPulseScale = 1.1f;
constexpr float kPulseHalf = 0.3f;
constexpr float kShineSeconds = 0.5f;
constexpr float kGainPulseHalf = 0.25f;
// Covers both halves of the pulse, 2 x 0.25 = 0.5 s, so that the label is back at its size before
// it flies off.
constexpr float kGainRest = 0.65f;
// Shorter than kCountSeconds: the routine waits for the count alone before it puts the label back,
// and a longer flight would still be moving it then.
constexpr float kGainFlight = 0.5f;
constexpr float kCountSeconds = 0.75f;

struct LanguageCountry {
    std::string_view language;
    std::string_view country;
};
constexpr LanguageCountry kCountries[] = {
    {"KO", "KR"}, {"ES", "ES"}, {"DE", "DE"}, {"PT", "PT"},    {"JA", "JP"},    {"ID", "ID"},
    {"IT", "IT"}, {"RU", "RU"}, {"FR", "FR"}, {"ZH-TW", "CN"}, {"ZH-CN", "CN"},
};

}  // namespace

void LeaderboardPlayerInfo::Initiliaze(const LeaderBoardPlayerData& row) {
    leaderboardPlayerInfo = row;
    playerFlagImage->sprite = LeaderboardHelper::Instance()->GetCountrySprite(row.countryCode);
    playerNameText->text = row.name;
    playerScoreText->text = std::to_string(row.score);
    playerOrderText->text = std::to_string(row.order + 1);
    playerScoreText->color = ScoreColorOf(row.order);
    // A row can be filled again, so the arrow and the background are reset first; otherwise the
    // look of an earlier real player would stay.
    SetShown(orderImage, false);
    Background().sprite = defaultSprite;
    if (row.IsRealPlayer()) SetPlayer();
}

void LeaderboardPlayerInfo::SetPlayer() {
    Background().sprite = playerSprite;
    playerNameText->text = DisplayedPlayerName();
    playerFlagImage->sprite = LeaderboardHelper::Instance()->GetCountrySprite(GetCountryCode());
    const LeaderBoardPlayerData& row = leaderboardPlayerInfo;
    // A smaller order is a better place: from lastOrder 8 to order 5 the difference is -3, shown
    // as an up arrow with 3.
    if (row.lastOrder != row.order && orderImage && !Save::GetFlag("LeagueDone"))
        UpdateOrderDiff(row.order - row.lastOrder);
}

std::string LeaderboardPlayerInfo::DisplayedPlayerName() {
    if (Save::Has("PlayerName")) return Save::GetString("PlayerName");
    // Drawn at each call and not stored here, so the name can change between calls until
    // PlayerName is saved.
    return "Player_" + std::to_string(Random().Int(10000, 99999));
}

std::string LeaderboardPlayerInfo::GetCountryCode() {
    const std::string language = Save::GetString("GameLanguage", "EN");
    // English stands for two flags here, so the device's region picks between them.
    if (language == "EN") return ResolveEnglishRegion();
    for (const LanguageCountry& entry : kCountries)
        if (entry.language == language) return std::string(entry.country);
    return "US";
}

std::string LeaderboardPlayerInfo::ResolveEnglishRegion() {
    return Device::Current().Region() == "GB" ? "GB" : "US";
}

Image& LeaderboardPlayerInfo::Background() {
    return *Object().Get<Image>();
}

Color LeaderboardPlayerInfo::ScoreColorOf(int order) const {
    // A negative order, or a colour list shorter than three, gives white instead of a read outside
    // the list.
    return order >= 0 && order < 3 && order < Count(colorList) ? colorList.at(order) : kWhite;
}

void LeaderboardPlayerInfo::UpdateOrder(int newOrder) {
    playerOrderText->text = std::to_string(newOrder + 1);
    playerScoreText->color = ScoreColorOf(newOrder);
}

void LeaderboardPlayerInfo::UpdateOrderDiff(int diff) {
    if (diff == 0 || !orderImage) return;
    SetShown(orderImage, true);
    orderImage->sprite = diff < 0 ? upArrow : downArrow;
    orderImage->color = diff < 0 ? kGreen : kRed;
    orderChangeText->text = std::to_string(std::abs(diff));
}

void LeaderboardPlayerInfo::ShinePlayer(Action action) {
    if (!shine) return;
    // The pulse takes 0.6 s and the sweep 0.5 s, so the action runs while the row is still
    // shrinking back.
    Tweens::Sequence(this)
        .Append(Tweens::Scale(Object(), kPulseScale, kPulseHalf).SetEase(Ease::OutSine))
        .Append(Tweens::Scale(Object(), 1, kPulseHalf).SetEase(Ease::InSine));
    SetShown(shine, true);
    shine->material.shineOn = true;
    shine->material.shineLocation = 0;
    const Ref<Image> band = shine;
    Tweens::Field(*shine, shine->material.shineLocation, 1, kShineSeconds)
        .SetEase(Ease::InOutSine)
        .OnComplete(this, [band, action = std::move(action)] {
            SetShown(band, false);
            if (action) action();
        });
}

void LeaderboardPlayerInfo::GainTrophy(int gainedTrophy, Action action) {
    Start(GainTrophyRoutine(gainedTrophy, std::move(action)));
}

// The action is taken by value, since the routine goes on after its caller has returned. It runs
// 0.65 + 0.75 = 1.4 s after the start; a score of 120 with a gain of 30 has then counted up to
// 150.
Routine LeaderboardPlayerInfo::GainTrophyRoutine(int gainedTrophy, Action action) {
    const int start = leaderboardPlayerInfo.score;
    const int end = start + gainedTrophy;
    Text& gain = *gainedTrophyText;
    SetShown(gainedTrophyText, true);
    gain.text = "+" + std::to_string(gainedTrophy);
    // The flight of an earlier gain faded the label to alpha 0, so the opaque green has to be set
    // again.
    gain.color = kGreen;
    SceneObject& gainObject = gain.Object();
    const Vec3 restingPlace = gainObject.LocalPosition();
    Tweens::Sequence(this)
        .Append(Tweens::Scale(gainObject, kPulseScale, kGainPulseHalf).SetEase(Ease::OutSine))
        .Append(Tweens::Scale(gainObject, 1, kGainPulseHalf).SetEase(Ease::InSine));
    co_await Seconds(kGainRest);

    Tweens::Move(gainObject, playerScoreText->Object().Position(), kGainFlight).SetEase(Ease::OutSine);
    Tweens::Tint(gain, Color{0, 1, 0, 0}, kGainFlight).SetEase(Ease::InSine);
    const Ref<Text> score = playerScoreText;
    Tweens::Value(this, static_cast<float>(start), static_cast<float>(end), kCountSeconds,
                  [score](float value) { score->text = std::to_string(RoundToInt(value)); });
    co_await Seconds(kCountSeconds);

    SetShown(gainedTrophyText, false);
    gainObject.SetLocalPosition(restingPlace);  // for the next gain
    if (action) action();
}

// Hides the contents and the background without touching the row's object itself. Initiliaze does
// not undo this.
void LeaderboardPlayerInfo::SetClose() {
    SetShown(holder, false);
    Background().SetEnabled(false);
}

void LeaderboardPlayerInfo::SetWidth(float width, float height) {
    Object().Get<UiRect>()->SetSize({width, height});
}
