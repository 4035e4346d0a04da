// PngFile: saves an SDL surface of any pixel format as an 8-bit RGB PNG.
#ifndef PNG_FILE_H
#define PNG_FILE_H

#include <string>

#include <SDL.h>

class PngFile {
public:
    // Writes the surface to `path`. Answers false on failure, with the
    // reason in `error` when one is given.
    static bool save(SDL_Surface* surface, const std::string& path, std::string* error = nullptr);
};

#endif
