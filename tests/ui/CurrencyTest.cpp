/*
 * Checks how earnings travel as flying coins from a spawner to a counter. A purse holds the full
 * value and the part not yet ready to be displayed, so the counter shows the difference until
 * coins land. The tests click or change the components directly, then step the run so that the
 * systems launch and land coins. They also cover several spawners, entities that die during a
 * flight, amounts read from content and the curve of a flight.
 */
#include "ui/CurrencyComps.h"
#include "ui/Gallery.h"
#include "ui/UICurvedMovement.h"
#include "ui/VisualComps.h"

namespace Zorva::UI {
namespace {

using Ecs::Entity;
using Kelvo::Vec2;
using namespace Testing;

struct Currency : Gallery
{
    CurrencyDataComp& Purse() const { return Get<CurrencyDataComp>("Counter"); }
    CurrencySpawnerComp& Spawner() const { return Get<CurrencySpawnerComp>("Earn"); }
    const std::string& Shown() const { return Get<TextComp>("Counter").text(); }
    static int Flying(Entity spawner) { return spawner.GetComponent<CurrencySpawnerComp>().liveParticles; }

    /// Another spawner, which is its own data entity with 10 pending.
    Entity AddRival(int priority)
    {
        // It starts as a copy of Earn's spawner, so a coin is worth the same, but it is pointed at
        // its own purse, which displays 0 until its coin lands.
        const Entity rival = level->world.CreateEntity(Spawner());
        rival.AddComponent(CurrencyDataComp{.value = 10, .notReadyToBeDisplayed = 10});
        rival.GetComponent<CurrencySpawnerComp>().currencyDataEntity = rival;
        rival.GetComponent<CurrencySpawnerComp>().priority = priority;
        return rival;
    }
};

TEST_F(Currency, CoinsCarryEarningsToTheCounterWithTheRemainderOnTheLast)
{
    Click("Earn");
    EXPECT_EQ(Spawner().liveParticles, 2);
    EXPECT_EQ(Shown(), "100000000000000000000");

    ASSERT_TRUE(run.StepUntil([&] { return Spawner().liveParticles == 1; }));
    // The 25 earned fly as coins of 10 and 15, and either may land first. The balance is beyond 64
    // bits, so every digit of the text counts.
    EXPECT_THAT(Shown(), testing::AnyOf("100000000000000000010", "100000000000000000015"));
    run.StepFor(0.9f);
    EXPECT_EQ(Shown(), "100000000000000000025");
    EXPECT_EQ(Purse().liveParticleValues, 0);
    EXPECT_THAT(Vec2(level->GetTransform().Children().back()->Position()), IsAt(CenterOf("Counter")));
}

TEST_F(Currency, LessThanOneCoinsWorthWaitsAndTooMuchIsAnError)
{
    // 7 of the 107 are pending, too few for a coin, so 100 stays on show.
    Purse().Init(107, 7);
    run.StepFor(1);
    EXPECT_EQ(Shown(), "100");

    // With the 7 still pending this exceeds 32 bits. The error is not thrown here but logged when
    // the frame runs.
    Purse().Update(INT32_MAX);
    run.Step();
    EXPECT_THAT(run.log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("32 bits")));
}

TEST_F(Currency, TooMuchIsAnErrorOfThatSpawnerAloneAndTheRestOfTheUiGoesOn)
{
    const Entity rival = AddRival(0);
    Purse().Init(0, 7);
    Purse().Update(INT32_MAX);
    Click("Toggle");
    // One for each of the click's two frames.
    const auto named = testing::AllOf(testing::HasSubstr("Earn"), testing::HasSubstr("32 bits"));
    EXPECT_THAT(run.log.TakeErrors(), testing::ElementsAre(named, named));
    // The rival's 10 make one coin, which takes off although Earn's spawner failed in the same
    // frames.
    EXPECT_EQ(Flying(rival), 1);
    EXPECT_TRUE(At("Toggle/On").IsActive());
}

TEST_F(Currency, IconsWorthNothingAreFlaggedAndNeverFly)
{
    EXPECT_EQ(CurrencySpawnerSerialized().CH_Validate(), "currencyPerCurrencyParticle must be greater than 0");

    // Set at run time, a zero gets past the validation, so the launch itself must cope with it.
    Spawner().currencyPerCurrencyParticle = 0;
    Click("Earn");
    EXPECT_EQ(Spawner().liveParticles, 0);
}

TEST_F(Currency, LowerPrioritiesWaitUntilTheHigherHaveLandedEvenIfPaused)
{
    const Entity never = AddRival(-1);
    const Entity low = AddRival(1);
    const Entity high = AddRival(3);
    high.GetComponent<CurrencySpawnerComp>().pause = true;
    run.Step();
    // The paused spawner launches nothing and still holds back the lower one.
    EXPECT_EQ(Flying(high) + Flying(low), 0);

    high.GetComponent<CurrencySpawnerComp>().pause = false;
    ASSERT_TRUE(run.StepUntil([&] { return Flying(low) == 1; }));
    // The low coin has only just taken off, so the high one's 10 must already be on display.
    EXPECT_EQ(high.GetComponent<CurrencyDataComp>().DisplayValue(), 10);
    run.StepFor(2);
    EXPECT_EQ(never.GetComponent<CurrencyDataComp>().DisplayValue(), 0);
}

TEST_F(Currency, CoinsArriveOnceAfterTheirSpawnerHasGone)
{
    Click("Earn");
    EntityOf("Earn").Destroy();
    run.StepFor(2);
    // Exactly 25 more: the coins in flight are neither lost with their spawner nor paid twice.
    EXPECT_EQ(Shown(), "100000000000000000025");
}

TEST_F(Currency, CoinsForADeadCounterDoNotPayItsSuccessor)
{
    Click("Earn");
    EntityOf("Counter").Destroy();
    // It is created right after the counter died and while coins are in flight. Were it mistaken
    // for the old counter, it would display their value. The spawner must still count them as
    // landed.
    const Entity successor = level->world.CreateEntity(CurrencyDataComp{});
    run.StepFor(2);
    EXPECT_EQ(Spawner().liveParticles, 0);
    EXPECT_EQ(successor.GetComponent<CurrencyDataComp>().DisplayValue(), 0);
}

TEST_F(Currency, ContentStatesAmountsInDecimal)
{
    const auto read = [&](std::string_view json) {
        return run.Spawn(fmt::format(R"({{"components": {{"CurrencyDataSerialized": {{"value": {}}}}}}})", json))
            .Require<CurrencyDataSerialized>()
            .component.value;
    };
    // Leading zeros do not make a number octal: "010" is 10, not 8.
    for (const auto& [json, value] : {std::pair{"-12", -12}, {R"("010")", 10}, {R"("-009")", -9}, {R"("00")", 0}})
        EXPECT_EQ(read(json), value);
    // The long one is a bare JSON number, too large for a 64-bit integer.
    for (const char* json : {R"("0x10")", R"("")", R"("-")", R"("1 2")", "1.5", "100000000000000000000", "[]"})
        EXPECT_THROW(read(json), ContentError) << json;
}

TEST_F(Currency, FlightsSwerveButStayInTheirRectangle)
{
    const Kelvo::UiRect& bounds = At("List").Require<Kelvo::UiRect>();
    Kelvo::Transform& icon = run.Spawn(R"({"position": [0, 0, 7]})").GetTransform();
    float widest = 0;
    for (int flight = 0; flight < 20; ++flight)
    {
        const auto runner = UIMoveCurved(Tween::Tween(icon, false), 1, bounds, {100, 480}, {400, 480});
        // Steps of 0.05 pass through the middle of the flight, where the curve is widest, so the
        // peak is sampled.
        while (!runner.UpdateForward(0.05f))
            widest = std::max(widest, std::abs(icon.Position().y - 480));
        EXPECT_THAT(icon.Position(), IsAt(Kelvo::Vec3(400, 480, 7)));
    }
    // With both control points on the edge, 150 away, the curve gets three quarters of the way there.
    EXPECT_NEAR(widest, 112.5f, 0.1);

    // A flight that ends where it starts has no direction to swerve from, and the icon must stay
    // put.
    UIMoveCurved(Tween::Tween(icon, false), 1, bounds, {200, 400}, {200, 400}).UpdateForward(0.5f);
    EXPECT_THAT(icon.Position(), IsAt(Kelvo::Vec3(200, 400, 7)));
}

} // namespace
} // namespace Zorva::UI
