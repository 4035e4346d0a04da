/*
 * Writes files into one folder by way of a temporary name. save_bytes and save_bmp each wrap their
 * own way of writing in a function and pass it to save_with, which runs it, renames the result and
 * turns an error text into an exception.
 */
#include "OutputFolder.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include <unistd.h>

OutputFolder::OutputFolder(std::string path) : folder(std::move(path)) {}

std::string OutputFolder::path_of(const std::string& name) const { return folder + "/" + name; }

void OutputFolder::save_with(const std::string& name, const std::function<std::string(const std::string&)>& write) const
{
    const std::string final_path = path_of(name);
    // The process number keeps two runs at once from sharing a temporary file, and staying in the
    // same folder lets rename replace the old file in one step.
    const std::string temporary = final_path + ".part." + std::to_string(getpid());
    std::string error = write(temporary);
    if (error.empty() && std::rename(temporary.c_str(), final_path.c_str()) != 0)
        error = std::strerror(errno);
    if (!error.empty()) {
        // The error text is already stored, so this clean-up cannot change the reported reason.
        std::remove(temporary.c_str());
        throw std::runtime_error("cannot write " + final_path + ": " + error);
    }
}

void OutputFolder::save_bytes(const std::string& name, const std::vector<unsigned char>& bytes) const
{
    save_with(name, [&](const std::string& temporary) -> std::string {
        std::FILE* file = std::fopen(temporary.c_str(), "wb");
        if (!file)
            return std::strerror(errno);
        bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
        bool closed = std::fclose(file) == 0;
        return written && closed ? std::string() : std::string(std::strerror(errno));
    });
}

void OutputFolder::save_bmp(const std::string& name, SDL_Surface* surface) const
{
    save_with(name, [&](const std::string& temporary) -> std::string {
        if (!surface)
            return std::string("no picture: ") + SDL_GetError();
        return SDL_SaveBMP(surface, temporary.c_str()) == 0 ? std::string() : std::string(SDL_GetError());
    });
}
