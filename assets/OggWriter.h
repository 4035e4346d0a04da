// Encodes a StereoSound as Ogg Vorbis (variable bit rate) into a file.
#ifndef OGG_WRITER_H
#define OGG_WRITER_H

#include <string>

#include "StereoSound.h"

// Answers an error text, empty on success.
std::string write_ogg(const StereoSound& sound, const std::string& path, float quality);

#endif
