#pragma once

#include "engine/animation/Animator.h"
#include "game/Data/PlayerData.h"
#include "game/Shared/Gameplay.h"

namespace Game::Scripts::InGameUI {

/// The settings panel. Its changes reach the disk with the next automatic save.
class SettingsSystem : public SystemBase
{
public:
    void Awake();
    void UpdateSettingsButtons();
    void Update();

private:
    void TogglePause(Animator& panel);
    void ToggleVibration();
    void ToggleSound();

    std::shared_ptr<PlayerSettingsData> playerSettingsData;
};

} // namespace Game::Scripts::InGameUI
