/*
 * Turns the engine's contact callbacks into events that other code can subscribe to. The template
 * holds the event and turns away a twin on creation, while each class below overrides one hook of
 * its listener base and raises `listener` with the argument it got. The four aliases pair the 3D
 * and 2D listener bases with a collider for triggers or a collision for collisions.
 */
#pragma once

#include "base/Event.h"
#include "engine/physics/Collider.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/scene/Object.h"

#include <algorithm>

namespace Zorva::Core {

/// Passes one kind of contact of its object on to subscribers. An object has at most one relay of each kind.
template <class Hooks, class Argument>
class ContactRelay : public Kelvo::Behaviour, public Hooks
{
public:
    Event<Argument> listener;

private:
    // Final, so that no relay can drop the twin check by overriding it.
    void OnCreate() final
    {
        const auto isTwin = [&](const auto& other) {
            const Behaviour& sibling = *other;
            // `typeid` compares run-time classes, so a `TriggerEnterMono` and a `TriggerExitMono`
            // can share an object although both derive from `TriggerRelay`. A sibling that is
            // being destroyed does not count, so its replacement can be added at once.
            return &sibling != this && typeid(sibling) == typeid(*this) && !sibling.IsBeingDestroyed();
        };
        if (std::ranges::none_of(Owner().Behaviours(), isTwin))
            return;
        // Has to come before the throw, which leaves the function.
        Destroy();
        throw InvalidOperationError("The object already has this relay");
    }
};

using TriggerRelay = ContactRelay<Kelvo::ContactListener, Kelvo::Collider&>;
using CollisionRelay = ContactRelay<Kelvo::ContactListener, const Kelvo::Collision&>;
using TriggerRelay2D = ContactRelay<Kelvo::ContactListener2D, Kelvo::Collider2D&>;
using CollisionRelay2D = ContactRelay<Kelvo::ContactListener2D, const Kelvo::Collision2D&>;

class TriggerEnterMono : public TriggerRelay
{
    void OnTriggerEnter(Kelvo::Collider& other) override { listener.Raise(other); }
};

class TriggerStayMono : public TriggerRelay
{
    void OnTriggerStay(Kelvo::Collider& other) override { listener.Raise(other); }
};

class TriggerExitMono : public TriggerRelay
{
    void OnTriggerExit(Kelvo::Collider& other) override { listener.Raise(other); }
};

class CollisionEnter : public CollisionRelay
{
    void OnCollisionEnter(const Kelvo::Collision& collision) override { listener.Raise(collision); }
};

class CollisionStay : public CollisionRelay
{
    void OnCollisionStay(const Kelvo::Collision& collision) override { listener.Raise(collision); }
};

class CollisionExit : public CollisionRelay
{
    void OnCollisionExit(const Kelvo::Collision& collision) override { listener.Raise(collision); }
};

// The hook has the same name as in 3D; the listener base and the argument type tell them apart.
class TriggerEnterMono2D : public TriggerRelay2D
{
    void OnTriggerEnter(Kelvo::Collider2D& other) override { listener.Raise(other); }
};

class TriggerStayMono2D : public TriggerRelay2D
{
    void OnTriggerStay(Kelvo::Collider2D& other) override { listener.Raise(other); }
};

class TriggerExitMono2D : public TriggerRelay2D
{
    void OnTriggerExit(Kelvo::Collider2D& other) override { listener.Raise(other); }
};

class CollisionEnter2D : public CollisionRelay2D
{
    void OnCollisionEnter(const Kelvo::Collision2D& collision) override { listener.Raise(collision); }
};

class CollisionStay2D : public CollisionRelay2D
{
    void OnCollisionStay(const Kelvo::Collision2D& collision) override { listener.Raise(collision); }
};

class CollisionExit2D : public CollisionRelay2D
{
    void OnCollisionExit(const Kelvo::Collision2D& collision) override { listener.Raise(collision); }
};

} // namespace Zorva::Core
