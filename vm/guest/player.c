/* Plays a raw file in the game's sound format (22050 Hz, signed 16-bit
 * little-endian, stereo) on /dev/dsp, set up as SDL 1.2's OSS driver sets
 * it up for the game (format, channels, rate, then two 512-byte fragments:
 * the game's 128-frame buffer) and written 512 bytes at a time, after a
 * little silence and followed by 1.5 s of it: longer than the loopback's
 * capture side lags behind, so that a recording stopped when the player
 * has ended holds the whole sound. A writer with the game's buffer and
 * nothing else, to tell the sound device's faults from the game's.
 *
 *   player FILE */
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include "sound_format.h"

enum { block_bytes = 512, lead_in_blocks = 22, tail_blocks = 259 };

/* The game's format, then two fragments of 512 bytes (2^9). */
static int set_up(int dsp)
{
    int fragments = 0x00020009;
    if (set_game_format(dsp) < 0)
        return -1;
    return ioctl(dsp, SNDCTL_DSP_SETFRAGMENT, &fragments);
}

static int play_silence(int dsp, int blocks)
{
    static const char silence[block_bytes];
    for (int i = 0; i < blocks; ++i)
        if (write(dsp, silence, sizeof silence) != (ssize_t)sizeof silence)
            return -1;
    return 0;
}

int main(int argc, char** argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: player FILE\n");
        return 2;
    }
    FILE* in = fopen(argv[1], "rb");
    int dsp = in ? open("/dev/dsp", O_WRONLY | O_CLOEXEC) : -1;
    if (dsp < 0 || set_up(dsp) < 0 || play_silence(dsp, lead_in_blocks) < 0) {
        perror("player: cannot play");
        return 1;
    }
    char block[block_bytes];
    size_t got;
    while ((got = fread(block, 1, sizeof block, in)) > 0) {
        memset(block + got, 0, sizeof block - got);
        if (write(dsp, block, sizeof block) != (ssize_t)sizeof block) {
            perror("player: cannot play");
            return 1;
        }
    }
    if (play_silence(dsp, tail_blocks) < 0)
        return 1;
    close(dsp);
    fclose(in);
    return 0;
}
