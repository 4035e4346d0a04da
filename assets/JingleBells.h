// "Jingle Bells" (James Lord Pierpont, 1857, public domain): the chorus
// twice, on bells over a plucked bass and sleigh bells, the second time
// with a harmony a third below. Notes ringing past the end carry on at the
// start, so the music loops without a seam.
#ifndef JINGLE_BELLS_H
#define JINGLE_BELLS_H

#include "StereoSound.h"

StereoSound make_jingle_bells();

#endif
