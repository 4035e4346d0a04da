// Where the build put the game's generated files.
#ifndef DATA_PATH_H
#define DATA_PATH_H

#include <string>

inline std::string data_path(const std::string& name)
{
    return std::string(VANTRELLE_DATA_DIR) + "/" + name;
}

#endif
