/*
 * Maps a tween's linear progress to its eased progress, with glm supplying the curves. The ends
 * are settled before a curve is chosen, so an ease begins at exactly 0 and finishes at exactly 1;
 * in between OutQuad, for one, turns 0.5 into 0.75.
 */
#include <glm/glm.hpp>
#include <glm/gtx/easing.hpp>

#include "engine/tween/tween.h"

float Eased(Ease ease, float t, float overshoot) {
    // Written as a negation so that a NaN also gives 0.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return glm::sineEaseIn(t);
        case Ease::OutSine: return glm::sineEaseOut(t);
        case Ease::InOutSine: return glm::sineEaseInOut(t);
        case Ease::InQuad: return glm::quadraticEaseIn(t);
        case Ease::OutQuad: return glm::quadraticEaseOut(t);
        case Ease::InOutQuad: return glm::quadraticEaseInOut(t);
        case Ease::InCubic: return glm::cubicEaseIn(t);
        case Ease::OutCubic: return glm::cubicEaseOut(t);
        case Ease::InOutCubic: return glm::cubicEaseInOut(t);
        case Ease::InQuart: return glm::quarticEaseIn(t);
        case Ease::OutQuart: return glm::quarticEaseOut(t);
        case Ease::InQuint: return glm::quinticEaseIn(t);
        case Ease::OutQuint: return glm::quinticEaseOut(t);
        case Ease::InExpo: return glm::exponentialEaseIn(t);
        case Ease::OutExpo: return glm::exponentialEaseOut(t);
        case Ease::InCirc: return glm::circularEaseIn(t);
        case Ease::OutCirc: return glm::circularEaseOut(t);
        // Only the back eases read overshoot. They may leave the range from 0 to 1: with 1.70158,
        // InBack at 0.2 gives about -0.046.
        case Ease::InBack: return glm::backEaseIn(t, overshoot);
        case Ease::OutBack: return glm::backEaseOut(t, overshoot);
        case Ease::InOutBack: return glm::backEaseInOut(t, overshoot);
        case Ease::OutElastic: return glm::elasticEaseOut(t);
        case Ease::OutBounce: return glm::bounceEaseOut(t);
    }
    return t;
}
