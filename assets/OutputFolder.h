// OutputFolder: where the generator puts the game's files. Every file is
// written under a temporary name and renamed when complete, so a failed run
// never leaves a half-written file under its final name. Failures throw
// std::runtime_error with one line saying which file and why.
#ifndef OUTPUT_FOLDER_H
#define OUTPUT_FOLDER_H

#include <functional>
#include <string>
#include <vector>

#include <SDL.h>

class OutputFolder {
public:
    explicit OutputFolder(std::string path);

    std::string path_of(const std::string& name) const;

    void save_bytes(const std::string& name, const std::vector<unsigned char>& bytes) const;
    // Saves as a Windows BMP; the surface stays the caller's.
    void save_bmp(const std::string& name, SDL_Surface* surface) const;
    // Lets `write` fill the temporary file at the path it is given; it
    // answers an error text, empty on success.
    void save_with(const std::string& name, const std::function<std::string(const std::string&)>& write) const;

private:
    std::string folder;
};

#endif
