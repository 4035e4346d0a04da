// Keeps every quit request SDL makes from SIGINT, SIGTERM or the window's
// close, however start-up goes.
//
// SDL 1.2 turns each of them into an SDL_QUIT event, but its event queue
// can lose it: switching an event type on or off (SDL_JoystickEventState,
// SDL_EventState) and setting an event filter each empty the whole queue,
// and a signal that comes while SDL_Init is still starting the event loop
// finds no queue at all. So the request is also seen where SDL makes it:
// an event filter, which SDL 1.2 calls from its signal handler and from its
// window events (and sdl12-compat as it hands each event over), records it.
// SIGINT and SIGTERM are held back from before SDL_Init until that filter
// is in place, and arrive then.
//
// That filter is SDL's only one, set once and kept for the whole run:
// setting SDL's filter again would both empty the queue and stop the watch.
#ifndef QUIT_WATCH_H
#define QUIT_WATCH_H

#include <signal.h>

class QuitWatch {
public:
    // Holds SIGINT and SIGTERM back.
    QuitWatch();
    // Lets them through, if start() has not.
    ~QuitWatch();
    QuitWatch(const QuitWatch&) = delete;
    QuitWatch& operator=(const QuitWatch&) = delete;

    // Once SDL is initialised: forgets earlier requests, watches for new
    // ones and lets the held signals through (recording any that came).
    void start();

    // A quit request has been made that no SDL_QUIT event taken from the
    // queue has answered: the queue has lost it if it is empty.
    static bool request_unanswered();
    // The loop took an SDL_QUIT event from the queue.
    static void request_answered();

private:
    void let_signals_through();

    sigset_t mask_before;
    bool holding = true;
};

#endif
