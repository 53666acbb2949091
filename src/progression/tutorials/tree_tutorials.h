#pragma once

#include "progression/tutorials/tutorial.h"

class Button;
class Image;
class Text;

// A tutorial that leads to the skill tree and a level of its root.
class TreeTutorial : public Tutorial {
public:
    Ref<MenuButton> bottomUpgradeButton;
    TutorialArrow menuUpgradeButtonArrow;
    Ref<SceneObject> branchSkillTreePanel;
    TutorialArrow firstUpgradeArrow;

protected:
    // With only the tree's button usable: to the tree, and a level of its root. The bar is free again at the end.
    Routine LeadToTheTreeRoot();
};

// After the first run: a boss cell into the skill tree's root. It hands over to the plane tutorial.
class PlaneTutorial;
class UpgradeTutorial : public TreeTutorial {
public:
    Ref<PlaneTutorial> planeTutorial;

protected:
    Routine ExecuteTutorial() override;
};

// Then a first upgrade of the plane, paid with coins that it hands out if they are lacking.
class PlaneTutorial : public Tutorial {
public:
    Ref<MenuButton> bottomPlaneButton;
    TutorialArrow menuPlaneButtonArrow;
    Ref<SceneObject> planeMenu;
    TutorialArrow planeBuyArrow;

protected:
    Routine ExecuteTutorial() override;
};

// A notice of boss cells granted by an update, which then leads into the skill tree as the upgrade tutorial does.
class VersionUpdateBranchSkillTreeTutorial : public TreeTutorial {
public:
    Ref<Text> addedBossCellCountText;  // its first child is where the cells fly from
    Ref<SceneObject> bcTransformInStaticPanel;
    Ref<SceneObject> informationPanel;
    Ref<SceneObject> informationMaskTransform;
    Ref<Image> informationMaskBG;
    Ref<Button> collectButton;

    void Initiliaze(int newBossCellAmount);

protected:
    Routine ExecuteTutorial() override;

private:
    int newBossCellAmount = 0;
    bool collected = false;
};
