/* Records what is played on the emulated handheld's sound device where the
 * kernel offers ALSA alone: reads the capture side of the sound loopback
 * (card 0, device 1, which hears what is played on device 0) through the
 * kernel's own PCM interface, no library, in the game's own format,
 * 22050 Hz, signed 16-bit little-endian, stereo, and writes the raw frames
 * to FILE until SIGTERM. FILE appears when the recording has begun.
 *
 *   alsa_recorder FILE */
#define _GNU_SOURCE
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <string.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <sound/asound.h>

#include "recording.h"
#include "sound_format.h"

enum { period_frames = 1024 };

static struct snd_mask* mask(struct snd_pcm_hw_params* params, int which)
{
    return &params->masks[which - SNDRV_PCM_HW_PARAM_FIRST_MASK];
}

static struct snd_interval* interval(struct snd_pcm_hw_params* params, int which)
{
    return &params->intervals[which - SNDRV_PCM_HW_PARAM_FIRST_INTERVAL];
}

static void set_mask(struct snd_pcm_hw_params* params, int which, unsigned bit)
{
    struct snd_mask* chosen = mask(params, which);
    memset(chosen->bits, 0, sizeof chosen->bits);
    chosen->bits[bit / 32] = 1u << (bit % 32);
}

static void set_interval(struct snd_pcm_hw_params* params, int which, unsigned value)
{
    struct snd_interval* chosen = interval(params, which);
    chosen->min = chosen->max = value;
    chosen->integer = 1;
}

/* Anything the device offers, then the game's format and a period of
 * 1024 frames; the kernel picks the rest (the largest buffer). */
static int set_game_format_alsa(int pcm)
{
    struct snd_pcm_hw_params params;
    memset(&params, 0, sizeof params);
    for (int which = SNDRV_PCM_HW_PARAM_FIRST_MASK; which <= SNDRV_PCM_HW_PARAM_LAST_MASK; which++)
        memset(mask(&params, which)->bits, 0xff, sizeof mask(&params, which)->bits);
    for (int which = SNDRV_PCM_HW_PARAM_FIRST_INTERVAL; which <= SNDRV_PCM_HW_PARAM_LAST_INTERVAL; which++)
        interval(&params, which)->max = UINT_MAX;
    params.rmask = ~0u;
    params.info = ~0u;
    set_mask(&params, SNDRV_PCM_HW_PARAM_ACCESS, SNDRV_PCM_ACCESS_RW_INTERLEAVED);
    set_mask(&params, SNDRV_PCM_HW_PARAM_FORMAT, SNDRV_PCM_FORMAT_S16_LE);
    set_mask(&params, SNDRV_PCM_HW_PARAM_SUBFORMAT, SNDRV_PCM_SUBFORMAT_STD);
    set_interval(&params, SNDRV_PCM_HW_PARAM_CHANNELS, GAME_CHANNELS);
    set_interval(&params, SNDRV_PCM_HW_PARAM_RATE, GAME_RATE);
    set_interval(&params, SNDRV_PCM_HW_PARAM_PERIOD_SIZE, period_frames);
    return ioctl(pcm, SNDRV_PCM_IOCTL_HW_PARAMS, &params);
}

static int start(int pcm)
{
    if (ioctl(pcm, SNDRV_PCM_IOCTL_PREPARE) < 0)
        return -1;
    return ioctl(pcm, SNDRV_PCM_IOCTL_START);
}

int main(int argc, char** argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: alsa_recorder FILE\n");
        return 2;
    }
    stop_on_signals();
    const char* device = "/dev/snd/pcmC0D1c";
    int pcm = open(device, O_RDONLY | O_CLOEXEC);
    FILE* out = pcm >= 0 && set_game_format_alsa(pcm) == 0 && start(pcm) == 0 ? fopen(argv[1], "wb") : NULL;
    if (!out) {
        fprintf(stderr, "alsa_recorder: cannot record %s: %s\n", device, strerror(errno));
        return 1;
    }
    setvbuf(stdout, NULL, _IOLBF, 0);
    short block[period_frames * GAME_CHANNELS];
    long frames = 0;
    while (!stopping) {
        struct snd_xferi transfer = {.buf = block, .frames = period_frames};
        if (ioctl(pcm, SNDRV_PCM_IOCTL_READI_FRAMES, &transfer) < 0) {
            /* An overrun stops the capture: start it again. */
            if (errno == EPIPE)
                start(pcm);
            continue;
        }
        fwrite(block, sizeof block[0] * GAME_CHANNELS, (size_t)transfer.result, out);
        frames += transfer.result;
    }
    fclose(out);
    printf("alsa_recorder: %ld frames\n", frames);
    return 0;
}
