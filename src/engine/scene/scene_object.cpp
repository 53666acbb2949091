/*
 * Keeps the tree of scene objects and each object's list of components: creation, reparenting,
 * activity, placement notices and the searches by type. An object's parent pointer decides which
 * list it stands in, that parent's children or the world's roots, so pointer and list have to
 * change in step. Adding or reordering components renews the list's number, which is what lets
 * Find reuse an earlier answer. Changes of activity are passed to the World, while SpreadActive
 * works out the new flags from the top down.
 */
#include "engine/scene/scene_object.h"

#include "engine/scene/faults.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_rect.h"

namespace {

// A zero divisor means that no local scale could restore the wanted world scale, so the caller's
// fallback stands.
float Ratio(float value, float divisor, float fallback) {
    return divisor == 0 ? fallback : value / divisor;
}

}  // namespace

SceneObject& SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    auto* object = new SceneObject();
    object->name = std::move(name);
    object->parent = parent.Get();
    object->activeInHierarchy = !parent || parent->activeInHierarchy;
    // Even an empty list needs a number of its own, or a search could take another list's
    // remembered answer for this one's.
    object->NoteComponentsChanged();
    object->Siblings().push_back(object);
    ++World::Current().objectCount;
    return *object;
}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::AddChild(std::string childName) {
    return Create(std::move(childName), this);
}

std::string SceneObject::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

void SceneObject::SetLayer(Layer newLayer) {
    // The children have layers of their own, so only this object's components are told.
    if (std::exchange(layer, newLayer) != newLayer) NotifyPlacement(false);
}

void SceneObject::Destroy() {
    // Repeated calls find the flag already set and do not reach Doom again.
    if (!std::exchange(doomed, true)) World::Current().Doom(*this);
}

void SceneObject::DestroyChildren() {
    for (SceneObject* child : children) child->Destroy();
}

void SceneObject::KeepAcrossScenes() {
    SetParent({});
    persistent = true;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(activeSelf, active) != active) RefreshActive();
}

void SceneObject::RefreshActive() {
    World::Current().RefreshSubtree(*this);
}

void SceneObject::SpreadActive(std::vector<Component*>& affected) {
    // Reads the parent's flag, so the parent must have been brought up to date first.
    const bool active = activeSelf && (!parent || parent->activeInHierarchy);
    // If the effective state stays the same, nothing below can change either. Switching on a child
    // of an inactive parent gives true && false, still false, and collects nothing.
    if (std::exchange(activeInHierarchy, active) == active) return;
    affected.insert(affected.end(), components.begin(), components.end());
    for (SceneObject* child : children) child->SpreadActive(affected);
}

void SceneObject::NotifyPlacement(bool withChildren) {
    // Counts by index because a callback may add a component, and growing the vector would
    // invalidate iterators.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        if (component.live) Faults::Guard(typeid(component), [&] { component.OnPlacementChanged(); });
    }
    for (std::size_t i = 0; withChildren && i < children.size(); ++i) children[i]->NotifyPlacement(true);
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
    return parent ? parent->children : World::Current().roots;
}

void SceneObject::SetParent(Ref<SceneObject> newParent, bool keepWorldPose) {
    if (newParent.Get() == parent) return;
    // IsBelow is also true for the object itself. A cycle would make the walks up and down the
    // tree, such as Path, recurse without end.
    if (newParent && newParent->IsBelow(*this)) throw std::logic_error(name + " cannot be placed below itself");
    // The world pose is derived through the parent, so it has to be read before the link changes.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();

    // Siblings() follows the parent pointer: erase while it still names the old parent, and append
    // only once it names the new one.
    std::erase(Siblings(), this);
    parent = newParent.Get();
    Siblings().push_back(this);
    // The local pose is untouched so far, yet the world pose now derives from another parent, for
    // the descendants too.
    MarkMoved();

    if (keepWorldPose) {
        const Vec3 parentScale = parent ? parent->WorldScale() : Vec3::All(1);
        // World scale 2 under a parent of scale 4 becomes local scale 0.5. On an axis where the
        // parent's scale is 0, the local scale is left as it was.
        SetLocalScale({Ratio(scale.x, parentScale.x, localScale.x), Ratio(scale.y, parentScale.y, localScale.y),
                       Ratio(scale.z, parentScale.z, localScale.z)});
        SetRotation(rotation);
        SetPosition(position);
    }
    if (Ref<UiRect> rect = Get<UiRect>()) rect->Reanchor(keepWorldPose);
    // The new parent may differ in activity from the old one.
    RefreshActive();
    NotifyPlacement(true);
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (SceneObject* child : children) {
        if (child->name != path.substr(0, slash)) continue;
        // The first child whose name matches decides; a later sibling of the same name is not
        // tried. For "Body/Eye" the slash is at 4, so "Body" is matched here and "Eye" is looked
        // up below it.
        return slash == path.npos ? Ref<SceneObject>(child) : child->FindChild(path.substr(slash + 1));
    }
    return {};
}

