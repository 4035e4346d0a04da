// Every file the game reads from its working directory, each named once:
// the scene's pictures (SceneLayout.h), the font and the sounds. The build
// reads the names from these two headers too.
#ifndef GAME_FILES_H
#define GAME_FILES_H

#include <array>
#include <cstddef>
#include <iterator>

#include "SceneLayout.h"

namespace layout {

inline constexpr const char* font_glyphs_file = "vera.bmp";
inline constexpr const char* font_widths_file = "vera.dat";
inline constexpr const char* throw_sound_file = "floop.wav";
inline constexpr const char* insert_sound_file = "bloop.wav";
inline constexpr const char* music_file = "jinglebells.ogg";

// The files that are not pictures of the scene.
inline constexpr const char* font_and_sound_files[] = {font_glyphs_file, font_widths_file, throw_sound_file,
                                                       insert_sound_file, music_file};

inline constexpr std::size_t game_file_count = std::size(pictures) + std::size(font_and_sound_files);

constexpr std::array<const char*, game_file_count> every_game_file()
{
    std::array<const char*, game_file_count> files{};
    std::size_t next = 0;
    for (const Picture* picture : pictures)
        files[next++] = picture->file;
    for (const char* file : font_and_sound_files)
        files[next++] = file;
    return files;
}

// The scene's pictures, then the font and the sounds.
inline constexpr std::array<const char*, game_file_count> game_files = every_game_file();

} // namespace layout

#endif
