#include "ecs/EcsFixture.h"

#include <map>
#include <optional>
#include <random>
#include <set>

namespace Zorva::Ecs {
namespace {

/// Plays random changes against both the world and a plain map, which defers its own while a loop runs.
class RandomPlay : public EcsFixture
{
protected:
    /// Entities go by their position in `handles`, which keeps the stale ones too.
    using Name = std::size_t;

    struct Record
    {
        std::optional<int> number;
        std::optional<int> list;
        std::optional<int> owner;
    };
    using Field = std::optional<int> Record::*;

    void Step()
    {
        const int roll = Roll(1000);
        if (roll < 200 || handles.empty())
            Create();
        else if (roll < 350)
            Destroy(Pick());
        else if (roll < 995)
            Change(Pick(), roll < 800 ? std::optional(Roll(1000)) : std::nullopt);
        else if (depth < 3)
            roll < 998 || depth > 0 ? Loop() : FailingSweep();
    }

    void Sweep()
    {
        if (sweepRandom() % 4 == 0)
            SweepNumbersOnly();
    }

    void ExpectAgreement()
    {
        for (Name name = 0; name < handles.size(); ++name)
        {
            ASSERT_EQ(handles[name].IsAlive(), model.contains(name));
            if (model.contains(name))
                ExpectSame(handles[name], model[name]);
        }
    }

    static int ValueOf(const NumberComp& component) { return component.value; }
    static int ValueOf(const ListComp& component) { return component.values.at(0); }
    static int ValueOf(const OwnerComp& component) { return Require(component.owned, "the owned value"); }

    template <class T>
    static std::optional<int> Read(Entity entity)
    {
        return entity.HasComponent<T>() ? std::optional(ValueOf(entity.GetComponent<T>())) : std::nullopt;
    }

    static void ExpectSame(Entity entity, const Record& record)
    {
        EXPECT_EQ(Read<NumberComp>(entity), record.number);
        EXPECT_EQ(Read<ListComp>(entity), record.list);
        EXPECT_EQ(Read<OwnerComp>(entity), record.owner);
    }

    int deepest = 0;
    int failedSweeps = 0;
    int numberSweeps = 0;
    std::map<Name, Record> model;

private:
    int Roll(std::size_t sides) { return static_cast<int>(random() % sides); }

    /// Half of the picks are recent, so that the operations of one batch collide.
    Name Pick() { return handles.size() - 1 - Roll(Roll(2) ? handles.size() : std::min<Name>(handles.size(), 8)); }

    void Create()
    {
        const std::optional<int> number = Roll(2) ? std::optional(Roll(1000)) : std::nullopt;
        handles.push_back(number ? Make(*number) : world.CreateEntity());
        names[handles.back()] = handles.size() - 1;
        model[handles.size() - 1] = {.number = number};
    }

    void Destroy(Name name)
    {
        handles[name].Destroy();
        Expect([this, name] { model.erase(name); });
    }

    void Change(Name name, std::optional<int> value) { Change(name, value, Roll(3)); }

    void Change(Name name, std::optional<int> value, int type)
    {
        const int number = value.value_or(0);
        if (type == 0)
            Change(name, value, &Record::number, NumberComp{.value = number});
        else if (type == 1)
            Change(name, value, &Record::list, ListComp{.values = {number}});
        else
            Change(name, value, &Record::owner, OwnerComp{.owned = std::make_unique<int>(number)});
    }

    template <class T>
    void Change(Name name, std::optional<int> value, Field field, T component)
    {
        value ? handles[name].AddComponent(std::move(component)) : handles[name].RemoveComponent<T>();
        Expect([this, name, value, field] {
            if (model.contains(name))
                model[name].*field = value;
        });
    }

    void Expect(std::function<void()> change) { depth > 0 ? deferred.push_back(change) : change(); }

