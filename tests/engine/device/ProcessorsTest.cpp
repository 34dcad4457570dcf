#include "engine/device/Application.h"
#include "engine/device/Window.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <thread>

namespace Kelvo {
namespace {

// A process that taskset or a container holds to a few processors of a bigger machine is a small machine, and the
// software renderer counts it so.
TEST(Processors, AreThoseThatTheProcessMayRunOnNotAllOfTheMachine)
{
    cpu_set_t before;
    ASSERT_EQ(sched_getaffinity(0, sizeof before, &before), 0);
    int first = 0;
    while (!CPU_ISSET(first, &before))
        ++first;

    for (const int wanted : {1, 2})
    {
        cpu_set_t held;
        CPU_ZERO(&held);
        for (int cpu = first; cpu < CPU_SETSIZE && CPU_COUNT(&held) < wanted; ++cpu)
            if (CPU_ISSET(cpu, &before))
                CPU_SET(cpu, &held);
        if (CPU_COUNT(&held) < wanted)
            continue;
        ASSERT_EQ(sched_setaffinity(0, sizeof held, &held), 0);
        EXPECT_EQ(Application::ProcessorCount(), wanted);
    }
    ASSERT_EQ(sched_setaffinity(0, sizeof before, &before), 0);
    EXPECT_EQ(Application::ProcessorCount(), CPU_COUNT(&before));
    EXPECT_LE(Application::ProcessorCount(), static_cast<int>(std::thread::hardware_concurrency()));
}

// Up to eight, a software renderer starts one thread for each processor, which pays; past that, more threads cost more
// than they bring.
TEST(Processors, GiveASoftwareRendererAThreadEachUpToEight)
{
    for (const auto& [processors, threads] : std::initializer_list<std::pair<int, std::optional<int>>>{
             {1, std::nullopt}, {2, std::nullopt}, {4, std::nullopt}, {8, std::nullopt}, {9, 8}, {15, 8}, {64, 8}})
        EXPECT_EQ(SoftwareRendererThreadsFor(processors), threads) << processors;
}

} // namespace
} // namespace Kelvo
