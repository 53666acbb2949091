/*
 * Plays one damage number from a single clock, age. Initiliaze sets the text, colour and resting
 * scale and puts the clock back to zero; Update then moves it on, and ShowAge derives scale and
 * opacity from it. After 0.4 seconds Update switches the object off, which runs hidden through
 * OnDisabled.
 */
#include "core/numbers/damage_text.h"

#include "core/localization/localization.h"
#include "core/numbers/format_number.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace {

constexpr float kShowTime = 0.25f;
constexpr float kFadeTime = 0.15f;
constexpr float kPopTime = 0.1f;
constexpr float kPopScale = 1.4f;
constexpr float kSpecialHitScale = 1.35f;
constexpr Color kInstaKillColor{1, 0, 0};
constexpr Color kCriticalColor = Color::Hex(0xFFEB04);

}  // namespace

void DamageText::OnCreated() {
    text = Get<Text>();
    rect = Get<UiRect>();
}

void DamageText::OnDisabled() {
    if (hidden) hidden();
}

void DamageText::Initiliaze(Vec2 position, float value, bool isCritic, bool instaKill) {
    rect->SetAnchoredPosition(position);
    text->text =
        instaKill ? Localization::GetTranslation("DamageText_InstaKill") : FormatNumber::FormatDamageNumber(value);
    text->color = instaKill ? kInstaKillColor : isCritic ? kCriticalColor : kWhite;
    restingScale = instaKill || isCritic ? kSpecialHitScale : 1;
    age = 0;
    // Applied at once, so that a reused number does not keep its last faded look until the next
    // Update.
    ShowAge();
}

Vec2 DamageText::Place() const {
    return rect->AnchoredPosition();
}

void DamageText::SetPlace(Vec2 position) {
    rect->SetAnchoredPosition(position);
}

// Measured from the current text at its resting scale, not the larger pop, so call it after
// Initiliaze. A critical text 100 wide at font size 40 gives 67.5 by 27.
Vec2 DamageText::HalfSize() const {
    return Vec2(text->UnwrappedWidth(), text->fontSize) * (restingScale / 2);
}

bool DamageText::Covers(Vec2 position, Vec2 halfSize) const {
    const Vec2 apart = glm::abs(Place() - position);
    const Vec2 reach = HalfSize() + halfSize;
    return apart.x < reach.x && apart.y < reach.y;
}

// Driven by its age rather than by tweens, since hundreds of these appear every second.
void DamageText::Update() {
    age += Time::Delta();
    ShowAge();
    if (age >= kShowTime + kFadeTime) Object().SetActive(false);
}

void DamageText::ShowAge() {
    Object().SetLocalScale(restingScale * Lerp(kPopScale, 1, age / kPopTime));
    // The clamp holds the opacity at 1 for the first 0.25 seconds.
    text->color.a = 1 - Eased(Ease::OutQuad, Clamp01((age - kShowTime) / kFadeTime));
}
