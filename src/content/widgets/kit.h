#pragma once

// The widget kit, from which every screen is made. Sizes are canvas units: the screen is 1080 x 2340, a touch target
// is at least 110 and a text at least 30.
//
//     auto popUp = PopUp(scene.popUps, "Gift", Tr("Gift_Title"), {900, 800}, Palette::Gold);
//     gift.amountText = RewardSlot(*popUp.body, "Reward", Palette::Gold, "currency/coin").At(0, 90).label;
//     SolidButton(*popUp.body, "Claim", Tr("Generic.Claim")).At(Anchor::Bottom, 0, 90).OnClick(gift, &Gift::Claim);

#include "content/widgets/basics.h"
#include "content/widgets/buttons.h"
#include "content/widgets/containers.h"
#include "content/widgets/controls.h"
#include "content/widgets/flourishes.h"
#include "content/widgets/frames.h"
#include "content/widgets/indicators.h"
#include "engine/ui/canvas.h"
#include "engine/ui/transition.h"
