/* Records what is played on the emulated handheld's sound device: reads
 * the capture side of the sound loopback (/dev/adsp, the OSS device of the
 * loopback's second PCM, which hears what is played on /dev/dsp) in the
 * game's own format, 22050 Hz, signed 16-bit little-endian, stereo, and
 * writes the raw frames to FILE until SIGTERM. FILE appears when the
 * recording has begun.
 *
 *   recorder FILE */
#define _GNU_SOURCE
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include "recording.h"
#include "sound_format.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: recorder FILE\n");
        return 2;
    }
    stop_on_signals();
    int dsp = open("/dev/adsp", O_RDONLY | O_CLOEXEC);
    FILE* out = dsp >= 0 && set_game_format(dsp) == 0 ? fopen(argv[1], "wb") : NULL;
    if (!out) {
        perror("recorder: cannot record /dev/adsp");
        return 1;
    }
    setvbuf(stdout, NULL, _IOLBF, 0);
    char block[4096];
    long frames = 0;
    while (!stopping) {
        ssize_t got = read(dsp, block, sizeof block);
        if (got <= 0)
            continue;
        fwrite(block, 1, (size_t)got, out);
        frames += got / 4;
    }
    fclose(out);
    printf("recorder: %ld frames\n", frames);
    return 0;
}
