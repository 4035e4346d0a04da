/*
 * Fills a new directory under /tmp with symbolic links to the build's data files, swaps single
 * links for real files on request, and unlinks the listed names before removing the directory.
 */
#include "DataFolder.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include <unistd.h>

const std::vector<std::string> DataFolder::data_files = {
    "city.bmp",   "snow.bmp", "window.bmp", "clock.bmp", "tree2.bmp",
    "power2.bmp", "hand.bmp", "bulb.bmp",   "socket.bmp", "lights.bmp",
    "vera.bmp",   "vera.dat", "bloop.wav",  "floop.wav", "jinglebells.ogg",
};

DataFolder::DataFolder(const std::vector<std::string>& left_out)
{
    // A writable array, because mkdtemp puts the chosen name in place of the X's.
    char name[] = "/tmp/vantrelle-data-XXXXXX";
    if (!mkdtemp(name))
        throw std::runtime_error("cannot make a temporary folder");
    folder = name;
    for (const std::string& file : data_files) {
        if (std::find(left_out.begin(), left_out.end(), file) != left_out.end())
            continue;
        std::string target = std::string(VANTRELLE_DATA_DIR) + "/" + file;
        if (symlink(target.c_str(), (folder + "/" + file).c_str()) != 0)
            throw std::runtime_error("cannot link " + file);
    }
}

DataFolder::~DataFolder()
{
    for (const std::string& file : data_files)
        std::remove((folder + "/" + file).c_str());
    rmdir(folder.c_str());
}

void DataFolder::write(const std::string& name, const std::string& bytes)
{
    std::string file = folder + "/" + name;
    // Opening a link for writing would follow it and overwrite the build's own file, so the link
    // goes first. Where there is a gap, the failed removal does no harm.
    std::remove(file.c_str());
    std::ofstream(file, std::ios::binary) << bytes;
}
