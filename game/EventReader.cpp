/*
 * Drains SDL's queue first and asks QuitWatch afterwards, so a quit that did arrive as an event is
 * not pressed twice.
 */
#include "EventReader.h"

#include "QuitWatch.h"

void EventReader::read_events()
{
    SDL_Event event;
    while (SDL_PollEvent(&event))
        read(event);
    if (QuitWatch::request_unanswered()) {
        QuitWatch::request_answered();
        inputs.press(Control::quit);
    }
}

void EventReader::read(const SDL_Event& event)
{
    if (event.type == SDL_QUIT)
        QuitWatch::request_answered();
    // An event the own layer takes never reaches the input table.
    if (own && own->take_own_event(event))
        return;
    PlayerInput input;
    if (event_input(event, input))
        inputs.add(input);
}
