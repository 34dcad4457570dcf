/*
 * Declares one `Register` per feature, told apart by namespace alone, so that `Game::Register` can
 * call them without including the features' own headers. The order here is alphabetical and has no
 * effect; the order of the calls does. Each declaration must match its definition in namespace and
 * signature, or the program does not link.
 */
#pragma once

namespace Kelvo {
class Registry;
}

// The registration of each feature folder, which `Game::Register` calls in order.

namespace Game::Scripts::Character {
void Register(Kelvo::Registry& registry);
}

namespace Game::Scripts::Character::Enemy {
void Register(Kelvo::Registry& registry);
}

namespace Game::Scripts::Character::Player {
void Register(Kelvo::Registry& registry);
}

namespace Game::Scripts::GameUI {
void Register(Kelvo::Registry& registry);
}

namespace Game::Scripts::InGameUI {
// Defined in the `SettingsUI` folder, whose name differs from this namespace.
void Register(Kelvo::Registry& registry);
}

namespace Game::Scripts::Level {
void Register(Kelvo::Registry& registry);
}

namespace Game::Scripts::LevelEndUI {
void Register(Kelvo::Registry& registry);
}

namespace Game::Scripts::Parenting {
void Register(Kelvo::Registry& registry);
}

namespace Game::Scripts::SceneManagement {
// Called before the others, so its start-up hooks also subscribe ahead of those of later features.
void Register(Kelvo::Registry& registry);
}

namespace Game::Scripts::Services {
void Register(Kelvo::Registry& registry);
}

namespace Game::Scripts::Sound {
void Register(Kelvo::Registry& registry);
}

namespace Game::Scripts::Spawner {
void Register(Kelvo::Registry& registry);
}

namespace Game::Scripts::TempGame {
void Register(Kelvo::Registry& registry);
}

namespace Game::Scripts::Weapon {
void Register(Kelvo::Registry& registry);
}

namespace Game::Scripts::Weapon::Ability::Bow {
void Register(Kelvo::Registry& registry);
}

namespace Game::Scripts::Weapon::Bow {
void Register(Kelvo::Registry& registry);
}

namespace Game::Scripts::Weapon::Catapult {
void Register(Kelvo::Registry& registry);
}

namespace Game::Scripts::Weapon::Trajectory {
// A different function from `ZorvaPlugins::Trajectory::Register` below; `Game::Register` calls
// both.
void Register(Kelvo::Registry& registry);
}

namespace ZorvaPlugins::Trajectory {
void Register(Kelvo::Registry& registry);
}
