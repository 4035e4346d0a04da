/* Measures the game's pace inside the emulated handheld, in the machine's
 * own time: starts COMMAND with the pass counter preloaded (PASS_COUNTER),
 * says when its first picture was shown, then counts its passes, pictures
 * and CPU time over SECONDS after a second of play, ends it with SIGTERM
 * (SDL's quit) and says its exit status.
 *
 *   pace PASS_COUNTER SECONDS COMMAND [ARGUMENT...] */
#define _GNU_SOURCE
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>

#include "../../bench/PassCounts.h"

static const char* counts_path = "/tmp/pass-counts";

static double now(void)
{
    struct timespec time;
    clock_gettime(CLOCK_MONOTONIC, &time);
    return (double)time.tv_sec + (double)time.tv_nsec * 1e-9;
}

static void sleep_s(double seconds)
{
    struct timespec wait = {(time_t)seconds, (long)((seconds - (double)(time_t)seconds) * 1e9)};
    while (nanosleep(&wait, &wait) != 0) {
    }
}

/* The process's user and system time, in seconds. */
static double cpu_seconds(pid_t pid)
{
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/stat", (int)pid);
    FILE* stat = fopen(path, "r");
    unsigned long user = 0, system = 0;
    if (stat) {
        if (fscanf(stat, "%*d (%*[^)]) %*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &user, &system) != 2)
            user = system = 0;
        fclose(stat);
    }
    return (double)(user + system) / (double)sysconf(_SC_CLK_TCK);
}

int main(int argc, char** argv)
{
    if (argc < 4) {
        fprintf(stderr, "usage: pace PASS_COUNTER SECONDS COMMAND [ARGUMENT...]\n");
        return 2;
    }
    double seconds = atof(argv[2]);
    volatile struct PassCounts* counts = map_pass_counts(counts_path, O_TRUNC, PROT_READ);
    if (!counts || seconds <= 0) {
        perror("pace: cannot count");
        return 1;
    }
    setvbuf(stdout, NULL, _IOLBF, 0);
    setenv("LD_PRELOAD", argv[1], 1);
    setenv("VANTRELLE_PASS_COUNTS", counts_path, 1);
    double start = now();
    pid_t game = fork();
    if (game == 0) {
        execvp(argv[3], argv + 3);
        _exit(127);
    }
    int status = 0;
    while (counts->pictures == 0) {
        if (waitpid(game, &status, WNOHANG) == game) {
            printf("pace: the game ended before its first picture, status %d\n", WEXITSTATUS(status));
            return 1;
        }
        sleep_s(0.002);
    }
    printf("pace: first picture %.3f s after the start\n", now() - start);
    sleep_s(1.0);
    double from = now(), cpu_from = cpu_seconds(game);
    uint64_t passes_from = counts->passes, pictures_from = counts->pictures;
    sleep_s(seconds);
    double span = now() - from, cpu = cpu_seconds(game) - cpu_from;
    uint64_t passes = counts->passes - passes_from, pictures = counts->pictures - pictures_from;
    printf("pace: %.1f passes/s, %.1f pictures/s, %.1f %% of the CPU over %.2f s\n", (double)passes / span,
           (double)pictures / span, 100.0 * cpu / span, span);
    kill(game, SIGTERM);
    waitpid(game, &status, 0);
    printf("pace: the game ended with status %d\n", WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    return 0;
}
