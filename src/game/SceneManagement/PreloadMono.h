#pragma once

#include "engine/scene/Behaviour.h"

/// In the first scene: sets the device up, starts the services and goes on to the last unlocked level.
class PreloadMono : public Kelvo::Behaviour
{
public:
    /// One family of graphics chips draws wrongly with multisampling.
    static void FitQualityTo(std::string_view deviceName);

private:
    void OnCreate() override;
    void OnStart() override;
};