    /// Each depth has its own filter, since a nested loop over the same one would renew the outer snapshot.
    void Loop()
    {
        const Field field = std::array{&Record::number, &Record::list, &Record::owner}[depth];
        std::multiset<Name> expected;
        for (const auto& [name, record] : model)
            if (record.*field)
                expected.insert(name);

        // A sweep makes one change to every entity that it visits, or to most, which the playback moves in blocks or
        // a whole archetype at once. It rolls its own dice, so that the other steps stay as they were.
        const bool sweep = sweepRandom() % 3 == 0;
        const bool partial = sweepRandom() % 2 == 0;
        const int sweepType = static_cast<int>(sweepRandom() % 3);
        const std::optional<int> sweepValue =
            sweepRandom() % 3 ? std::optional(static_cast<int>(sweepRandom() % 1000)) : std::nullopt;
        std::multiset<Name> visited;
        const auto body = [&](Entity entity, auto& component) {
            visited.insert(names.at(entity));
            EXPECT_EQ(ValueOf(component), model.at(names.at(entity)).*field);
            if (sweep && (!partial || sweepRandom() % 10 != 0))
                Change(names.at(entity), sweepValue, sweepType);
            if (Roll(depth == 1 ? 4 : 20) == 0)
                Step();
        };
        deepest = std::max(deepest, ++depth);
        if (depth == 1)
            world.Q().For<NumberComp>(body);
        else if (depth == 2)
            world.Q().For<ListComp>(body);
        else
            world.Q().For<OwnerComp>(body);
        EXPECT_EQ(visited, expected);

        if (--depth == 0)
            for (const auto& change : std::exchange(deferred, {}))
                change();
    }

    /// A reset hook fails in the middle of a sweep: the entities that the playback had moved by then have all their
    /// changes, and the others none.
    void FailingSweep()
    {
        const int visits = world.Q().Include<NumberComp>().NumberOfEntities();
        if (visits == 0)
            return;
        const Entity hooked = world.CreateEntity(HookedComp());
        const int value = Roll(1000);
        const int type = Roll(3);
        const auto failAt = static_cast<std::size_t>(Roll(static_cast<std::size_t>(visits)));
        std::vector<Name> changed;
        onReset = [] { throw IoError("hook"); };
        depth = 1;
        EXPECT_THROW(world.Q().For<NumberComp>([&](Entity entity, NumberComp&) {
            if (changed.size() == failAt)
                hooked.RemoveComponent<HookedComp>();
            changed.push_back(names.at(entity));
            Change(changed.back(), value, type);
        }),
                     IoError);
        depth = 0;
        onReset = [] {};

        changed.resize(std::min(changed.size(), failAt));
        const std::set<Name> moved(changed.begin(), changed.end());
        const std::map<Name, Record> before = model;
        for (const auto& change : std::exchange(deferred, {}))
            change();
        for (auto& [name, record] : model)
            if (!moved.contains(name))
                record = before.at(name);
        EXPECT_TRUE(hooked.HasComponent<HookedComp>());
        hooked.Destroy();
        ++failedSweeps;
    }

    /// Every entity that holds only a number makes the same change, so that the batch moves their whole archetype and
    /// writes the values by place.
    void SweepNumbersOnly()
    {
        const int type = 1 + static_cast<int>(sweepRandom() % 2);
        const std::optional<int> value =
            sweepRandom() % 4 ? std::optional(static_cast<int>(sweepRandom() % 1000)) : std::nullopt;
        depth = 1;
        world.Q().Include<NumberComp>().Exclude<ListComp, OwnerComp>().For([&](Entity entity) {
            Change(names.at(entity), value ? std::optional(*value + entity.id.idx) : value, type);
        });
        depth = 0;
        for (const auto& change : std::exchange(deferred, {}))
            change();
        ++numberSweeps;
    }

