#pragma once

#include "engine/physics/ContactLog.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/Collider2D.h"

#include <box2d/box2d.h>

#include <list>

namespace Kelvo {

inline b2Vec2 ToBox2D(Vec2 vector)
{
    return {vector.x, vector.y};
}

inline Vec2 FromBox2D(b2Vec2 vector)
{
    return {vector.x, vector.y};
}

/// Box2D's world, which is only made once something needs it.
class Simulation2D : public EnginePart<Simulation2D>, private b2ContactFilter
{
public:
    explicit Simulation2D(const PhysicsSettings& settings);

    void Add(Body2D& body);
    void Remove(Body2D& body);
    void Add(Collider2D& collider);
    void Remove(const Collider2D& collider);

    void Step();
    void Show(float lag);

private:
    using Contacts = ContactLog<Collider2D, Collision2D, ContactListener2D>;

    /// A running collider. Its fixture is made by the next step, on its object's body or on a fixed one of its own.
    struct Piece
    {
        static const Piece& Of(b2Fixture* fixture) { return *reinterpret_cast<Piece*>(fixture->GetUserData().pointer); }

        Contacts::Side side;
        int layer;
        Solid solid;
        b2Fixture* fixture = nullptr;
    };

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

    b2World& World();
    void TakeWrites(Body2D& body);
    void Sync(Piece& piece);
    void Attach(Piece& piece, b2Body* rigid);
    void Detach(Piece& piece);
    void DetachAllOn(const Object& object);
    void LogContact(b2Contact& contact);

    Vec2 gravity;
    std::array<LayerMask, Layers::Limit> collisionMasks;
    std::unique_ptr<b2World> world;
    std::vector<Body2D*> bodies;
    /// Fixtures point at these.
    std::list<Piece> pieces;
    std::uint64_t serials = 0;
    Contacts contacts;
};

} // namespace Kelvo
