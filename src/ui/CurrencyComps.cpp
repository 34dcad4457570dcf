/*
 * Keeps currency amounts of any size, with the part whose icons are still to arrive held apart
 * from the total. Authored references are checked when content loads and turned into entities when
 * the component is fetched. Amounts in content are read as integers or as decimal text.
 */
#include "ui/CurrencyComps.h"

#include "core/Authoring.h"

namespace Zorva::UI {

void CurrencyDataComp::Init(const Amount& realValue, const Amount& newlyEarnedValue)
{
    *this = {.value = realValue, .notReadyToBeDisplayed = newlyEarnedValue};
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the argument may be one of the fields.
void CurrencyDataComp::Update(Amount newlyEarnedValue)
{
    // Both grow alike, so the displayed value stays put until icons arrive: 100 with 20 pending
    // shows 80, and earning 5 gives 105 - 25, again 80.
    value += newlyEarnedValue;
    notReadyToBeDisplayed += newlyEarnedValue;
}

bool CurrencyReferenceComp::Update(const Amount& newValue, bool& firstAssignment)
{
    // Set before the early return, so an equal first value still counts as the first assignment.
    firstAssignment = !std::exchange(assigned, true);
    if (value == newValue)
        return false;
    value = newValue;
    return true;
}

CurrencyReferenceComp CurrencyReferenceSerialized::GetComponent()
{
    component.currencyDataEntity = intDisplayDataEntity->entity;
    return component;
}

void CurrencyReferenceSerialized::OnContentLoaded()
{
    Core::RequireAuthored(intDisplayDataEntity, "intDisplayDataEntity");
}

CurrencySpawnerComp CurrencySpawnerSerialized::GetComponent()
{
    component.currencyDataEntity = currencyDataEntity->entity;
    return component;
}

std::optional<std::string> CurrencySpawnerSerialized::CH_Validate() const
{
    if (component.currencyPerCurrencyParticle <= 0)
        return "currencyPerCurrencyParticle must be greater than 0";
    return std::nullopt;
}

void CurrencySpawnerSerialized::OnContentLoaded()
{
    Core::RequireAuthored(component.container, "container");
    Core::RequireAuthored(component.spawnPos, "spawnPos");
    Core::RequireAuthored(component.targetPos, "targetPos");
    Core::RequireAuthored(component.prefab, "prefab");
    Core::RequireAuthored(currencyDataEntity, "currencyDataEntity");
}

} // namespace Zorva::UI

void Kelvo::ReadContent(const Field& field, Zorva::UI::Amount& amount)
{
    if (!field.IsText())
    {
        amount = field.Integer(INT64_MIN, INT64_MAX);
        return;
    }

    const bool negative = field.Text().starts_with('-');
    const std::string_view digits = std::string_view(field.Text()).substr(negative ? 1 : 0);
    // A lone minus sign leaves no digits and fails here too.
    if (digits.empty() || digits.find_first_not_of("0123456789") != digits.npos)
        field.Fail("expected the decimal digits of a whole number");

    // The library takes a leading zero for octal.
    const std::size_t first = std::min(digits.find_first_not_of('0'), digits.size() - 1);
    // "007" becomes "7"; in "000" no other digit is found, and the cap at the last position leaves
    // "0".
    amount = Zorva::UI::Amount(std::string(digits.substr(first)));
    if (negative)
        amount *= -1;
}
