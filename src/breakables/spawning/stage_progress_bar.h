#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"

class Image;
class Slider;
class UiRect;

// How far a campaign level has come, with a mark for the boss that ends each stage.
class StageProgressBar : public Component {
public:
    Ref<Slider> progressFill;
    Ref<UiRect> bossIconParent;  // as wide as the fill can get
    Template bossIconPrefab;     // carries an Image
    Color calledColor;

    void PlaceMarks(const std::vector<float>& stageTimers);  // the bar is hidden until then
    void SetProgress(float fraction);
    void LightMark(int stage);
    void HideMark(int stage);

private:
    std::vector<Ref<Image>> bossSliderFrames;
};
