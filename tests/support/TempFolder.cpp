/*
 * Makes a uniquely named folder and keeps its path, from which the other methods build theirs.
 */
#include "TempFolder.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

TempFolder::TempFolder()
{
    // mkdtemp writes the final name over the X's, so this must be a writable array.
    char name[] = "/tmp/vantrelle-test-XXXXXX";
    if (!mkdtemp(name))
        throw std::runtime_error("cannot make a temporary folder");
    folder = name;
}

// Links are removed, never followed.
TempFolder::~TempFolder()
{
    std::error_code ignored;
    // The error code form reports failure without throwing, which a destructor must not do.
    std::filesystem::remove_all(folder, ignored);
}

std::string TempFolder::path(const std::string& name) const { return folder + "/" + name; }

std::string TempFolder::write(const std::string& name, const std::string& bytes) const
{
    std::string file = path(name);
    // Opening a link for writing would overwrite the file it points to, so the link goes first.
    std::remove(file.c_str());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

std::vector<std::string> TempFolder::files() const
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // The directory is read in no particular order.
    std::sort(names.begin(), names.end());
    return names;
}
