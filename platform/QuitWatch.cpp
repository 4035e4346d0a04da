#include "QuitWatch.h"

#include <csignal>

#include <SDL.h>

namespace {

// Set from SDL's signal handler, on whichever thread takes the signal: the
// type a handler may write without a lock on every processor the game runs
// on (ARMv5 has no lock-free std::atomic). A word is stored whole, and the
// game looks again at each pass.
volatile std::sig_atomic_t unanswered_request = 0;

// Every event is queued; a quit request is also recorded.
int record_quit_requests(const SDL_Event* event)
{
    if (event->type == SDL_QUIT)
        unanswered_request = 1;
    return 1;
}

// SDL 1.2 takes the filter alone; the browser build's SDL, whose interface
// is SDL 2's, takes a filter with user data. The one that fits is used.
[[maybe_unused]] void set_filter(void (*set)(int (*)(const SDL_Event*)))
{
    set(record_quit_requests);
}

[[maybe_unused]] void set_filter(void (*set)(int (*)(void*, SDL_Event*), void*))
{
    set([](void*, SDL_Event* event) { return record_quit_requests(event); }, nullptr);
}

sigset_t quit_signals()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    return signals;
}

} // namespace

QuitWatch::QuitWatch()
{
    sigset_t signals = quit_signals();
    pthread_sigmask(SIG_BLOCK, &signals, &mask_before);
}

QuitWatch::~QuitWatch()
{
    if (holding)
        let_signals_through();
}

// The filter is set before the signals come through: setting it empties
// the queue.
void QuitWatch::start()
{
    unanswered_request = 0;
    set_filter(SDL_SetEventFilter);
    let_signals_through();
}

void QuitWatch::let_signals_through()
{
    pthread_sigmask(SIG_SETMASK, &mask_before, nullptr);
    holding = false;
}

bool QuitWatch::request_unanswered()
{
    return unanswered_request != 0;
}

void QuitWatch::request_answered()
{
    unanswered_request = 0;
}
