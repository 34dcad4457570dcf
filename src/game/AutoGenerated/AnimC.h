/*
 * Gives compile-time names and hashes for animator parameters, states and events. State texts are
 * written out once in StateName, and StateHash derives each hash from the constant of the same
 * name, so an added state needs an entry in both. Of the four parameter groups, just Float holds
 * an entry. Event names are kept as text with no hash beside them. The constants are inline, so
 * including the header in many source files still yields a single definition of each.
 */
#pragma once

#include "engine/NameHash.h"

/// The names in the project's animator controllers.
namespace AnimC {

namespace Float {
// The type is fixed as std::int32_t here, while the state hashes below take whatever type NameHash
// returns. Being constexpr, the initializer must be computable at compile time, so no hashing of
// it is left for run time.
inline constexpr std::int32_t Speed = Kelvo::NameHash("Speed");
}

namespace Int {
}
namespace Trigger {
}
namespace Bool {
}

namespace StateName {
// The text holds the layer, a dot and the state; the identifier puts underscores for characters
// that C++ names cannot contain. These views point at string literals, which live as long as the
// program, so they can be kept without copying the characters.
inline constexpr std::string_view Base_Layer_IdleRunBlendTree = "Base Layer.IdleRunBlendTree";
inline constexpr std::string_view Base_Layer_CrusaderTankAttack_1 = "Base Layer.CrusaderTankAttack_1";
inline constexpr std::string_view Base_Layer_CrusaderTankAttack_2 = "Base Layer.CrusaderTankAttack_2";
inline constexpr std::string_view Base_Layer_CrusaderTankAttack_3 = "Base Layer.CrusaderTankAttack_3";
inline constexpr std::string_view Base_Layer_walk = "Base Layer.walk";
// The space in "walk 0" becomes an underscore in the identifier. This is a separate state from
// plain "walk" above: the suffix is part of the text and so of what is hashed.
inline constexpr std::string_view Base_Layer_walk_0 = "Base Layer.walk 0";
inline constexpr std::string_view Base_Layer_run = "Base Layer.run";
inline constexpr std::string_view Base_Layer_run_0 = "Base Layer.run 0";
// Spelling and letter case are part of the name. Altering the literal would alter the text hashed
// below, while the identifier could be renamed without affecting the value.
inline constexpr std::string_view Base_Layer_battle_poze = "Base Layer.battle poze";
inline constexpr std::string_view Base_Layer_side_step = "Base Layer.side step";
inline constexpr std::string_view Base_Layer_side_step_0 = "Base Layer.side step 0";
inline constexpr std::string_view Base_Layer_atack1 = "Base Layer.atack1";
inline constexpr std::string_view Base_Layer_atack2 = "Base Layer.atack2";
inline constexpr std::string_view Base_Layer_atack3 = "Base Layer.atack3";
inline constexpr std::string_view Base_Layer_jump = "Base Layer.jump";
inline constexpr std::string_view Base_Layer_gethit = "Base Layer.gethit";
inline constexpr std::string_view Base_Layer_death = "Base Layer.death";
inline constexpr std::string_view Base_Layer_atack_shield = "Base Layer.atack shield";
inline constexpr std::string_view Base_Layer_idle1 = "Base Layer.idle1";
inline constexpr std::string_view Base_Layer_idle1_0 = "Base Layer.idle1 0";
inline constexpr std::string_view Base_Layer_idle3 = "Base Layer.idle3";
inline constexpr std::string_view Base_Layer_idle2 = "Base Layer.idle2";
inline constexpr std::string_view Base_Layer_TrgtMove01 = "Base Layer.TrgtMove01";
inline constexpr std::string_view Base_Layer_TrgtMove02 = "Base Layer.TrgtMove02";
// This ends in the same words as the first entry but is a different state; a search for the bare
// ending would match both.
inline constexpr std::string_view Base_Layer_BasicIdleRunBlendTree = "Base Layer.BasicIdleRunBlendTree";
inline constexpr std::string_view Base_Layer_BasicAttack_1 = "Base Layer.BasicAttack_1";
inline constexpr std::string_view Base_Layer_LevelComplete = "Base Layer.LevelComplete";
inline constexpr std::string_view Base_Layer_LevelFailedReveal = "Base Layer.LevelFailedReveal";
inline constexpr std::string_view Base_Layer_SettingsReveal = "Base Layer.SettingsReveal";
inline constexpr std::string_view Base_Layer_Empty = "Base Layer.Empty";
inline constexpr std::string_view Base_Layer_SettingsHide = "Base Layer.SettingsHide";
inline constexpr std::string_view Base_Layer_CastleDoor = "Base Layer.CastleDoor";
inline constexpr std::string_view Base_Layer_New_State = "Base Layer.New State";
inline constexpr std::string_view Base_Layer_BowFire = "Base Layer.BowFire";
// The underscore after Catapult is in the text itself, unlike the last one in Base_Layer_walk_0,
// which stands for a space. An identifier therefore cannot be turned back into its text by rule;
// read the literal.
inline constexpr std::string_view Base_Layer_Catapult_fire = "Base Layer.Catapult_fire";
inline constexpr std::string_view Base_Layer_Catapult_reload = "Base Layer.Catapult_reload";
inline constexpr std::string_view Base_Layer_Idle_02 = "Base Layer.Idle_02";
inline constexpr std::string_view Base_Layer_Idle_01 = "Base Layer.Idle_01";
inline constexpr std::string_view Base_Layer_Running = "Base Layer.Running";
// AnimationUtils::Attack is the bare word that follows an enemy's prefix, so the two join to this
// text when the prefix is "Base Layer.".
inline constexpr std::string_view Base_Layer_Attack = "Base Layer.Attack";
} // namespace StateName

namespace StateHash {
// Hashing the constant instead of a second literal keeps text and hash from drifting apart.
// StateName must stay above this group, because C++ needs each constant declared before it is
// used. The full text is the input, layer part included, so hashing "IdleRunBlendTree" alone is
// not equivalent.
inline constexpr auto Base_Layer_IdleRunBlendTree = Kelvo::NameHash(StateName::Base_Layer_IdleRunBlendTree);
inline constexpr auto Base_Layer_CrusaderTankAttack_1 = Kelvo::NameHash(StateName::Base_Layer_CrusaderTankAttack_1);
inline constexpr auto Base_Layer_CrusaderTankAttack_2 = Kelvo::NameHash(StateName::Base_Layer_CrusaderTankAttack_2);
inline constexpr auto Base_Layer_CrusaderTankAttack_3 = Kelvo::NameHash(StateName::Base_Layer_CrusaderTankAttack_3);
inline constexpr auto Base_Layer_walk = Kelvo::NameHash(StateName::Base_Layer_walk);
// The input is "Base Layer.walk 0" with its space, as StateName holds it, not the underscored
// identifier.
inline constexpr auto Base_Layer_walk_0 = Kelvo::NameHash(StateName::Base_Layer_walk_0);
inline constexpr auto Base_Layer_run = Kelvo::NameHash(StateName::Base_Layer_run);
inline constexpr auto Base_Layer_run_0 = Kelvo::NameHash(StateName::Base_Layer_run_0);
inline constexpr auto Base_Layer_battle_poze = Kelvo::NameHash(StateName::Base_Layer_battle_poze);
inline constexpr auto Base_Layer_side_step = Kelvo::NameHash(StateName::Base_Layer_side_step);
inline constexpr auto Base_Layer_side_step_0 = Kelvo::NameHash(StateName::Base_Layer_side_step_0);
inline constexpr auto Base_Layer_atack1 = Kelvo::NameHash(StateName::Base_Layer_atack1);
inline constexpr auto Base_Layer_atack2 = Kelvo::NameHash(StateName::Base_Layer_atack2);
inline constexpr auto Base_Layer_atack3 = Kelvo::NameHash(StateName::Base_Layer_atack3);
inline constexpr auto Base_Layer_jump = Kelvo::NameHash(StateName::Base_Layer_jump);
inline constexpr auto Base_Layer_gethit = Kelvo::NameHash(StateName::Base_Layer_gethit);
inline constexpr auto Base_Layer_death = Kelvo::NameHash(StateName::Base_Layer_death);
inline constexpr auto Base_Layer_atack_shield = Kelvo::NameHash(StateName::Base_Layer_atack_shield);
inline constexpr auto Base_Layer_idle1 = Kelvo::NameHash(StateName::Base_Layer_idle1);
inline constexpr auto Base_Layer_idle1_0 = Kelvo::NameHash(StateName::Base_Layer_idle1_0);
inline constexpr auto Base_Layer_idle3 = Kelvo::NameHash(StateName::Base_Layer_idle3);
inline constexpr auto Base_Layer_idle2 = Kelvo::NameHash(StateName::Base_Layer_idle2);
inline constexpr auto Base_Layer_TrgtMove01 = Kelvo::NameHash(StateName::Base_Layer_TrgtMove01);
inline constexpr auto Base_Layer_TrgtMove02 = Kelvo::NameHash(StateName::Base_Layer_TrgtMove02);
inline constexpr auto Base_Layer_BasicIdleRunBlendTree = Kelvo::NameHash(StateName::Base_Layer_BasicIdleRunBlendTree);
inline constexpr auto Base_Layer_BasicAttack_1 = Kelvo::NameHash(StateName::Base_Layer_BasicAttack_1);
inline constexpr auto Base_Layer_LevelComplete = Kelvo::NameHash(StateName::Base_Layer_LevelComplete);
inline constexpr auto Base_Layer_LevelFailedReveal = Kelvo::NameHash(StateName::Base_Layer_LevelFailedReveal);
inline constexpr auto Base_Layer_SettingsReveal = Kelvo::NameHash(StateName::Base_Layer_SettingsReveal);
inline constexpr auto Base_Layer_Empty = Kelvo::NameHash(StateName::Base_Layer_Empty);
inline constexpr auto Base_Layer_SettingsHide = Kelvo::NameHash(StateName::Base_Layer_SettingsHide);
inline constexpr auto Base_Layer_CastleDoor = Kelvo::NameHash(StateName::Base_Layer_CastleDoor);
inline constexpr auto Base_Layer_New_State = Kelvo::NameHash(StateName::Base_Layer_New_State);
inline constexpr auto Base_Layer_BowFire = Kelvo::NameHash(StateName::Base_Layer_BowFire);
inline constexpr auto Base_Layer_Catapult_fire = Kelvo::NameHash(StateName::Base_Layer_Catapult_fire);
inline constexpr auto Base_Layer_Catapult_reload = Kelvo::NameHash(StateName::Base_Layer_Catapult_reload);
inline constexpr auto Base_Layer_Idle_02 = Kelvo::NameHash(StateName::Base_Layer_Idle_02);
inline constexpr auto Base_Layer_Idle_01 = Kelvo::NameHash(StateName::Base_Layer_Idle_01);
inline constexpr auto Base_Layer_Running = Kelvo::NameHash(StateName::Base_Layer_Running);
inline constexpr auto Base_Layer_Attack = Kelvo::NameHash(StateName::Base_Layer_Attack);
} // namespace StateHash

namespace Event {
inline constexpr std::string_view FootStep = "FootStep";
inline constexpr std::string_view AttackStart = "AttackStart";
// Events carry no layer part: this is the plain word "Attack", whereas the state is "Base
// Layer.Attack". Both are string views, so the compiler does not notice if one is passed for the
// other.
inline constexpr std::string_view Attack = "Attack";
} // namespace Event

} // namespace AnimC
