/* The pass counter's record of a running game: how many pictures it has
 * shown and how many passes it has run, in a file the counter keeps mapped
 * (named by VANTRELLE_PASS_COUNTS) and a measurement reads while the game
 * runs. Shared by the counter and the emulated handheld's pace. */
#ifndef PASS_COUNTS_H
#define PASS_COUNTS_H

#include <fcntl.h>
#include <stdint.h>
#include <sys/mman.h>
#include <unistd.h>

struct PassCounts {
    uint64_t pictures;
    uint64_t passes;
};

/* The record in the file at `path`, made if missing (and emptied with
 * O_TRUNC in `open_flags`), mapped shared with `protection`; null when it
 * cannot be. */
static inline void* map_pass_counts(const char* path, int open_flags, int protection)
{
    int file = open(path, O_RDWR | O_CREAT | open_flags, 0644);
    if (file < 0)
        return NULL;
    void* mapped = MAP_FAILED;
    if (ftruncate(file, sizeof(struct PassCounts)) == 0)
        mapped = mmap(NULL, sizeof(struct PassCounts), protection, MAP_SHARED, file, 0);
    close(file);
    return mapped == MAP_FAILED ? NULL : mapped;
}

#endif
