/*
 * Answers queries about this frame's pointers from the state that the FingerManagerMono instance
 * keeps, so InitRuntime must have created that instance before the first call.
 */
#include "input/FingerInput.h"

#include "engine/device/Application.h"

namespace Zorva::Input::FingerInput {

using Kelvo::Application;

FingerManagerMono& data()
{
    return *FingerManagerMono::instance;
}

Finger Default()
{
    return GetById(0);
}

Finger GetById(int fingerId)
{
    if (!Application::IsMobile())
        return data().state.mouse;
    for (int idx = 0; idx < Count(); ++idx)
        if (const Finger finger = GetByIdx(idx); finger.id == fingerId)
            return finger;
    return {};
}

Finger GetByIdx(int idx)
{
    return Application::IsMobile() ? At(data().state.fingers, idx) : data().state.mouse;
}

int Count()
{
    const FingerManagerMono::State& state = data().state;
    if (Application::IsMobile())
        return state.fingerCount;
    // The release frame still counts, so that readers can see upThisFrame. A cancelled mouse gives
    // 0.
    return state.mouse.down || state.mouse.upThisFrame ? 1 : 0;
}

} // namespace Zorva::Input::FingerInput
