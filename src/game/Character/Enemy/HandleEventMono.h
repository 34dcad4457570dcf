#pragma once

#include "engine/animation/Animator.h"

#include <functional>
#include <map>

namespace Game::Scripts::Character::Enemy {

/// Beside an enemy's animator. It takes the animation events, and runs their listeners in the next frame.
class HandleEventMono : public Kelvo::Behaviour, public Kelvo::AnimationEventListener
{
public:
    using EventListener = std::function<void()>;

    /// A second listener for one name is a `DuplicateKeyError`.
    void AddListener(std::string_view eventName, EventListener listener);

    /// An event that has no listener is ignored.
    void HandleEvent(const std::string& eventName);

private:
    void OnAnimationEvent(const std::string& name) override { HandleEvent(name); }
    void OnFrame() override;

    std::map<std::string, EventListener> eventListeners;
    std::vector<const EventListener*> firedEvents;
};

} // namespace Game::Scripts::Character::Enemy
