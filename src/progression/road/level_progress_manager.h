#pragma once

#include <vector>

#include "engine/scene/component.h"

class LevelProgressBlock;
class Renderer;
class SplinePath;
class Text;

// The menu's road: lays the current level and the nine after it along a path, and leaves when a run starts.
class LevelProgressManager : public Component {
public:
    static constexpr int kBlockCount = 10;
    static constexpr float kFirstBlockDistance = 3;
    static constexpr float kBlockSpacing = 2.5f;

    Ref<SplinePath> path;
    Template blockTemplate;  // carries a LevelProgressBlock and a SplinePositioner
    Ref<SceneObject> parentTransform;
    Ref<Renderer> completedStretch;
    Ref<Text> levelText;
    Ref<Renderer> playButton3DSprite;
    std::vector<Ref<Renderer>> playButtonBackgroundSprites;

    void SetPlayButton();
    void CloseLevelProgress() { Object().SetActive(false); }

private:
    void OnCreated() override;
    void OnStarted() override;
    LevelProgressBlock& AddBlock(int levelIndex);

    std::vector<Ref<LevelProgressBlock>> levelProgressBlocks;
};
