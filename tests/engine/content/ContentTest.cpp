/*
 * Spawns objects from JSON and checks the values they get, the fingerprints taken of them and the
 * errors that broken content gives. Small behaviours stand in for a game's own classes; they are
 * registered when a run starts, and their described members are what the JSON can name. References
 * are written as paths, which are resolved against the object that holds them or the root of its
 * template. Content files have to be written before the spawn or load that reads them.
 */
#include "engine/content/Scenes.h"
#include "engine/device/Application.h"
#include "support/Matchers.h"
#include "support/TestRun.h"

#include <fmt/format.h>

namespace Kelvo {
namespace {

using testing::HasSubstr;

enum class Mood
{
    Calm,
    Angry
};
BOOST_DESCRIBE_ENUM(Mood, Calm, Angry)

struct Stats
{
    int level = 1;
    float speed = 1;
    std::vector<Ref<Transform>> targets;
    Asset<Stats> base;
};
// Content is matched against the names listed here, so a new member has to be added to the list
// before JSON can set it.
BOOST_DESCRIBE_STRUCT(Stats, (), (level, speed, targets, base))

struct Unit : Behaviour
{
    // Lets the fields of stats stand directly in the Unit record, as in {"level": 3}, and error
    // messages then read "Unit.level".
    static constexpr std::string_view InlinedField = "stats";

    Stats stats;
    Mood mood = Mood::Calm;
    Color color;
    Ref<Unit> leader;
    Template spawns;
};
BOOST_DESCRIBE_STRUCT(Unit, (), (stats, mood, color, leader, spawns))

/// Authorable, but of no kind that a fingerprint knows.
struct Rune
{
    int strokes = 0;
};

// Makes a Rune readable from a bare number, as in "rune": 3; strokes itself is not described.
void ReadContent(const Field& field, Rune& rune)
{
    rune.strokes = ReadAs<int>(field);
}

struct Scribe : Behaviour
{
    Rune rune;
};
BOOST_DESCRIBE_STRUCT(Scribe, (), (rune))

void RegisterUnit(Registry& registry)
{
    registry.Classes<Unit, Scribe>();
}

// Gives nothing if the class's fingerprint function reports failure; bytes gathered by then are
// dropped.
std::optional<std::string> FingerprintOf(const Behaviour& behaviour)
{
    std::string bytes;
    if (!Registry::Current().ClassOf(behaviour).fingerprint(behaviour, bytes))
        return std::nullopt;
    return bytes;
}

TEST(Content, NestedTemplatesTakeOverridesAndKeepTheirOwnReferences)
{
    Testing::TestRun run(RegisterUnit);
    // Squad may name itself as a value in "spawns"; what is refused, as a later test shows, is a
    // template nested inside itself.
    run.Write("Squad", R"({"layer": "Enemy", "components": {"Unit": {"level": 3, "speed": 2, "spawns": "Squad"}},
        "children": [{"name": "Man", "components": {"Unit": {"leader": "/", "targets": ["..", "."]}}}]})");

