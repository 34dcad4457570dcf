/*
 * Scans an object for its marked members and keeps the result unless it is empty.
 */
#include "cheat/CheatManager.h"

#include "engine/device/Application.h"

namespace Zorva::Cheat {

void CheatManager::Track(CheatTarget* target, bool scanAll)
{
    if (!target || !Kelvo::Application::IsEditor())
        return;

    CheatObject entry = target->Scan(scanAll);
    if (entry.trackedFields.empty() && entry.trackedMethods.empty() && entry.triggers.empty())
        return;

    // Repeated registrations share one lifeline, though each still adds an entry.
    if (!target->lifeline)
        target->lifeline.reset(target, [](CheatTarget*) {});
    entry.trackedObject = target->lifeline;
    scannedObjects.push_back(std::move(entry));
}

} // namespace Zorva::Cheat
