/*
 * Checks how game objects built from templates are tied to entities: what is copied over and when,
 * which objects a call takes, how the two sides end, how pooled views are reused, and searches by
 * distance. The fixture registers a coin component with an initializer that doubles its worth, so
 * the coin template's 3 becomes 6 once both steps have run in the right order. Many tests advance
 * the run by a step, since some effects of destroying or binding are complete only then.
 */
#include "bridge/FilterExtensions.h"
#include "core/SelectionBaseMono.h"
#include "support/Matchers.h"
#include "support/TestLevel.h"

namespace Zorva::EcsKelvo {
namespace {

using Ecs::Entity;
using Kelvo::Object;
using Kelvo::Ref;
using Kelvo::Vec3;
using testing::HasSubstr;
using namespace Testing;

struct CoinComp : Ecs::IComponent
{
    void OnContentLoaded() const
    {
        // Says only what is wrong. The name of the file is added on the way out of loading, as a
        // test below expects.
        if (worth < 0)
            throw ContentError("a debt");
    }

    int worth = 0;
};
BOOST_DESCRIBE_STRUCT(CoinComp, (), (worth))

struct Doubler : GameObjectEntityInitializer
{
    // Shows the order: run after the authored 3 is in place it leaves 6, but run before, it would
    // double nothing and leave 3.
    void Initialize(Ecs::World&, Entity entity) override { entity.GetComponent<CoinComp>().worth *= 2; }
};

struct Binding : testing::Test
{
    Kelvo::Template Template(const std::string& path, std::string_view json)
    {
        run.Write(path, json);
        return Kelvo::Content::LoadTemplate(path);
    }

    // Comes first because the level and the templates below need the types that it registers.
    TestRun run{[](Kelvo::Registry& registry) {
        TestLevel::Register(registry);
        RegisterTypes<SerializedComponent<CoinComp>, Doubler, SelectionBaseMono>(registry);
    }};
    TestLevel& level = TestLevel::Create();
    Ecs::World& world = level.world;
    Kelvo::Template coin = Template("Coin", R"({"components": {
        "GameObjectEntity": {}, "Doubler": {}, "CoinSerialized": {"worth": 3}, "TagSerialized": {"tagName": "Gold"}},
        "children": [{"name": "Rim", "components": {"SelectionBaseMono": {}}}]})");
    Kelvo::Template pair = Template("Pair", R"({"components": {"GameObjectEntity": {}},
        "children": [{"name": "Child", "components": {"GameObjectEntity": {}}}]})");
};

TEST_F(Binding, MovesAuthoredValuesIntoTheEntityBeforeInitializersRun)
{
    const Entity entity = Instantiate(world, coin, {1, 2, 3}, {});
    EXPECT_EQ(entity.GetComponent<CoinComp>().worth, 6);
    EXPECT_EQ(world.Q(Ecs::Tag::Hash("Gold")).NumberOfEntities(), 1);
    EXPECT_THAT(GetTransform(entity).Position(), IsAt(Vec3(1, 2, 3)));
    // The child has no entity of its own, so it leads to the one of the object above it.
    EXPECT_EQ(ZorGetEntity(ObjectAt(GetGameObject(entity), "Rim").Require<SelectionBaseMono>()), entity);
    EXPECT_EQ(ZorGetEntity(level), Entity::Null);

    run.Step();
    // The root was authored with four components. The ones that only served the binding are gone
    // after a step.
    EXPECT_EQ(GetGameObject(entity).Behaviours().size(), 1u);
}

TEST_F(Binding, AComponentsOwnCheckNamesTheFile)
{
    EXPECT_THAT([&] { Template("Debt", R"({"components": {"CoinSerialized": {"worth": -1}}})"); },
                testing::ThrowsMessage<ContentError>(AllOf(HasSubstr("Debt.json"), HasSubstr("a debt"))));
}

TEST_F(Binding, TakesOnlyWhatRegisteredDuringTheCall)
{
    // Made without a world, so it registers but stays unbound until someone collects it.
    const Object& waiting = Kelvo::Instantiate(coin);
    std::array<Entity, 1> buffer;
    // The count covers both entities of the pair although the buffer has room for one. The one
    // that is kept is the root's, as its missing parent shows.
    EXPECT_EQ(Instantiate(world, pair, buffer), 2);
    EXPECT_EQ(GetGameObject(buffer[0]).Parent(), nullptr);
    // With no `GameObjectEntity` in the template there is nothing to bind.
    EXPECT_EQ(Instantiate(world, Template("Plain", "{}")), Entity::Null);
    EXPECT_FALSE(EntityAt(waiting, ".").IsAlive());

    EXPECT_EQ(BindNewGameObjectsToEntities(world), 1);
    EXPECT_TRUE(EntityAt(waiting, ".").IsAlive());
    EXPECT_EQ(BindNewGameObjectsToEntities(world), 0);
}

