#include "breakables/balls/brekable_deactivator.h"
#include "content/core/core_content.h"
#include "content/scenes/main_scene.h"
#include "core/field/set_screen_border_width.h"
#include "core/layers.h"
#include "core/run/game_manager.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"

namespace {

// The middles of the bullet destroyers. A bullet is out of sight before it is taken, the one behind a plane leaves
// room for the meteors that rain from there, and those beside it for the satellite's rockets, which start up to 2.5
// beyond the side edges.
constexpr float kBesideField = Camera::kHalfWidth + 3.25f;
constexpr float kAheadOfPlane = Camera::kHalfHeight + 1;
constexpr float kBehindPlane = 11;

EdgeCollider& AddEdge(SceneObject& edges, std::string name, Layer layer) {
    SceneObject& object = edges.AddChild(std::move(name));
    object.SetLayer(layer);
    auto& edge = object.Add<EdgeCollider>();
    edge.bounciness = 1;
    return edge;
}

SceneObject& AddBulletDestroyer(SceneObject& edges, Vec2 center, Vec2 size) {
    SceneObject& object = edges.AddChild("BulletDestroyer");
    object.SetLayer(Layers::BulletDestroyer);
    object.SetLocalPosition(center);
    auto& box = object.Add<BoxCollider>();
    box.isTrigger = true;
    box.SetSize(size);
    return object;
}

void AddBulletDestroyers(SceneObject& edges, GameManager& game) {
    for (float x : {-kBesideField, kBesideField}) AddBulletDestroyer(edges, {x, 0}, {1, 2 * kBehindPlane});
    AddBulletDestroyer(edges, {0, -kBehindPlane}, {2 * kBesideField, 1});
    SceneObject& top = AddBulletDestroyer(edges, {0, kAheadOfPlane}, {2 * kBesideField, 1});

    // In a duel there is a plane at the top too.
    game.OnGameStart.Add(&top, [top = Ref(top)] {
        if (GameManager::Instance()->gameType == GameType::PVP) top->SetPosition({0, kBehindPlane});
    });
}

}  // namespace

void BuildFieldEdges(MainScene& scene) {
    SceneObject& edges = scene.world.AddChild("Edges");
    auto& fit = edges.Add<SetScreenBorderWidth>();
    fit.leftCollider = AddEdge(edges, "Left", Layers::Border);
    fit.rightCollider = AddEdge(edges, "Right", Layers::Border);

    // Balls pass the top; only casts find it.
    fit.topBorder = AddEdge(edges, "Top", Layers::Border);
    fit.topBorder->touches = {};

    fit.deactivateCollider = AddEdge(edges, "Bottom", Layers::Deactivator);
    fit.deactivateCollider->isTrigger = true;
    fit.deactivateCollider->Object().Add<BrekableDeactivator>();

    AddBulletDestroyers(edges, scene.The<GameManager>());
}
