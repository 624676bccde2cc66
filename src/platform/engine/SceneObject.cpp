#include "platform/engine/SceneObject.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace engine {

SceneObject::SceneObject(Engine& engine, std::string name)
    : engine_(&engine), name_(std::move(name)), transform_(*this) {
    keepLifeIn(engine.lives_);
}

SceneObject::~SceneObject() = default;

bool SceneObject::isUnder(const SceneObject& ancestor) const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

bool SceneObject::activeInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void SceneObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    engine_->syncActivation(*this);
}

int SceneObject::siblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : engine_->roots();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void SceneObject::setSiblingIndex(int index) {
    if (!parent_) return;  // roots keep their creation order
    auto& list = parent_->children_;
    const int from = siblingIndex();
    const int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from < 0 || from == to) return;
    engine_->treeChanges_.note(TreeChanges::Kind::Order);
    auto moving = std::move(list[static_cast<std::size_t>(from)]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(moving));
}

SceneObject& SceneObject::addChild(std::string name) {
    auto owned = std::make_unique<SceneObject>(*engine_, std::move(name));
    SceneObject& child = *owned;
    child.parent_ = this;
    if (children_.empty()) children_.reserve(kFirstCapacity);
    children_.push_back(std::move(owned));
    engine_->syncActivation(child);
    return child;
}

SceneObject* SceneObject::child(std::string_view path) const {
    const SceneObject* at = this;
    while (!path.empty() && at) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (const auto& c : at->children_)
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<SceneObject*>(at);
}

std::string SceneObject::path() const {
    std::string result = name_;
    for (const SceneObject* p = parent_; p; p = p->parent_) result = p->name_ + "/" + result;
    return result;
}

void SceneObject::attach(std::unique_ptr<Component> component) {
    component->object_ = this;
    component->keepLifeIn(engine_->lives_);
    Component& added = *component;
    if (components_.empty()) components_.reserve(kFirstCapacity);
    components_.push_back(std::move(component));
    engine_->syncComponent(added);
}

void SceneObject::setParent(SceneObject* newParent, bool keepWorldPosition) {
    if (newParent == parent_) return;
    for (const SceneObject* p = newParent; p; p = p->parent_)
        if (p == this) return;  // never under itself

    const Vec3 world = transform_.position();
    const float worldRotation = transform_.rotation();
    const Vec3 worldScale = transform_.lossyScale();

    auto& from = parent_ ? parent_->children_ : engine_->roots_;
    auto it = std::find_if(from.begin(), from.end(), [this](const auto& c) { return c.get() == this; });
    if (it == from.end()) return;
    std::unique_ptr<SceneObject> self = std::move(*it);
    from.erase(it);

    parent_ = newParent;
    auto& to = newParent ? newParent->children_ : engine_->roots_;
    to.push_back(std::move(self));

    if (keepWorldPosition) {
        transform_.setPosition(world);
        transform_.setRotation(worldRotation);
        const Vec3 parentScale = newParent ? newParent->transform_.lossyScale() : Vec3::one();
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        transform_.setLocalScale({div(worldScale.x, parentScale.x), div(worldScale.y, parentScale.y),
                                  div(worldScale.z, parentScale.z)});
    }
    engine_->syncActivation(*this);
}

} // namespace engine
