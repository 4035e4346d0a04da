// A fresh folder under /tmp for a test's files, removed with everything in
// it at the end.
#ifndef TEMP_FOLDER_H
#define TEMP_FOLDER_H

#include <string>
#include <vector>

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return folder; }
    // The path of a file in the folder.
    std::string path(const std::string& name) const;
    // Writes a file of these bytes in place of whatever had the name (a
    // link included); answers its path.
    std::string write(const std::string& name, const std::string& bytes) const;
    // The names in the folder, sorted.
    std::vector<std::string> files() const;

private:
    std::string folder;
};

#endif
