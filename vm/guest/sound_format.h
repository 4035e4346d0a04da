/* The game's sound format on an OSS device: 22050 Hz, signed 16-bit
 * little-endian, stereo. Shared by the guest's recorder and player. */
#ifndef SOUND_FORMAT_H
#define SOUND_FORMAT_H

#include <sys/ioctl.h>
#include <sys/soundcard.h>

/* Sets the format, the channels and the rate, in that order, as SDL's OSS
 * driver does; -1 if the device does not take them exactly. */
static int set_game_format(int dsp)
{
    int format = AFMT_S16_LE, channels = 2, rate = 22050;
    if (ioctl(dsp, SNDCTL_DSP_SETFMT, &format) < 0 || format != AFMT_S16_LE)
        return -1;
    if (ioctl(dsp, SNDCTL_DSP_CHANNELS, &channels) < 0 || channels != 2)
        return -1;
    if (ioctl(dsp, SNDCTL_DSP_SPEED, &rate) < 0 || rate != 22050)
        return -1;
    return 0;
}

#endif