TEST_F(Binding, ObjectAndEntityDieTogetherUnlessUnbound)
{
    // One for each way to part: the entity is destroyed, the object is destroyed, or the two are
    // unbound.
    const std::array entities{Instantiate(world, coin), Instantiate(world, coin), Instantiate(world, coin)};
    const std::array<Ref<Object>, 3> objects{GetGameObject(entities[0]), GetGameObject(entities[1]),
                                             GetGameObject(entities[2])};
    EXPECT_EQ(objects[0]->Require<GameObjectEntity>().CH_Note(), "Gold");
    entities[0].Destroy();
    // The note changes at once, while the object itself is still there until the step.
    EXPECT_EQ(objects[0]->Require<GameObjectEntity>().CH_Note(), "DEAD");
    EXPECT_EQ(coin.Root().Require<GameObjectEntity>().CH_Note(), "Gold");
    objects[1]->Destroy();
    UnBindGameObject(entities[2]);
    run.Step();

    // Unbinding also takes the entity away, so none of the three is left, but the third object
    // lives on and can be bound anew.
    EXPECT_EQ(level.Count<TransformComp>(), 0);
    EXPECT_FALSE(objects[0] || objects[1]);
    EXPECT_EQ(&GetGameObject(BindToEntity(*objects[2], world)), objects[2].Get());
    EXPECT_THROW(BindToEntity(*objects[2], world), InvalidOperationError);
}

TEST_F(Binding, SpawnRegistersOnceHoweverTheObjectWasAuthored)
{
    for (const bool active : {false, true})
        for (const bool onAwake : {false, true})
        {
            Object& object = run.Spawn(fmt::format(
                R"({{"active": {}, "components": {{"GameObjectEntity": {{"spawnOnAwake": {}}}}}}})", active, onAwake));
            // Only an active object that spawns on awake registers by itself.
            EXPECT_EQ(GameObjectEntityCreation::PendingCount(), active && onAwake ? 1 : 0);
            object.Require<GameObjectEntity>().Spawn();
            EXPECT_TRUE(object.IsActive());
            // Still one where the object was already pending, so the call to `Spawn` did not add
            // it twice.
            EXPECT_EQ(BindNewGameObjectsToEntities(world), 1);
        }
}

TEST_F(Binding, PoolsReuseTheLastViewFirstWithFreshValues)
{
    const Entity a = InstantiatePooled(world, coin);
    const Entity b = InstantiatePooled(world, coin, {4, 0, 0}, {});
    const Object& viewA = GetGameObject(a);
    const Object& viewB = GetGameObject(b);
    // A value that must not survive into the next use of this view.
    b.GetComponent<CoinComp>().worth = 100;
    a.Destroy();
    b.Destroy();
    run.Step();
    EXPECT_FALSE(viewB.IsActive());
    EXPECT_EQ(EntityAt(viewB, "."), Entity::Null);
    // Pools are kept apart by template, so a pair never gets a coin's view.
    EXPECT_NE(&GetGameObject(InstantiatePooled(world, pair)), &viewB);

    const Entity again = InstantiatePooled(world, coin);
    // `b` was destroyed last, so its view is the first to come back.
    EXPECT_EQ(&GetGameObject(again), &viewB);
    EXPECT_TRUE(viewB.IsActive());
    // Neither 100 nor 12: the authored 3 is copied in again and doubled once.
    EXPECT_EQ(again.GetComponent<CoinComp>().worth, 6);
    // No position was asked for, so the view stays where its last use put it.
    EXPECT_THAT(GetTransform(again).Position(), IsAt(Vec3(4, 0, 0)));
    EXPECT_EQ(&GetGameObject(InstantiatePooled(world, coin)), &viewA);
    // Unlike `Instantiate`, which gives a null entity for such a template, the pool throws.
    EXPECT_THROW(InstantiatePooled(world, Template("Plain", "{}")), NullReferenceError);
}

TEST_F(Binding, APoolNeverHandsOutADestroyedView)
{
    // The view is destroyed either in use or already back in the pool, and the next request comes
    // in the same frame or one later.
    for (const bool atRest : {false, true})
        for (const int framesLater : {0, 1})
        {
            const Entity doomed = InstantiatePooled(world, coin);
            const Ref<Object> view = GetGameObject(doomed);
            if (atRest)
                doomed.Destroy();
            view->Destroy();
            run.Step(framesLater);

            const Entity next = InstantiatePooled(world, coin);
            run.Step();
            EXPECT_TRUE(next.IsAlive());
            EXPECT_FALSE(view || doomed.IsAlive());
        }
}

TEST_F(Binding, DistanceSearchesPreferTheFirstOfEquals)
{
    const DistanceSearchResult nothing = GetClosestEntity(world.Q(), {});
    EXPECT_EQ(nothing.entity, Entity::Null);
    EXPECT_EQ(nothing.distance, std::numeric_limits<float>::max());

    std::vector<Entity> coins;
    // Seen from the origin, -2 and 2 are equally near and 5 and -5 equally far, so the results
    // show that the earlier one wins.
    for (const float x : {5, -2, 2, -5})
        coins.push_back(Instantiate(world, coin, {x, 0, 0}, {}));
    // Has no transform, so the plain searches pass over it.
    const Entity placeless = world.CreateEntity(CoinComp{.worth = 1});
    EXPECT_EQ(GetClosestEntity(world.Q(), {}).entity, coins[1]);
    EXPECT_EQ(GetFarthestEntity(world.Q(), {}).entity, coins[0]);
    // From x = 1 the distances are 4, 3, 1 and 6, and the result is the distance itself, not its
    // square.
    EXPECT_EQ(GetFarthestEntity(world.Q(), {1, 0, 0}).distance, 6);

    // A measure of one's own replaces the distance and needs no place: the coins measure 6 each
    // and the placeless entity 1.
    const auto worth = [](const Vec3&, Entity entity) { return float(entity.GetComponent<CoinComp>().worth); };
    EXPECT_EQ(GetClosestEntity(world.Q().Include<CoinComp>(), {}, worth).entity, placeless);
}

} // namespace
} // namespace Zorva::EcsKelvo
