/* Plays a raw file in the game's sound format (22050 Hz, signed 16-bit
 * little-endian, stereo) on /dev/dsp, set up as SDL 1.2's OSS driver sets
 * it up for the game (format, channels, rate, then two 512-byte fragments:
 * the game's 128-frame buffer) and written 512 bytes at a time, with half a
 * second of silence before and after. A writer with the game's buffer and
 * nothing else, to tell the sound device's faults from the game's.
 *
 *   player FILE */
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/soundcard.h>
#include <unistd.h>

enum { block_bytes = 512, silent_blocks = 22 };

static int set_up(int dsp)
{
    int format = AFMT_S16_LE, channels = 2, rate = 22050, fragments = 0x00020009;
    if (ioctl(dsp, SNDCTL_DSP_SETFMT, &format) < 0 || format != AFMT_S16_LE)
        return -1;
    if (ioctl(dsp, SNDCTL_DSP_CHANNELS, &channels) < 0 || channels != 2)
        return -1;
    if (ioctl(dsp, SNDCTL_DSP_SPEED, &rate) < 0 || rate != 22050)
        return -1;
    return ioctl(dsp, SNDCTL_DSP_SETFRAGMENT, &fragments);
}

static int play_silence(int dsp)
{
    static const char silence[block_bytes];
    for (int i = 0; i < silent_blocks; ++i)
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
    if (dsp < 0 || set_up(dsp) < 0 || play_silence(dsp) < 0) {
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
    if (play_silence(dsp) < 0)
        return 1;
    close(dsp);
    fclose(in);
    return 0;
}
