#pragma once

#include "progression/tutorials/tutorial.h"

class Button;
class Image;
class Text;

// After the first run: a boss cell into the skill tree's root. It hands over to the plane tutorial.
class PlaneTutorial;
class UpgradeTutorial : public Tutorial {
public:
    Ref<MenuButton> bottomUpgradeButton;
    TutorialArrow menuUpgradeButtonArrow;
    Ref<SceneObject> branchSkillTreePanel;
    TutorialArrow firstUpgradeArrow;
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
class VersionUpdateBranchSkillTreeTutorial : public Tutorial {
public:
    Ref<Text> addedBossCellCountText;  // its first child is where the cells fly from
    Ref<SceneObject> bcTransformInStaticPanel;
    Ref<SceneObject> informationPanel;
    Ref<SceneObject> informationMaskTransform;
    Ref<Image> informationMaskBG;
    Ref<Button> collectButton;
    Ref<MenuButton> bottomUpgradeButton;
    TutorialArrow menuUpgradeButtonArrow;
    Ref<SceneObject> branchSkillTreePanel;
    TutorialArrow firstUpgradeArrow;

    void Initiliaze(int newBossCellAmount);

protected:
    Routine ExecuteTutorial() override;

private:
    int newBossCellAmount = 0;
    bool collected = false;
};

// Steps 2 to 4 of the upgrade tutorial, which the notice shares: to the tree, and a level of its root.
Routine LeadToTheTreeRoot(Ref<TutorialPointer> pointer, TutorialArrow menuArrow, Ref<SceneObject> treePanel,
                          TutorialArrow upgradeArrow);
