#include "game/Character/Enemy/HandleEventMono.h"

namespace Game::Scripts::Character::Enemy {

void HandleEventMono::AddListener(std::string_view eventName, EventListener listener)
{
    if (!eventListeners.emplace(eventName, std::move(listener)).second)
        throw Zorva::DuplicateKeyError("The event \"" + std::string(eventName) + "\" has a listener already");
    firedEvents.reserve(eventListeners.size());
}

void HandleEventMono::HandleEvent(const std::string& eventName)
{
    if (const auto found = eventListeners.find(eventName); found != eventListeners.end())
        firedEvents.push_back(&found->second);
}

void HandleEventMono::OnFrame()
{
    // Each is taken off first, so that one that fails is not run again in every frame.
    while (!firedEvents.empty())
    {
        const EventListener& listener = *firedEvents.front();
        firedEvents.erase(firedEvents.begin());
        listener();
    }
}

} // namespace Game::Scripts::Character::Enemy
