/*
 * Runs Box2D for bodies and colliders in the plane of x and y. Adding a collider only records a
 * piece; its fixture is made by the next Step that has a body to simulate, and made again after
 * its shape changes or a body comes or goes on its object. Step takes over the game's writes,
 * syncs the pieces, simulates, advances the poses and logs contacts. Show blends those poses onto
 * the transforms.
 */
#include "engine/physics2d/Simulation2D.h"

#include "base/StableSort.h"
#include "engine/scene/Time.h"

namespace Kelvo {
namespace {

constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;

void Place(b2Body& rigid, const Pose& pose)
{
    // The angle is where the turned x axis points within the plane: a quarter turn brings it to
    // (0, 1), and atan2(1, 0) is half of pi.
    const Vec3 right = pose.rotation * Axis::Right;
    rigid.SetTransform(ToBox2D(pose.position), std::atan2(right.y, right.x));
}

b2Fixture* MakeFixture(b2Body& rigid, const Solid& solid, b2FixtureDef definition)
{
    b2CircleShape circle;
    circle.m_p = ToBox2D(solid.center);
    circle.m_radius = solid.Radius();
    b2PolygonShape box;
    box.SetAsBox(solid.halfSize.x, solid.halfSize.y, ToBox2D(solid.center), 0);
    definition.shape = solid.round ? static_cast<b2Shape*>(&circle) : &box;
    return rigid.CreateFixture(&definition);
}

/// Box2D would go by densities, and forgets the mass whenever a fixture goes. The body turns like a disc that just
/// holds `solid`, unless it has a wider one.
void SetMass(b2Body& rigid, float mass, const Solid& solid)
{
    // Radius of the disc around the body's origin. Half sizes of 0.5 centered at (1, 0) reach 1.5,
    // so a mass of 2 gives an inertia of at least 2 * 2.25 / 2 = 2.25.
    const float reach = glm::length(Vec2(solid.center)) + std::max(solid.halfSize.x, solid.halfSize.y);
    const b2MassData data{mass, {0, 0}, std::max(rigid.GetInertia(), mass * reach * reach / 2)};
    rigid.SetMassData(&data);
}

} // namespace

Simulation2D::Simulation2D(const PhysicsSettings& settings)
    : gravity(settings.gravity), collisionMasks(settings.CollisionMasks())
{
}

b2World& Simulation2D::World()
{
    // Created for the first body. Colliders alone need no world, and Step leaves it alone while
    // there are no bodies.
    if (!world)
    {
        world = std::make_unique<b2World>(ToBox2D(gravity));
        world->SetContactFilter(this);
        // Nothing would wake a body whose support is moved through its transform.
        world->SetAllowSleeping(false);
    }
    return *world;
}

bool Simulation2D::ShouldCollide(b2Fixture* a, b2Fixture* b)
{
    // The layers are those that the colliders' objects had when Add recorded them.
    return Zorva::At(collisionMasks, Piece::Of(a).layer) >> Piece::Of(b).layer & 1;
}

void Simulation2D::Add(Body2D& body)
{
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.gravityScale = body.gravity ? 1 : 0;
    body.rigid = World().CreateBody(&definition);
    body.pose.Reset(body.GetTransform());
    Place(*body.rigid, body.pose.Current());
    bodies.push_back(&body);
    // Colliders that already stand as static fixtures must move to the new body. Once detached,
    // they are attached to it by the next Sync.
    DetachAllOn(body.Owner());
}

void Simulation2D::Remove(Body2D& body)
{
    // DestroyBody frees the fixtures too, so the pieces must let go of theirs first.
    DetachAllOn(body.Owner());
    world->DestroyBody(std::exchange(body.rigid, nullptr));
    std::erase(bodies, &body);
}

void Simulation2D::Add(Collider2D& collider)
{
    pieces.push_back({{++serials, collider}, collider.Owner().Layer()});
}

void Simulation2D::Remove(const Collider2D& collider)
{
    const auto piece = std::ranges::find(pieces, &collider, [](const Piece& each) { return each.side.collider.Get(); });
    // The fixture holds the piece's address, so it must go first. The collider must have been
    // added before.
    Detach(*piece);
    pieces.erase(piece);
}

void Simulation2D::Step()
{
    if (!bodies.empty())
    {
        for (Body2D* body : bodies)
        {
            TakeWrites(*body);
            // This gives bodies without colliders their mass as well. The empty solid adds nothing
            // to the inertia.
            SetMass(*body->rigid, body->mass, {});
        }
        for (Piece& piece : pieces)
            Sync(piece);
        world->Step(Time::PhysicsStep, VelocityIterations, PositionIterations);

        // Box2D knows no depth, so z is carried over from the pose before, and the rotation is
        // rebuilt from the one angle.
        for (Body2D* body : bodies)
            body->pose.Advance({Vec3(FromBox2D(body->rigid->GetPosition()), body->pose.Current().position.z),
                                AngleAxis(glm::degrees(body->rigid->GetAngle()), Axis::Forward)});
        for (b2Contact* contact = world->GetContactList(); contact; contact = contact->GetNext())
            if (contact->IsTouching())
                LogContact(*contact);
    }
    contacts.Deliver();
}

void Simulation2D::Show(float lag)
{
    const auto depth = [](const Body2D* body) { return DepthOf(body->GetTransform()); };
    if (!std::ranges::is_sorted(bodies, {}, depth))
        Zorva::StableSort(bodies, {}, depth);
    // All writes are read before any body is shown, since showing a parent moves its children,
    // which would pass for the game's writes to them.
    for (Body2D* body : bodies)
        TakeWrites(*body);
    for (Body2D* body : bodies)
        body->pose.Show(body->GetTransform(), lag);
}

void Simulation2D::TakeWrites(Body2D& body)
{
    if (body.pose.TakeWrites(body.GetTransform()))
        Place(*body.rigid, body.pose.Current());
}

void Simulation2D::Sync(Piece& piece)
{
    const Collider2D& collider = *piece.side.collider;
    // The new solid is stored and compared with the old one. A fixture's shape is not edited in
    // place, so any change drops the fixture and has it attached again below.
    if (const Solid solid = collider.GetSolid(); std::exchange(piece.solid, solid) != solid)
        Detach(piece);

    const Body2D* body = collider.Owner().Get<Body2D>();
    b2Body* rigid = body ? body->rigid : nullptr;
    if (!piece.fixture)
        Attach(piece, rigid);
    if (rigid)
        SetMass(*rigid, body->mass, piece.solid);
    else
        Place(*piece.fixture->GetBody(), Pose::Of(collider.GetTransform()));
}

void Simulation2D::Attach(Piece& piece, b2Body* rigid)
{
    const Collider2D& collider = *piece.side.collider;
    const b2BodyDef fixed;
    b2FixtureDef definition;
    definition.isSensor = collider.trigger;
    definition.friction = collider.friction;
    definition.restitution = collider.bounce;
    // ShouldCollide and LogContact find the piece through this address, so it must not move while
    // attached.
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&piece);
    piece.fixture = MakeFixture(rigid ? *rigid : *world->CreateBody(&fixed), piece.solid, definition);
}

