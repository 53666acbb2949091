#pragma once

#include <vector>

#include "engine/math/curve.h"
#include "engine/scene/component.h"

class Image;

// The banner that announces a boss: it fades in, and glowing slides stream across it until the spawner ends it.
// Its object carries a CanvasGroup.
class BossWarningUI : public Component {
public:
    Template slidePrefab;  // carries an Image
    Ref<SceneObject> slideParent;
    Ref<SceneObject> startPos;
    Ref<SceneObject> endPos;
    float moveTime = 1;
    float timeInterval = 0.2f;
    Curve glowCurve;   // over the share of the way that a slide has come
    int poolSize = 0;  // above moveTime / timeInterval

    void StartAnimation();
    void EndAnimation();

private:
    void FadeTo(float alpha);
    Routine StreamSlides();
    void Launch(Ref<Image> slide);

    std::vector<Ref<Image>> sliderObjectPool;
    std::vector<Tween> tweens;
};
