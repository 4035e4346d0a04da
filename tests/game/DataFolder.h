// A temporary working folder for the game: links to the data files of the
// build, minus any left out, so a test can take a file away or put a
// broken one in its place. Removed with everything in it at the end.
#ifndef DATA_FOLDER_H
#define DATA_FOLDER_H

#include <string>
#include <vector>

class DataFolder {
public:
    // Every file the game reads from its working directory.
    static const std::vector<std::string> data_files;

    explicit DataFolder(const std::vector<std::string>& left_out = {});
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::string& path() const { return folder; }

    // Puts a file of the given bytes in place of the link (or the gap).
    void write(const std::string& name, const std::string& bytes);

private:
    std::string folder;
};

#endif
