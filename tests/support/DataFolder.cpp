/*
 * Goes through the game's file list and makes a symbolic link in the temporary folder to each file
 * of the build's data folder, skipping the names left out.
 */
#include "DataFolder.h"

#include <algorithm>
#include <stdexcept>

#include <unistd.h>

#include "GameFiles.h"

DataFolder::DataFolder(const std::vector<std::string>& left_out)
{
    for (const std::string file : layout::game_files) {
        if (std::find(left_out.begin(), left_out.end(), file) != left_out.end())
            continue;
        std::string target = std::string(VANTRELLE_DATA_DIR) + "/" + file;
        // On a throw, folder is already a complete member, so its destructor still removes the
        // links made so far.
        if (symlink(target.c_str(), folder.path(file).c_str()) != 0)
            throw std::runtime_error("cannot link " + file);
    }
}
