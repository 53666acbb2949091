#include "core/numbers/damage_number_manager.h"

#include <array>
#include <span>

#include "core/numbers/damage_text.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

namespace {

constexpr int kInitialTexts = 10;
constexpr int kMostTexts = 51;
static_assert(kInitialTexts <= kMostTexts);
// Bullets of one volley strike a boss a hand's breadth apart: their numbers stack upwards rather than overprint.
constexpr int kMostSteps = 4;
constexpr float kStepGap = 4;  // canvas units between two stacked numbers

}  // namespace

void DamageNumberManager::OnCreated() {
    canvas = Object().GetInChildren<Canvas>()->Get<UiRect>();
    for (int count = 0; count < kInitialTexts; ++count) AddText();
}

void DamageNumberManager::SpawnText(Vec3 position, float value, bool critical, bool instaKill) {
    Ref<DamageText> text = FreeText();
    if (!text) return;
    text->Object().SetActive(true);
    text->Initiliaze(Camera::Main()->WorldToViewport(position) * canvas->Size(), value, critical, instaKill);
    text->SetPlace(ClearPlace(*text));
}

// The first place above the hit, a line at a time, that no other number covers; if none is, one line higher still.
Vec2 DamageNumberManager::ClearPlace(const DamageText& text) const {
    const Vec2 halfSize = text.HalfSize();
    Vec2 place = text.Place();
    // The lines differ only in height, so only the numbers that reach across this one's column can cover any of
    // them. They are found, and their sizes measured, once for all the lines.
    struct Band {
        float height;  // of the other number's middle
        float reach;   // how near in height it covers
    };
    std::array<Band, kMostTexts> bands;
    int bandCount = 0;
    for (const Ref<DamageText>& other : damageTextList) {
        if (other.Get() == &text || !other->Object().ActiveSelf()) continue;
        const Vec2 otherPlace = other->Place();
        const Vec2 reach = other->HalfSize() + halfSize;
        if (std::abs(otherPlace.x - place.x) < reach.x) bands[bandCount++] = {otherPlace.y, reach.y};
    }
    const std::span column = std::span(bands).first(bandCount);
    for (int step = 0; step < kMostSteps; ++step) {
        const bool covered =
            std::ranges::any_of(column, [&](Band band) { return std::abs(band.height - place.y) < band.reach; });
        if (!covered) break;
        place.y += 2 * halfSize.y + kStepGap;
    }
    return place;
}

Ref<DamageText> DamageNumberManager::FreeText() {
    // In a heavy fight every number is up and hits come by the thousand; only a number going off frees a place.
    if (!allShown) {
        for (const Ref<DamageText>& text : damageTextList) {
            if (!text->Object().ActiveSelf()) return text;
        }
    }
    allShown = true;  // the one added now is shown at once
    return Count(damageTextList) < kMostTexts ? AddText() : nullptr;
}

Ref<DamageText> DamageNumberManager::AddText() {
    Ref<DamageText> text = InstantiateInactive(damageText, canvas->Object()).Get<DamageText>();
    text->hidden = [manager = Ref<DamageNumberManager>(this)] {
        if (manager) manager->allShown = false;
    };
    return damageTextList.emplace_back(text);
}
