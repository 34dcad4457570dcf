/*
 * Defines two records of player data to be saved: the level progress, and the switches for
 * vibration and sound. Progress starts at 1 and goes up one level at a time, and `Validate` throws
 * on anything lower.
 */
#pragma once

#include "base/Errors.h"
#include "save/SerializedData.h"

#include <limits>

namespace Game::Scripts::InGameUI {

struct PlayerProgressionData : Zorva::Save::SerializedData<PlayerProgressionData>
{
    static constexpr Zorva::Save::SaveSettingsAttribute SaveSettings{"player_progression", 3};

    void Validate() const override
    {
        if (lastUnlockedLevel < 1)
            throw Zorva::ArgumentError("lastUnlockedLevel is below 1");
    }

    void UnlockNextLevel()
    {
        // At the largest `int` the level stays as it is, because one more increment would be
        // signed overflow, which is undefined.
        if (lastUnlockedLevel < std::numeric_limits<int>::max())
            ++lastUnlockedLevel;
    }

    int lastUnlockedLevel = 1;
};
BOOST_DESCRIBE_STRUCT(PlayerProgressionData, (), (lastUnlockedLevel))

struct PlayerSettingsData : Zorva::Save::SerializedData<PlayerSettingsData>
{
    static constexpr Zorva::Save::SaveSettingsAttribute SaveSettings{"player_settings_data", 3};

    bool vibrationOn = true;
    bool SoundOn = true;
};
BOOST_DESCRIBE_STRUCT(PlayerSettingsData, (), (vibrationOn, SoundOn))

} // namespace Game::Scripts::InGameUI
