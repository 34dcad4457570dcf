/*
 * Gets the left button's changes straight from X11 events that SDL passes along. `SeeServerEvents`
 * has to succeed first, as it turns on the SDL events whose messages `LeftButtonChange` decodes.
 */
#include "engine/device/DesktopPointer.h"

#include <SDL.h>
// Last, for the macros of the X headers that it includes.
#include <SDL_syswm.h>

namespace Kelvo::DesktopPointer {

bool SeeServerEvents(SDL_Window* window)
{
    SDL_SysWMinfo info;
    // SDL reads this version to know which layout of the struct the caller expects.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return false;
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    return true;
}

ButtonChange LeftButtonChange(const SDL_SysWMmsg& message)
{
#if defined(SDL_VIDEO_DRIVER_X11)
    if (message.subsystem != SDL_SYSWM_X11)
        return {};
    const XEvent& event = message.msg.x11.event;
    // The type is tested first because `xbutton` is a union member that only button events fill.
    if ((event.type != ButtonPress && event.type != ButtonRelease) || event.xbutton.button != Button1)
        return {};
    return {event.type == ButtonPress ? 1 : -1, {event.xbutton.x, event.xbutton.y}};
#else
    return {};
#endif
}

} // namespace Kelvo::DesktopPointer
