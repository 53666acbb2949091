#include "core/numbers/damage_number_manager.h"

#include "core/numbers/damage_text.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

namespace {

constexpr int kInitialTexts = 10;
constexpr int kMostTexts = 51;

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
}

Ref<DamageText> DamageNumberManager::FreeText() {
    for (const Ref<DamageText>& text : damageTextList) {
        if (!text->Object().ActiveSelf()) return text;
    }
    return Count(damageTextList) < kMostTexts ? AddText() : nullptr;
}

Ref<DamageText> DamageNumberManager::AddText() {
    return damageTextList.emplace_back(InstantiateInactive(damageText, canvas->Object()).Get<DamageText>());
}