void Simulation2D::Detach(Piece& piece)
{
    b2Fixture* fixture = std::exchange(piece.fixture, nullptr);
    if (!fixture)
        return;
    // A static body was made by Attach for this one fixture and goes with it. A dynamic one
    // belongs to a Body2D and stays.
    if (b2Body* rigid = fixture->GetBody(); rigid->GetType() == b2_staticBody)
        world->DestroyBody(rigid);
    else
        rigid->DestroyFixture(fixture);
}

void Simulation2D::DetachAllOn(const Object& object)
{
    for (Piece& piece : pieces)
        if (&piece.side.collider->Owner() == &object)
            Detach(piece);
}

void Simulation2D::LogContact(b2Contact& contact)
{
    const Contacts::Side& a = Piece::Of(contact.GetFixtureA()).side;
    const Contacts::Side& b = Piece::Of(contact.GetFixtureB()).side;
    // Box2D computes no contact points for sensors, so they must leave before the manifold is
    // read.
    if (contact.GetFixtureA()->IsSensor() || contact.GetFixtureB()->IsSensor())
        return contacts.AddOverlap(a, b);

    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    // Box2D's normal points from A to B. Negated, it points away from B, as the normals logged in
    // three dimensions do.
    contacts.AddCollision(a, b, FromBox2D(manifold.points[0]), -FromBox2D(manifold.normal));
}

} // namespace Kelvo
