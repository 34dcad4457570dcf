#pragma once

#include "engine/scene/Stage.h"

#include <algorithm>
#include <vector>

namespace Kelvo {

/// Turns what touches in each step into enter, stay and exit calls. `Collision` is a record of `other`, `point` and
/// `normal`, and `Listener` has the six hooks of `ContactListener`.
template <class Collider, class Collision, class Listener>
class ContactLog
{
public:
    using Vector = decltype(Collision::point);

    struct Side
    {
        /// Orders the calls. Addresses and ids would differ from run to run.
        std::uint64_t serial;
        Ref<Collider> collider;
        /// The collider's body, if that is on another object.
        Ref<Behaviour> body;
    };

    void Reserve(std::size_t touches)
    {
        before.reserve(touches);
        now.reserve(touches);
    }

    /// `normal` points away from `b`. Only the first report of a pair counts.
    void AddCollision(const Side& a, const Side& b, Vector point, Vector normal) { Add({a, b, false, point, normal}); }
    void AddOverlap(const Side& a, const Side& b) { Add({a, b, true}); }

    /// Ends the step. Listeners may change the scene in any way.
    void Deliver()
    {
        std::ranges::sort(now, {}, [](const Touch& touch) { return std::pair(touch.Key(), touch.order); });
        now.erase(std::ranges::unique(now, {}, &Touch::Key).begin(), now.end());

        // Searching every touching object for listeners is dear, and many scenes have none.
        if (Listener::AnyExists())
            TellAll();

        before.swap(now);
        now.clear();
    }

private:
    using CollisionHook = void (Listener::*)(const Collision&);
    using TriggerHook = void (Listener::*)(Collider&);

    struct Touch
    {
        std::pair<std::uint64_t, std::uint64_t> Key() const { return {a.serial, b.serial}; }
        Touch Reversed() const { return {b, a, trigger, point, -normal, order}; }

        Side a;
        Side b;
        bool trigger;
        Vector point;
        Vector normal;
        std::size_t order;
    };

    void Add(Touch touch)
    {
        touch.order = now.size();
        now.push_back(touch.a.serial < touch.b.serial ? touch : touch.Reversed());
    }

    void TellAll() const
    {
        for (const Touch& touch : before)
            if (!Contains(now, touch))
                Tell(touch, &Listener::OnCollisionExit, &Listener::OnTriggerExit);
        for (const Touch& touch : now)
            if (Contains(before, touch))
                Tell(touch, &Listener::OnCollisionStay, &Listener::OnTriggerStay);
            else
                Tell(touch, &Listener::OnCollisionEnter, &Listener::OnTriggerEnter);
    }

    static bool Contains(const std::vector<Touch>& touches, const Touch& touch)
    {
        return std::ranges::binary_search(touches, touch.Key(), {}, &Touch::Key);
    }

    static void Tell(const Touch& touch, CollisionHook onCollision, TriggerHook onTrigger)
    {
        if (!touch.a.collider || !touch.b.collider)
            return;
        for (const Touch& seen : {touch, touch.Reversed()})
        {
            const auto call = [&](Listener& listener) {
                if (seen.trigger)
                    (listener.*onTrigger)(*seen.b.collider);
                else
                    (listener.*onCollision)({seen.b.collider, seen.point, seen.normal});
            };
            CallListeners(seen.a.collider->Owner(), call);
            if (seen.a.body)
                CallListeners(seen.a.body->Owner(), call);
        }
    }

    static void CallListeners(const Object& object, const auto& call)
    {
        object.ForEach<Behaviour>([&](Behaviour& behaviour) {
            if (auto* listener = dynamic_cast<Listener*>(&behaviour); listener && behaviour.IsRunning())
                Guarded(behaviour, [&] { call(*listener); });
        });
    }

    std::vector<Touch> before;
    std::vector<Touch> now;
};

} // namespace Kelvo