    // Fields merge one by one: speed 5 replaces 2 while level 3 stays, and "overrides" reaches the
    // nested Man by its path.
    Object& army = run.Spawn(R"({"children": [{"template": "Squad", "position": [1, 2, 3],
        "components": {"Unit": {"speed": 5, "color": "#FF000080", "base": {"level": 9}}},
        "overrides": {"Man": {"components": {"Unit": {"mood": "Angry", "enabled": false}}}}}]})");

    Unit& squad = army.Find("Squad")->Require<Unit>();
    Unit& man = army.Find("Squad/Man")->Require<Unit>();
    EXPECT_EQ(squad.stats.level, 3);
    EXPECT_EQ(squad.stats.speed, 5);
    EXPECT_EQ(squad.stats.base->level, 9);
    // The last pair of digits is the alpha: hexadecimal 80 is 128 of 255.
    EXPECT_EQ(squad.color, (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(squad.spawns, Content::LoadTemplate("Squad"));
    EXPECT_EQ(man.mood, Mood::Angry);
    EXPECT_FALSE(man.IsRunning());
    EXPECT_EQ(man.Owner().Layer(), squad.Owner().Layer());
    // The path "/" stops at the root of the template it was written in, so it means the squad and
    // not the army above.
    EXPECT_EQ(man.leader.Get(), &squad);
    EXPECT_THAT(man.GetTransform().Position(), Testing::IsAt({1, 2, 3}));

    // A clone of part of the live scene: only what lies inside it is pointed at copies.
    Unit& copy = Instantiate(man.Owner()).Require<Unit>();
    // The ".." lies outside the clone and still means the live squad, while "." lies inside and
    // follows the copy.
    EXPECT_THAT(copy.stats.targets, testing::ElementsAre(Ref(squad.GetTransform()), Ref(copy.GetTransform())));
}

TEST(Content, FingerprintsDifferIfAnyAuthoredFieldDiffersAndOnlyThen)
{
    Testing::TestRun run(RegisterUnit);
    run.Write("Squad", R"({"components": {"Unit": {}}})");
    run.Write("Army", R"({"components": {"Unit": {}}})");
    const std::map<std::string, std::string> original = {{"level", "2"},
                                                         {"speed", "3"},
                                                         {"mood", R"("Angry")"},
                                                         {"color", R"("#FF0000")"},
                                                         {"base", R"({"level": 9})"},
                                                         {"spawns", R"("Squad")"}};
    // Every spawn has a child Man, so that "targets" can name it and the objects differ by Unit's
    // fields alone.
    const auto fingerprint = [&](const std::map<std::string, std::string>& fields) {
        std::string members;
        for (const auto& [name, value] : fields)
            members += fmt::format(R"({}"{}": {})", members.empty() ? "" : ", ", name, value);
        return FingerprintOf(
            run.Spawn(fmt::format(R"({{"children": [{{"name": "Man"}}], "components": {{"Unit": {{{}}}}}}})", members))
                .Require<Unit>());
    };
    const std::optional<std::string> first = fingerprint(original);
    // Without this check, two missing fingerprints would pass as equal in the next comparison.
    ASSERT_TRUE(first.has_value());
    // An asset written in place is new on each load, and counts by its fields.
    EXPECT_EQ(fingerprint(original), first);

    // One field changes at a time. The colour moves by 1 of 255, "base" is tried with other
    // contents and with none, and "leader" and "targets" are unset in the original.
    const std::pair<std::string, std::string> changes[] = {{"level", "3"},
                                                           {"speed", "3.5"},
                                                           {"mood", R"("Calm")"},
                                                           {"color", R"("#FF0001")"},
                                                           {"base", R"({"level": 8})"},
                                                           {"base", "null"},
                                                           {"spawns", R"("Army")"},
                                                           {"leader", R"(".")"},
                                                           {"targets", R"(["Man"])"}};
    for (const auto& [name, value] : changes)
    {
        auto fields = original;
        fields[name] = value;
        EXPECT_NE(fingerprint(fields), first) << name << " " << value;
    }

    // One field without a fingerprint leaves the whole behaviour without one, instead of being
    // passed over.
    EXPECT_EQ(FingerprintOf(run.Spawn(R"({"components": {"Scribe": {"rune": 3}}})").Require<Scribe>()), std::nullopt);
}

TEST(Content, ABrokenFileGivesOneErrorThatNamesThePlaceAndEndsTheRun)
{
    // Puts the fragment into a child, so that the message has to give the path "Bad/Kid"; kidUnit
    // goes one level deeper, into the fields of a Unit.
    const auto kid = [](const std::string& rest) { return R"({"children": [{"name": "Kid", )" + rest + "}]}"; };
    const auto kidUnit = [&](const std::string& fields) { return kid(R"("components": {"Unit": {)" + fields + "}}"); };
    // Pairs of content and a part of the message it must give. 3000000000 lies above the int limit
    // of 2147483647, and in "targets" the "." is valid, so the index reported must be 1.
    const std::pair<std::string, std::string> cases[] = {
        {"", "Bad.json: broken JSON"},
        {std::string(5000, '['), "Bad.json: the file is nested too deeply"},
        {"[]", "Bad.json: expected a record"},
        {kid(R"("template": "Gone")"), R"(object "Bad/Kid", field "template": Gone.json: there is no such file)"},
        {kid(R"("template": "Loop")"),
         R"(Loop.json, object "Loop/Bad", field "template": the template "./Bad" contains)"},
        {kid(R"("postion": 1)"), R"(object "Bad/Kid", field "postion": there is no such field)"},
        {kid(R"("position": [1, 2])"), R"(field "position": expected 3 numbers)"},
        {kid(R"("layer": "Lava")"), R"(field "layer": there is no layer "Lava")"},
        {kid(R"("overrides": {"Arm": {}})"), R"(field "overrides.Arm": there is no such object)"},
        {kid(R"("components": {"Unicorn": {}})"), R"(field "components.Unicorn": there is no such class)"},
        {kid(R"("components": {"Camera": {"nearPlane": 0}})"), R"(field "Camera": "nearPlane" must)"},
        {kidUnit(R"("sped": 1)"), "field \"Unit.sped\": there is no such field"},
        {kidUnit(R"("speed": "fast")"), "field \"Unit.speed\": expected a number, found string"},
        {kidUnit(R"("level": 3000000000)"), "field \"Unit.level\": expected a number from"},
        {kidUnit(R"("mood": "Sad")"), "field \"Unit.mood\": expected one of Calm, Angry"},
        {kidUnit(R"("color": "red")"), "field \"Unit.color\": expected a colour"},
        {kidUnit(R"("targets": [".", "Arm"])"), "field \"Unit.targets[1]\": there is no object \"Arm\""},
        {kidUnit(R"("leader": "..")"), "field \"Unit.leader\": the object \"..\" has no Unit"},
        {kidUnit(R"("base": "Circle")"), "the asset contains itself"},
    };
    for (const auto& [json, message] : cases)
    {
        // A fresh run for each case, since the error ends the run.
        Testing::TestRun run(RegisterUnit);
        run.Write("Bad", json);
        // These two matter only where Bad refers to them: Bad holds Loop, which holds Bad again,
        // and Circle is its own base.
        run.Write("Loop", R"({"children": [{"template": "./Bad"}]})");
        run.Write("Circle", R"({"base": "Circle"})");

        Scenes::LoadInBackground("Bad");
        run.Step(2);

        // A single matcher in ElementsAre demands exactly one error, so a follow-up message would
        // fail the case too.
        EXPECT_THAT(run.log.TakeErrors(), testing::ElementsAre(AllOf(HasSubstr("Bad"), HasSubstr(message))));
        EXPECT_EQ(Application::ExitStatus(), 1);
    }
}

} // namespace
} // namespace Kelvo
