#include "DesktopEventFilter.h"

DesktopEventFilter* DesktopEventFilter::installed = nullptr;

DesktopEventFilter::DesktopEventFilter(const Gamepads& pads) : pads(pads)
{
    installed = this;
    SDL_SetEventFilter(filter);
}

DesktopEventFilter::~DesktopEventFilter()
{
    SDL_SetEventFilter(nullptr);
    installed = nullptr;
}

bool DesktopEventFilter::lets_through(const SDL_Event& event) const
{
    switch (event.type) {
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP: return !pads.is_pad(event.jbutton.which);
    default: return true;
    }
}

int DesktopEventFilter::filter(const SDL_Event* event)
{
    return installed->lets_through(*event) ? 1 : 0;
}
