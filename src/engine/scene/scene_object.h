#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vectors.h"
#include "engine/scene/component_type.h"
#include "engine/scene/layer.h"
#include "engine/scene/ref.h"

class Component;

// Whether a search also looks at objects that are switched off.
enum class Include { ActiveOnly, Inactive };

// A named place in the scene's tree, with a pose and a list of components. The scene owns it; hold it by Ref.
class SceneObject final : public Tracked {
public:
    // A new, empty, active object.
    static SceneObject& Create(std::string name, Ref<SceneObject> parent = {});
    SceneObject& AddChild(std::string childName);

    // The object's `name` and `tag` are fields at the end of the class, behind those that a frame reads.
    std::string Path() const;  // the names from the root, joined by '/'
    Layer GetLayer() const { return layer; }
    void SetLayer(Layer newLayer);

    // Takes effect at the end of the frame, for the children too.
    void Destroy();
    bool IsBeingDestroyed() const { return doomed; }
    void KeepAcrossScenes();  // for a root object

    // A pool calls BeginLife at each hand-out, so that a timer can tell its own ball from the same ball reused.
    int Life() const { return life; }
    void BeginLife() { ++life; }

    void SetActive(bool active);
    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }

    // The tree.
    Ref<SceneObject> Parent() const { return parent; }
    void SetParent(Ref<SceneObject> newParent, bool keepWorldPose = true);
    const std::vector<SceneObject*>& Children() const { return children; }  // copy it before changing the tree
    int ChildCount() const { return static_cast<int>(children.size()); }
    SceneObject& Child(int index) const { return *children.at(index); }
    Ref<SceneObject> FindChild(std::string_view path) const;  // "Body/Eye"
    bool IsBelow(const SceneObject& ancestor) const;          // also true for the object itself
    int SiblingIndex() const;
    void SetSiblingIndex(int index);  // clamped
    void DestroyChildren();

    // The pose, relative to the parent.
    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3::All(scale)); }

    // The pose in the world.
    Vec3 Position() const {
        if (poseStale) RefreshPose();
        return worldPosition;
    }
    Quat Rotation() const {
        if (poseStale) RefreshPose();
        return worldRotation;
    }
    Vec3 WorldScale() const {
        if (poseStale) RefreshPose();
        return worldScale;
    }
    float Angle() const;  // degrees about z, in (-180, 180]
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Forward() const { return Rotation() * kForward; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetAngle(float degrees) { SetRotation(RotationZ(degrees)); }
    void Move(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    void Turn(float degrees);  // about the local z axis
    void LookAt(Vec3 point);   // points local +z at it
    Vec3 ToWorld(Vec3 localPoint) const;
    Vec3 ToLocal(Vec3 worldPoint) const;
    // Changes whenever the world pose does, so that physics and drawing can skip what stands still.
    std::uint32_t PoseVersion() const {
        if (poseStale) RefreshPose();
        return poseVersion;
    }

    // Adds a component. On a live, active object its OnCreated and OnEnabled run before the call returns; `fill` runs
    // before them. While a scene or a template is being built they wait until it is whole.
    template <class T>
    T& Add() {
        return Add<T>([](T&) {});
    }
    template <class T, class Fill>
    T& Add(Fill fill) {
        T* component = new T();
        Attach(component);
        fill(*component);
        Wake(*component);
        return *component;
    }
    Component& Add(const ComponentType& type);

    // Searches by class, base class or interface, in the order added; children are searched depth first, after the
    // object itself.
    template <class T>
    Ref<T> Get() const {
        return static_cast<T*>(Find(ComponentQuery::For<T>()));
    }
    template <class T>
    bool Has() const {
        return Find(ComponentQuery::For<T>()) != nullptr;
    }
    template <class T>
    T& GetOrAdd() {
        Ref<T> found = Get<T>();
        return found ? *found : Add<T>();
    }
    template <class T>
    Ref<T> GetInChildren(Include include = Include::ActiveOnly) const {
        return static_cast<T*>(FindBelow(ComponentQuery::For<T>(), include));
    }
    template <class T>
    Ref<T> GetInParents() const {
        return static_cast<T*>(FindAbove(ComponentQuery::For<T>()));
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        return AsRefs<T>(Collect(ComponentQuery::For<T>(), false, Include::Inactive));
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Include include = Include::ActiveOnly) const {
        return AsRefs<T>(Collect(ComponentQuery::For<T>(), true, include));
    }
    const std::vector<Component*>& Components() const { return components; }
    // Puts one of its components after the others, where a new one would go: searches and callbacks meet it last.
    void MoveToEnd(Component& component);

    template <class T>
    static std::vector<Ref<T>> AsRefs(const std::vector<void*>& found) {
        std::vector<Ref<T>> refs(found.size());
        for (std::size_t i = 0; i < found.size(); ++i) refs[i] = static_cast<T*>(found[i]);
        return refs;
    }

private:
    friend class World;
    SceneObject() = default;
    ~SceneObject() override;

    void Attach(Component* component);
    void Wake(Component& component);
    void* Find(ComponentQuery& query) const;
    void* FindBelow(ComponentQuery& query, Include include) const;
    void* FindAbove(ComponentQuery& query) const;
    std::vector<void*> Collect(ComponentQuery& query, bool withChildren, Include include) const;
    void CollectInto(std::vector<void*>& found, ComponentQuery& query, bool withChildren, Include include) const;
    std::vector<SceneObject*>& Siblings() const;
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& affected);
    void NotifyPlacement(bool withChildren);
    void MarkMoved();
    void RefreshPose() const;
    const glm::mat3& Basis() const;
    void NoteLocalPose();
    void NoteComponentsChanged();

    // A frame moves a thousand bullets and reads each one's pose, often right after a drawing has pushed them all out
    // of the cache. So the world pose and what says whether it is up to date come first, which is all that physics
    // reads of an object that has not moved since; then the local pose and the other flags, then the tree and the
    // components, and what is seldom read comes last.
    mutable std::uint32_t poseVersion = 0;
    mutable bool poseStale = true;
    mutable bool basisStale = true;
    // Most objects hang below holders that never move; their poses pass through unchanged.
    bool localIdentity = true;
    mutable bool worldIdentity = true;
    mutable Vec3 worldPosition;
    mutable Quat worldRotation;
    mutable Vec3 worldScale = Vec3::All(1);
    Layer layer{};
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool doomed = false;

    SceneObject* parent = nullptr;
    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale = Vec3::All(1);
    int life = 0;

    std::vector<SceneObject*> children;
    std::vector<Component*> components;
    // Names this object's list of components as it stands: a number that no list has had before, given anew whenever
    // the list changes, so that a search may remember its answer.
    std::uint64_t componentList = 0;
    bool persistent = false;

    mutable glm::mat3 worldBasis{1.0f};  // rotation and scale, exact also under a mirrored or squashed parent

public:
    std::string name;
    std::string tag;
};

// One life of a pooled object. It tests true while the object is active and has not been handed out again.
class Lifetime {
public:
    Lifetime() = default;
    explicit Lifetime(SceneObject& target) : object(target), life(target.Life()) {}

    explicit operator bool() const { return object && object->Life() == life && object->ActiveSelf(); }
    SceneObject* operator->() const { return &*object; }
    SceneObject& operator*() const { return *object; }

private:
    Ref<SceneObject> object;
    int life = 0;
};
