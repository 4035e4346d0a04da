#include "QuitWatch.h"

#include <atomic>

#include <SDL.h>

namespace {

// Written from a signal handler, possibly on another thread.
std::atomic<bool> unanswered_request(false);
static_assert(std::atomic<bool>::is_always_lock_free, "the flag is set from a signal handler");

// Every event is queued; a quit request is also recorded.
int record_quit_requests(const SDL_Event* event)
{
    if (event->type == SDL_QUIT)
        unanswered_request = true;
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
    unanswered_request = false;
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
    return unanswered_request;
}

void QuitWatch::request_answered()
{
    unanswered_request = false;
}
