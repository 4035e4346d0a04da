/* The game's sound format: 22050 Hz, signed 16-bit little-endian, stereo.
 * Shared by the guest's recorders and player. */
#ifndef SOUND_FORMAT_H
#define SOUND_FORMAT_H

#include <sys/ioctl.h>
#include <sys/soundcard.h>

enum { GAME_RATE = 22050, GAME_CHANNELS = 2 };

/* Sets the format, the channels and the rate on an OSS device, in that
 * order, as SDL's OSS driver does; -1 if the device does not take them
 * exactly. */
static inline int set_game_format(int dsp)
{
    int format = AFMT_S16_LE, channels = GAME_CHANNELS, rate = GAME_RATE;
    if (ioctl(dsp, SNDCTL_DSP_SETFMT, &format) < 0 || format != AFMT_S16_LE)
        return -1;
    if (ioctl(dsp, SNDCTL_DSP_CHANNELS, &channels) < 0 || channels != GAME_CHANNELS)
        return -1;
    if (ioctl(dsp, SNDCTL_DSP_SPEED, &rate) < 0 || rate != GAME_RATE)
        return -1;
    return 0;
}

#endif
