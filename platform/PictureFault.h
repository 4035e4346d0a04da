// Why a picture file could not be loaded, in words a player can act on.
#ifndef PICTURE_FAULT_H
#define PICTURE_FAULT_H

// "it is a folder", "permission denied", "the file is empty" or "the file
// is cut short"; otherwise SDL's own reason (a missing file, a file that is
// no BMP picture), from reading the file once more: the SDL 1.2 built on
// SDL2 sets an error text even in calls that succeed, so the one left by
// the first attempt may be buried.
const char* picture_fault(const char* path);

#endif
