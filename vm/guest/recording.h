/* What the guest's recorders share: they record until SIGTERM (or SIGINT),
 * which interrupts a read waiting for sound. */
#ifndef RECORDING_H
#define RECORDING_H

#include <signal.h>
#include <string.h>

static volatile sig_atomic_t stopping = 0;

static void stop(int signal_number)
{
    (void)signal_number;
    stopping = 1;
}

static inline void stop_on_signals(void)
{
    struct sigaction action;
    memset(&action, 0, sizeof action);
    action.sa_handler = stop;
    sigaction(SIGTERM, &action, NULL);
    sigaction(SIGINT, &action, NULL);
}

#endif
