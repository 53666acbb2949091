#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/faults.h"
#include "engine/scene/scenes.h"

// The main scene while it is being built: the places where each area of the game puts its objects. Nothing is created
// or started until all areas are in, so a builder must not call `Instance()`; it finds others with `The`.
struct MainScene {
    // The menu's pages and the lists of a run keep clear of these, in canvas units.
    static constexpr float kTopBarHeight = 170;
    static constexpr float kBottomBarHeight = 210;

    MainScene();

    SceneObject& camera;  // with the game's BloomVolume
    SceneObject& managers;
    SceneObject& world;
    SceneObject& canvas;  // carries the UIManager

    // The layers of the canvas, back to front. Each covers the screen.
    SceneObject& menuPanel;     // hidden from the start of a run
    SceneObject& gamePanel;     // shown during a run
    SceneObject& modeDisplays;  // what a mode shows during its run, in place of or beside the game panel
    SceneObject& screens;       // the full screens of features and modes
    SceneObject& dimming;       // BackgroundController's veil
    SceneObject& runPanels;     // what stops or ends a run: skill offer, revive, results
    SceneObject& topBar;        // the currency counters
    SceneObject& popUps;
    SceneObject& rewardPopUps;  // what may open over any pop-up: granted cards, chests, offers
    SceneObject& tutorials;
    SceneObject& overlays;  // blocking messages and developer tools

    // In the menu panel. The pages lie between the two bars; the bottom bar shows one at a time.
    SceneObject& shopPage;
    SceneObject& planePage;
    SceneObject& fightPage;
    SceneObject& treePage;
    SceneObject& inventoryPage;
    SceneObject& bottomBar;

    // Columns for FeatureButtons, down the sides of the fight page.
    SceneObject& leftFeatures;
    SceneObject& rightFeatures;

    // A manager on an always-active object of its own, named after its class.
    template <class T>
    T& AddManager() {
        return managers.AddChild(ClassName(typeid(T))).template Add<T>();
    }

    // The one T that an earlier area has built, active or not.
    template <class T>
    T& The() const {
        return *Scenes::Find<T>(Include::Inactive);
    }

    // For wiring that needs an area built later: it runs when all are in, still before anything is created.
    void WhenBuilt(Action wiring) { laterWiring.push_back(std::move(wiring)); }

    std::vector<Action> laterWiring;
};

void BuildMainScene();
