#pragma once

#include "bridge/SerializedComponent.h"
#include "core/FloatRange.h"
#include "engine/canvas/UiRect.h"
#include "engine/content/Field.h"
#include "engine/content/Template.h"

// Slow to compile: keep this header out of other headers.
#include <boost/multiprecision/cpp_int.hpp>

namespace Zorva::UI {

/// A whole number of any size.
using Amount = boost::multiprecision::cpp_int;

struct CurrencyDataComp : Ecs::IComponent
{
    /// The last `newlyEarnedValue` of `realValue` is still to fly in.
    void Init(const Amount& realValue, const Amount& newlyEarnedValue);
    void Update(Amount newlyEarnedValue);

    Amount DisplayValue() const { return value - notReadyToBeDisplayed; }

    /// What is really owned.
    Amount value;
    /// Earned, but its icons have not arrived.
    Amount notReadyToBeDisplayed;
    /// The part of that which is in flight.
    Amount liveParticleValues;
};
BOOST_DESCRIBE_STRUCT(CurrencyDataComp, (), (value, notReadyToBeDisplayed, liveParticleValues))
using CurrencyDataSerialized = EcsKelvo::SerializedComponent<CurrencyDataComp>;

/// Mirrors an amount, so that a display redraws only when it has to.
struct CurrencyReferenceComp : Ecs::IComponent
{
    /// True if the value changed, which it need not on the first assignment.
    bool Update(const Amount& newValue, bool& firstAssignment);

    Ecs::Entity currencyDataEntity;
    Amount value;
    bool assigned = false;
};

class CurrencyReferenceSerialized : public EcsKelvo::SerializedComponent<CurrencyReferenceComp>
{
public:
    CurrencyReferenceComp GetComponent() override;

    Kelvo::Ref<EcsKelvo::GameObjectEntity> intDisplayDataEntity;

private:
    void OnContentLoaded() override;
};
BOOST_DESCRIBE_STRUCT(CurrencyReferenceSerialized, (EcsKelvo::SerializedComponent<CurrencyReferenceComp>),
                      (intDisplayDataEntity))

/// Sends newly earned currency to a counter as icons. An icon has to remove itself after its flight.
struct CurrencySpawnerComp : Ecs::IComponent
{
    /// The icons' parent, which also bounds their paths.
    Kelvo::Ref<Kelvo::UiRect> container;
    Kelvo::Ref<Kelvo::UiRect> spawnPos;
    Kelvo::Ref<Kelvo::UiRect> targetPos;
    Kelvo::Template prefab;
    Core::FloatRange movementDuration;
    int currencyPerCurrencyParticle = 0;
    /// Of the spawners that have work only the highest emit. One below 0 never does.
    int priority = 0;
    Ecs::Entity currencyDataEntity;
    int liveParticles = 0;
    /// A paused spawner still holds back those of lower priority.
    bool pause = false;
};
BOOST_DESCRIBE_STRUCT(CurrencySpawnerComp, (),
                      (container, spawnPos, targetPos, prefab, movementDuration, currencyPerCurrencyParticle, priority,
                       pause))

class CurrencySpawnerSerialized : public EcsKelvo::SerializedComponent<CurrencySpawnerComp>
{
public:
    CurrencySpawnerComp GetComponent() override;
    std::optional<std::string> CH_Validate() const;

    Kelvo::Ref<EcsKelvo::GameObjectEntity> currencyDataEntity;

private:
    void OnContentLoaded() override;
};
BOOST_DESCRIBE_STRUCT(CurrencySpawnerSerialized, (EcsKelvo::SerializedComponent<CurrencySpawnerComp>),
                      (currencyDataEntity))

} // namespace Zorva::UI

namespace Kelvo {

/// A whole number, or for one beyond 64 bits its decimal digits as a text.
void ReadContent(const Field& field, Zorva::UI::Amount& amount);

} // namespace Kelvo
