#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Kelvo {

/// Whether a search enters objects that are switched off. The object that it starts from is always searched.
enum class Inactive
{
    Skip,
    Include
};

/// A named node of the scene with a transform and any number of behaviours. The `Stage` owns it.
class Object final : public Referable
{
public:
    /// A new, active and empty object in the current scene.
    static Object& Create(std::string name, Transform* parent = nullptr);

    const std::string& Name() const { return name; }
    /// The names from the root down, joined by slashes.
    std::string Path() const;

    Transform& GetTransform() const { return transform; }
    Object* Parent() const { return transform.Parent() ? &transform.Parent()->Owner() : nullptr; }
    /// Follows child names, "." and "..", joined by slashes. Null when the path leads nowhere.
    Object* Find(std::string_view path) const;

    int Layer() const { return layer; }
    /// Colliders read their layer when they start running.
    void SetLayer(int newLayer) { layer = newLayer; }

    bool IsActiveSelf() const { return activeSelf; }
    /// Switched on, like all of its ancestors, and in the scene rather than in a template.
    bool IsActive() const { return active; }
    void SetActive(bool activate);

    /// Destroys the object and its descendants at the end of the frame. Asking twice is harmless.
    void Destroy();
    /// True from the request to destroy it or an ancestor, and while its scene is being unloaded.
    bool IsBeingDestroyed() const;
    /// Spares the object when the scene changes, for as long as it is a root.
    void KeepAcrossScenes() { kept = true; }

    /// On an active object the creation hook runs inside this call.
    template <std::derived_from<Behaviour> T, class... Args>
    T& Add(Args&&... args)
    {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Behaviour& Attach(std::unique_ptr<Behaviour> behaviour);

    /// In the order in which they were added.
    const std::vector<std::unique_ptr<Behaviour>>& Behaviours() const { return behaviours; }

    /// The first behaviour that is a T, which may also be an interface; null if there is none.
    template <class T>
    T* Get() const
    {
        for (const auto& behaviour : behaviours)
            if (T* match = As<T>(*behaviour))
                return match;
        return nullptr;
    }

    /// Like `Get`, with a `NullReferenceError` in place of null.
    template <class T>
    T& Require() const
    {
        T* match = Get<T>();
        if (!match)
            ThrowMissing(typeid(T));
        return *match;
    }

    /// On this object or its nearest ancestor that has one.
    template <class T>
    T* GetInParents() const
    {
        T* match = Get<T>();
        return match || !Parent() ? match : Parent()->GetInParents<T>();
    }

    /// On this object or below it, depth first.
    template <class T>
    T* GetInChildren(Inactive inactive = Inactive::Skip) const
    {
        T* match = Get<T>();
        for (const Transform* child : transform.Children())
            if (!match && child->Owner().IsSearched(inactive))
                match = child->Owner().GetInChildren<T>(inactive);
        return match;
    }

    /// Calls `visit(T&)` for each T on this object. Behaviours added meanwhile are not visited.
    template <class T, class Visit>
    void ForEach(Visit&& visit) const
    {
        for (std::size_t i = 0, count = behaviours.size(); i < count; ++i)
            if (T* match = As<T>(*behaviours[i]))
                visit(*match);
    }

    /// The same on this object and below it, depth first. `visit` must not change the tree.
    template <class T, class Visit>
    void ForEachInChildren(Visit&& visit, Inactive inactive = Inactive::Skip) const
    {
        ForEach<T>(visit);
        for (const Transform* child : transform.Children())
            if (child->Owner().IsSearched(inactive))
                child->Owner().ForEachInChildren<T>(visit, inactive);
    }

private:
    friend class Stage;

    explicit Object(std::string objectName) : name(std::move(objectName)) {}

    template <class T>
    static T* As(Behaviour& behaviour)
    {
        // Comparing two types is several times quicker than a cast that fails.
        if constexpr (std::is_final_v<T>)
            return typeid(behaviour) == typeid(T) ? static_cast<T*>(&behaviour) : nullptr;
        else
            return dynamic_cast<T*>(&behaviour);
    }

    bool IsSearched(Inactive inactive) const { return activeSelf || inactive == Inactive::Include; }
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    std::string name;
    mutable Transform transform{*this};
    std::vector<std::unique_ptr<Behaviour>> behaviours;
    int layer = 0;
    bool activeSelf = true;
    bool active = false;
    /// Set on the root of a template, and of a tree that is still being built.
    bool offStage = false;
    bool kept = false;
    bool doomed = false;
};

} // namespace Kelvo