bool SceneObject::IsBelow(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsBelow(ancestor));
}

int SceneObject::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
    std::vector<SceneObject*>& siblings = Siblings();
    std::erase(siblings, this);
    // The index counts the list without this object. Moving A to 2 in [A, B, C] leaves [B, C] and
    // then gives [B, C, A].
    siblings.insert(siblings.begin() + ClampInt(index, 0, Count(siblings)), this);
}

Component& SceneObject::Add(const ComponentType& type) {
    Component* component = type.create();
    Attach(component);
    Wake(*component);
    return *component;
}

void SceneObject::Attach(Component* component) {
    component->attachedTo = this;
    // Dereferencing yields the dynamic type, so the index belongs to the actual class rather than
    // to Component.
    component->classIndex = ComponentType::ClassIndex(typeid(*component));
    components.push_back(component);
    NoteComponentsChanged();
}

void SceneObject::MoveToEnd(Component& component) {
    const auto found = std::ranges::find(components, &component);
    if (found == components.end()) throw std::logic_error(name + " has no such component to move");
    // Shifts the later components one place forward and keeps their order: moving A in [A, B, C]
    // gives [B, C, A]. Find returns the first match, so its remembered answers must lapse here as
    // well.
    std::rotate(found, found + 1, components.end());
    NoteComponentsChanged();
}

void SceneObject::NoteComponentsChanged() {
    // One counter serves all objects, so a number identifies both the object and the state of its
    // list. The first one given is 1.
    static std::uint64_t lastList = 0;
    componentList = ++lastList;
}

void SceneObject::Wake(Component& component) {
    World::Current().Admit(component);
}

void* SceneObject::Find(ComponentQuery& query) const {
    // The query remembers one list at a time, and a failed search is remembered as null just like
    // a match. Searching a different object replaces the memory.
    if (query.lastList == componentList) return query.lastMatch;
    void* found = nullptr;
    for (auto component = components.begin(); !found && component != components.end(); ++component) {
        found = query.Match(**component);
    }
    query.lastList = componentList;
    query.lastMatch = found;
    return found;
}

void* SceneObject::FindBelow(ComponentQuery& query, Include include) const {
    if (void* match = Find(query)) return match;
    for (const SceneObject* child : children) {
        // The test applies to children only; the object on which the search starts is examined
        // even if it is switched off.
        if (include == Include::ActiveOnly && !child->activeSelf) continue;
        if (void* match = child->FindBelow(query, include)) return match;
    }
    return nullptr;
}

void* SceneObject::FindAbove(ComponentQuery& query) const {
    void* match = Find(query);
    return match || !parent ? match : parent->FindAbove(query);
}

std::vector<void*> SceneObject::Collect(ComponentQuery& query, bool withChildren, Include include) const {
    std::vector<void*> found;
    CollectInto(found, query, withChildren, include);
    return found;
}

void SceneObject::CollectInto(std::vector<void*>& found, ComponentQuery& query, bool withChildren,
                              Include include) const {
    for (Component* component : components) {
        if (void* match = query.Match(*component)) found.push_back(match);
    }
    if (!withChildren) return;
    for (const SceneObject* child : children) {
        if (include == Include::Inactive || child->activeSelf) child->CollectInto(found, query, true, include);
    }
}
