// Why a picture file could not be loaded, in words a player can act on.
#ifndef PICTURE_FAULT_H
#define PICTURE_FAULT_H

// "it is a folder", "permission denied", "the file is empty" or "the file
// is cut short"; null when none of these is the trouble and SDL's own
// reason says it best (a missing file, a file that is no BMP picture).
const char* picture_fault(const char* path);

#endif
