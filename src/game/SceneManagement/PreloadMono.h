#pragma once

#include "engine/scene/Behaviour.h"

/// In the first scene: sets the device up, starts the services and goes on to the last unlocked level.
class PreloadMono : public Kelvo::Behaviour
{
public:
    /// One family of graphics chips draws wrongly with multisampling. A software renderer draws every sample in
    /// full, so it smooths edges once the world is drawn instead, and it presents each frame late. What pays on a
    /// software renderer also depends on the `processors` that it and the game share. Says in the log what it chose.
    static void FitQualityTo(std::string_view deviceName, int processors);

    /// A start-up hook. A boot scene without this behaviour would sit on the screen for ever.
    static void CheckBootScene();

private:
    void OnCreate() override;
    void OnStart() override;
};