    std::mt19937 random{20240607};
    std::mt19937 sweepRandom{20241230};
    std::vector<Entity> handles;
    std::unordered_map<Entity, Name> names;
    std::vector<std::function<void()>> deferred;
    int depth = 0;
};

TEST_F(RandomPlay, AgreesWithAPlainMap)
{
    for (int round = 0; round < 120 && !HasFailure(); ++round)
    {
        for (int step = 0; step < 200; ++step)
            Step();
        Sweep();
        ExpectAgreement();
    }
    EXPECT_EQ(deepest, 3);
    EXPECT_GT(failedSweeps, 0);
    EXPECT_GT(numberSweeps, 0);
    EXPECT_GT(model.size(), 10u * ChunkSize);
}

TEST_F(RandomPlay, MovesOfManyRowsAcrossTheEndsOfChunksAgreeWithAPlainMap)
{
    // A loop makes one change to every entity of an archetype, which moves it whole, or to all but its middle one,
    // which moves the rest as a block. The source and the target hold counts on either side of the ends of chunks,
    // since a move that makes room for a row too few shows only where the rows that it fills end one past a chunk.
    // Lists stay with every entity, and so does the other of numbers and owners, so that plain and other columns are
    // both carried, and each kind is dropped.
    const auto place = [](World& world, const Record& record) {
        BitSet set;
        set.SetBit(ComponentInfo<ListComp>::Id());
        if (record.number)
            set.SetBit(ComponentInfo<NumberComp>::Id());
        if (record.owner)
            set.SetBit(ComponentInfo<OwnerComp>::Id());
        const Entity entity = world.CreateEntity();
        world.MoveToArchetype(entity.id, set);
        entity.GetComponent<ListComp>().values = {*record.list};
        if (record.number)
            entity.GetComponent<NumberComp>().value = *record.number;
        if (record.owner)
            entity.GetComponent<OwnerComp>().owned = std::make_unique<int>(*record.owner);
        return entity;
    };
    const auto change = [](Entity entity, Field changed, std::optional<int> value) {
        if (changed == &Record::number)
            value ? entity.AddComponent(NumberComp{.value = *value}) : entity.RemoveComponent<NumberComp>();
        else
            value ? entity.AddComponent(OwnerComp{.owned = std::make_unique<int>(*value)})
                  : entity.RemoveComponent<OwnerComp>();
    };

    const auto play = [&](Field changed, bool adding, bool whole, int sourceCount, int targetCount) {
        World fresh = StartRun();
        const Field other = changed == &Record::number ? &Record::owner : &Record::number;
        std::vector<std::pair<Entity, Record>> expected;
        std::unordered_map<Entity, std::size_t> places;
        const auto make = [&](bool holdsChanged) {
            const int value = 10 * static_cast<int>(expected.size());
            Record record{.list = value};
            record.*other = value + 1;
            if (holdsChanged)
                record.*changed = value + 2;
            const Entity entity = place(fresh, record);
            places[entity] = expected.size();
            expected.emplace_back(entity, record);
        };
        for (int i = 0; i < sourceCount; ++i)
            make(!adding);
        for (int i = 0; i < targetCount; ++i)
            make(adding);

        int sourceVisits = 0;
        const auto sweep = [&] {
            fresh.Q().Include<ListComp>().For([&](Entity entity) {
                Record& record = expected[places.at(entity)].second;
                if ((record.*changed).has_value() == adding || (!whole && sourceVisits++ == sourceCount / 2))
                    return;
                const std::optional<int> value = adding ? std::optional(*record.list + 3) : std::nullopt;
                change(entity, changed, value);
                record.*changed = value;
            });
        };
        ASSERT_NO_THROW(sweep());
        for (const auto& [entity, record] : expected)
            ExpectSame(entity, record);
    };

    for (const Field changed : {&Record::number, &Record::owner})
        for (const bool adding : {true, false})
            for (const bool whole : {true, false})
                for (const int sourceCount : {63, 64, 65, 127, 128, 129})
                    for (const int targetCount : {0, 1, 63, 64, 65, 127, 128, 129})
                    {
                        SCOPED_TRACE(testing::Message() << (changed == &Record::number ? "numbers" : "owners")
                                                        << (adding ? " added" : " removed")
                                                        << (whole ? " in a whole archetype" : " in a block")
                                                        << ", source " << sourceCount << ", target " << targetCount);
                        play(changed, adding, whole, sourceCount, targetCount);
                        if (HasFailure())
                            return;
                    }
}

} // namespace
} // namespace Zorva::Ecs
