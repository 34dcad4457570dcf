/*
 * Registers objects with CheatManager and checks the entries that come out: tracked fields,
 * callable methods, and triggers with their shortcuts. An object picks its members in a static
 * CheatMarks tuple, and the Boost.Describe lists make them known by name. Entries hold their
 * object weakly.
 */
#include "cheat/CheatManager.h"
#include "cheat/Cheatable.h"
#include "cheat/Register.h"
#include "support/TestRun.h"

#include <gmock/gmock.h>

namespace Zorva::Cheat {
namespace {

using Kelvo::Key;
using testing::ElementsAre;

struct System
{
    // Makes the type polymorphic, without which nothing could be learned from a System& about the
    // object behind it.
    virtual ~System() = default;
};

class Treasury : public System, public Cheatable<Treasury>
{
public:
    static auto CheatMarks()
    {
        // A default argument is not part of a member pointer's type, so the mark repeats the 50
        // for the amount.
        return std::tuple(CheatAttribute(&Treasury::Grant, {Key::G, Key::H}, 50), CheatAttribute(&Treasury::gold),
                          CheatAttribute(&Treasury::Audit), CheatTriggerAttribute(&Treasury::ruin, {Key::R}),
                          CheatTriggerAttribute(&Treasury::debts, {Key::D}));
    }

    int Audit() const { return gold - debts; }

private:
    void Grant(bool twice, int amount = 50) { gold += twice ? 2 * amount : amount; }
    void Spend() { gold = 0; }

    int gold = 0;
    int debts = 0;
    bool ruin = false;
    bool open = false;

    // Stands inside the class because it forms pointers to private members. Spend and open are
    // described but not marked, so they must not turn up in an entry made from marks.
    BOOST_DESCRIBE_CLASS(Treasury, (), (Audit), (), (Grant, Spend, gold, debts, ruin, open))
};

struct State : Cheatable<State>
{
    bool paused = false;
    int wave = 0;
};
BOOST_DESCRIBE_STRUCT(State, (), (paused, wave))

struct Awkward : Cheatable<Awkward>
{
    static auto CheatMarks() { return std::tuple(CheatAttribute(&Awkward::Take)); }
    // A reference_wrapper cannot be default-constructed, and the mark gives no value for it.
    void Take(std::reference_wrapper<int>) {}
};
BOOST_DESCRIBE_STRUCT(Awkward, (), (Take))

class Cheats : public testing::Test
{
protected:
    Cheats()
    {
        // Has to be set before Start, as a run outside the editor registers nothing.
        run.options.editor = true;
        run.Start(Register);
    }

    Testing::TestRun run;
    std::vector<CheatObject>& entries = CheatManager::scannedObjects;
};

auto Named(std::string_view name)
{
    return testing::Field(&FieldInfo::name, name);
}

TEST_F(Cheats, MarksAreFoundThroughABaseAndReachTheObject)
{
    Treasury treasury;
    CheatManager::Add(static_cast<System&>(treasury), false);

    ASSERT_EQ(entries.size(), 1);
    CheatObject& entry = entries.front();
    CheatTarget& object = *entry.trackedObject.lock();
    ASSERT_THAT(entry.trackedFields, ElementsAre(Named("gold")));

    // The mark on debts yields no trigger: it is an int, while ruin is a bool.
    ASSERT_EQ(entry.triggers.size(), 1);
    EXPECT_THAT(entry.triggers[0].fieldInfo, Named("ruin"));
    EXPECT_THAT(entry.triggers[0].shortCut, ElementsAre(Key::R));

    // Methods come in the order of the class description, not in that of the marks.
    ASSERT_EQ(entry.trackedMethods.size(), 2);
    EXPECT_EQ(entry.trackedMethods[0].methodInfo.name, "Audit");
    Method& grant = entry.trackedMethods[1];
    EXPECT_THAT(grant.shortCut, ElementsAre(Key::G, Key::H));
    EXPECT_THAT(grant.parameterInfos, ElementsAre(&typeid(bool), &typeid(int)));
    // Runs with the stored values false and 50, so gold becomes 50; true would have made it 100.
    grant.methodInfo.invoke(object, grant.parameterValues);
    EXPECT_EQ(treasury.Audit(), 50);
    EXPECT_THAT(entry.trackedFields[0].In<int>(object), testing::Pointee(50));
    EXPECT_EQ(entry.trackedFields[0].In<bool>(object), nullptr);
}

TEST_F(Cheats, UnmarkedObjectsAreRegisteredOnlyWithScanAll)
{
    System plain;
    State state;
    CheatManager::Add(plain, false);
    CheatManager::Add(state, false);
    EXPECT_TRUE(entries.empty());

    CheatManager::Add(state, true);
    ASSERT_EQ(entries.size(), 1);
    EXPECT_THAT(entries[0].trackedFields, ElementsAre(Named("paused"), Named("wave")));
}

TEST_F(Cheats, EntriesExpireWithTheirObjectEvenIfACopyLivesOn)
{
    auto state = std::make_unique<State>();
    CheatManager::Add(*state, true);
    // Adding an object twice gives two entries, and both must expire.
    CheatManager::Add(*state, true);
    ASSERT_EQ(entries.size(), 2);
    EXPECT_FALSE(entries[0].trackedObject.expired());

    // The copy must not share the handle that the entries watch, or they would outlive their
    // object.
    const State copy = *state;
    state.reset();
    EXPECT_TRUE(entries[0].trackedObject.expired());
    EXPECT_TRUE(entries[1].trackedObject.expired());
}

TEST_F(Cheats, ParameterWithoutAnyDefaultRaises)
{
    Awkward awkward;
    EXPECT_THROW(CheatManager::Add(awkward, false), ArgumentError);
}

TEST_F(Cheats, NewRunOutsideTheEditorStartsAndStaysEmpty)
{
    Treasury treasury;
    CheatManager::Add(treasury, true);
    run.options.editor = false;
    run.Start(Register);
    CheatManager::Add(treasury, true);
    EXPECT_TRUE(entries.empty());
}

} // namespace
} // namespace Zorva::Cheat
