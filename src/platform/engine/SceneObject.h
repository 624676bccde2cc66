#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace engine {

class Engine;

// A named node of a scene: tag, active flag, ordered children (the sibling index matters:
// grids lay out by it), a Transform and the components it owns.
class SceneObject : public Trackable {
public:
    SceneObject(Engine& engine, std::string name);
    ~SceneObject() override;

    Engine& engine() const { return *engine_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    // Showing an object creates and enables what it holds; hiding it disables them and
    // stops their sequences.
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    SceneObject* parent() const { return parent_; }
    // This object or one below `ancestor`.
    bool isUnder(const SceneObject& ancestor) const;
    const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    SceneObject& childAt(std::size_t index) const { return *children_[index]; }
    int siblingIndex() const;
    void setSiblingIndex(int index);
    // Moves this object under `newParent` (nullptr: a root of the scene). keepWorldPosition as
    // a transform parent change keeps it on screen where it was.
    void setParent(SceneObject* newParent, bool keepWorldPosition = true);

    // A new child, active, at the end of the children. Under an active parent it is created at once.
    SceneObject& addChild(std::string name);

    // "bg/Label": a path of child names below this object, inactive objects included.
    SceneObject* child(std::string_view path) const;
    // The full path from the root ("GameCtrl/StoreWindow").
    std::string path() const;

    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& component = *owned;
        component.framesIdle_ = keepsEmptyOnFrame<T>();
        attach(std::move(owned));
        return component;
    }

    template <class T>
    T* getComponent() const {
        for (const auto& c : components_)
            if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->destroyed_) return typed;
        return nullptr;
    }

    // getComponent for a class whose toolkit marks it (T::kToolkitMark): found by the mark
    // instead of a cast, for the look-ups made every frame.
    template <class T>
    T* getMarkedComponent() const {
        for (const auto& c : components_)
            if (c->toolkitMark() == T::kToolkitMark && !c->destroyed_) return static_cast<T*>(c.get());
        return nullptr;
    }

    // The first T on this object or below it, depth-first; inactive objects only when asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* here = getComponent<T>()) return here;
        for (const auto& child : children_)
            if (T* found = child->getComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }

    template <class T>
    void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (const auto& c : components_)
            if (auto* typed = dynamic_cast<T*>(c.get()); typed && !c->destroyed_) out.push_back(typed);
        for (const auto& child : children_) child->getComponentsInChildren(out, includeInactive);
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    bool isDestroyPending() const { return destroyPending_; }
    bool survivesSceneChange() const { return survivesSceneChange_; }

private:
    friend class Engine;
    friend class Component;

    void attach(std::unique_ptr<Component> component);
    // Most objects hold a few components and children: room for them at the first saves the
    // vector's regrowth (1, 2, 4) on every object a scene or template builds.
    static constexpr std::size_t kFirstCapacity = 4;
    // Whether T leaves onFrame as Component's empty one. An override that is out of reach
    // from here (protected or private in T) makes the requirement fail: it is T's own.
    template <class T>
    static constexpr bool keepsEmptyOnFrame() {
        if constexpr (requires { &T::onFrame; })
            return std::is_same_v<decltype(&T::onFrame), void (Component::*)()>;
        else
            return false;
    }
    Engine* engine_;
    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool destroyPending_ = false;
    bool beingDestroyed_ = false;
    bool survivesSceneChange_ = false;
    bool syncWaiting_ = false;   // queued for the sync at the end of a construction
    SceneObject* parent_ = nullptr;
    Transform transform_;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

} // namespace engine
