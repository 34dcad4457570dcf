/*
 * Checks every template once the content is loaded, so that a badly built prefab is reported under
 * its field's name before any system makes something from it. The plain references are checked
 * first, as the later checks look inside the templates.
 */
#include "game/Level/PrefabReferences.h"

#include "game/Character/Enemy/EnemyComps.h"
#include "game/LevelEnd/LevelEndComps.h"
#include "game/Shared/Needs.h"
#include "game/Sound/SoundComps.h"
#include "game/Weapon/Bow/BowComps.h"
#include "game/Weapon/Catapult/CatapultComps.h"

namespace Game::Scripts {

using namespace Sound;

namespace {

/// Without its button an end screen is a dead end.
template <class ButtonComp>
void CheckEndScreen(const Template& screen, std::string_view field)
{
    const auto* button = screen.Root().GetInChildren<SerializedComponent<ButtonComp>>();
    // When no button is found, the root stands in for its owner, so `CheckHas` still has an object
    // to examine and no null pointer is followed.
    const Object& holder = button ? button->Owner() : screen.Root();
    CheckHas<ButtonComp>(holder, field);
    // The entity is required on the button's own object; one elsewhere on the screen does not
    // count.
    Check(holder.Get<GameObjectEntity>(), field, "must have a GameObjectEntity on its button");
}

} // namespace

void PrefabReferences::OnContentLoaded()
{
    CheckReferences(*this);
    CheckEndScreen<LevelEndUI::ContinueButtonComp>(levelComplete, "levelComplete");
    CheckEndScreen<LevelEndUI::RestartButtonComp>(levelFailed, "levelFailed");
    CheckPrefab<AudioSourceComp>(soundEntity, "soundEntity");
    CheckPrefab<HitSoundComp>(hitSoundEntity, "hitSoundEntity");
    CheckPrefab<Character::Enemy::WaveWalkerComp>(waveWalkerPrefab, "waveWalkerPrefab");

    CheckPrefab<Weapon::Bow::ArrowComp, AbilitySoundComp>(defaultArrowPrefab, "defaultArrowPrefab");
    CheckOwnWeaponSound(defaultArrowPrefab.Root(), "defaultArrowPrefab");
    CheckPrefab<Weapon::Catapult::CatapultProjectileComp, WeaponSoundComp>(defaultBoulderPrefab,
                                                                           "defaultBoulderPrefab");
    // This proves only that there is a child; keeping the ball first is up to whoever edits the
    // prefab.
    Check(defaultBoulderPrefab.Root().GetTransform().ChildCount() > 0, "defaultBoulderPrefab",
          "must have its ball as its first child");

    CheckEffect(arrowShootParticle, "arrowShootParticle");
    CheckEffect(boulderShootParticle, "boulderShootParticle");
    CheckEffect(boulderExplosionParticle, "boulderExplosionParticle");
}

} // namespace Game::Scripts
