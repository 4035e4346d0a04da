// A temporary working folder for the game: links to the data files of the
// build, minus any left out, so a test can take a file away or put a
// broken one in its place. Removed with everything in it at the end.
#ifndef DATA_FOLDER_H
#define DATA_FOLDER_H

#include <string>
#include <vector>

#include "TempFolder.h"

class DataFolder {
public:
    explicit DataFolder(const std::vector<std::string>& left_out = {});

    const std::string& path() const { return folder.path(); }

    // Puts a file of the given bytes in place of the link (or the gap).
    void write(const std::string& name, const std::string& bytes) { folder.write(name, bytes); }

private:
    TempFolder folder;
};

#endif
