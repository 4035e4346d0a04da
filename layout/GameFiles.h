// Every file the game reads from its working directory, each named once:
// the scene's pictures (SceneLayout.h), the font and the sounds. The build
// reads the names from these two headers too.
#ifndef GAME_FILES_H
#define GAME_FILES_H

#include "SceneLayout.h"

namespace layout {

inline constexpr const char* font_glyphs_file = "vera.bmp";
inline constexpr const char* font_widths_file = "vera.dat";
inline constexpr const char* throw_sound_file = "floop.wav";
inline constexpr const char* insert_sound_file = "bloop.wav";
inline constexpr const char* music_file = "jinglebells.ogg";

inline constexpr const char* game_files[] = {
    city_picture.file,  snow_picture.file,   window_picture.file, clock_picture.file, tree_picture.file,
    meter_picture.file, hand_picture.file,   bulb_picture.file,   socket_picture.file, lights_picture.file,
    font_glyphs_file,   font_widths_file,    throw_sound_file,    insert_sound_file,  music_file,
};

} // namespace layout

#endif
