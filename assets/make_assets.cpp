// Makes every file the game reads (pictures, font, sounds and music) into
// one folder: make-assets <output folder> <TrueType font file>.
// On any failure it prints one line on standard error and exits with 1.
#include <cstdio>
#include <exception>
#include <memory>
#include <stdexcept>

#include "BulbPictures.h"
#include "CityPicture.h"
#include "FontSheet.h"
#include "GameFiles.h"
#include "JingleBells.h"
#include "OggWriter.h"
#include "OutputFolder.h"
#include "PngFile.h"
#include "RoomPictures.h"
#include "SnowPicture.h"
#include "SoundEffects.h"
#include "TreePicture.h"

namespace {

// A picture file of the scene: how it is painted and the colour its soft
// edges are laid over, the one it is mostly seen against. Its name and
// see-through colour are the layout's.
struct PictureFile {
    const layout::Picture& picture;
    Canvas (*paint)();
    Colour matte;
};

const PictureFile pictures[] = {
    {layout::city_picture, paint_city, Colour{}},
    {layout::window_picture, paint_window, Colour::bytes(20, 22, 50)},
    {layout::snow_picture, paint_snow, Colour::bytes(16, 20, 48)},
    {layout::clock_picture, paint_clock, wall_colour()},
    {layout::tree_picture, paint_tree, Colour::bytes(14, 16, 34)},
    {layout::meter_picture, paint_power_meter, Colour{}},
    {layout::hand_picture, paint_hand, Colour::bytes(92, 56, 32)},
    {layout::bulb_picture, paint_bulb, Colour::bytes(70, 74, 80)},
    {layout::socket_picture, paint_socket, Colour::bytes(30, 80, 45)},
    {layout::lights_picture, paint_lights, Colour::bytes(30, 80, 45)},
};

void save_picture(const OutputFolder& out, const char* name, const Canvas& canvas, const KeyColour* key,
                  const Colour& matte)
{
    SDL_Surface* surface = canvas.to_surface(key, matte);
    try {
        out.save_bmp(name, surface);
    } catch (...) {
        SDL_FreeSurface(surface);
        throw;
    }
    SDL_FreeSurface(surface);
}

// The game's icon as PNGs beside the game's files, which the game never
// reads: the desktop's, and the sizes a web page's manifest offers.
struct IconFile {
    const char* name;
    int size;
};

const IconFile icons[] = {{"vantrelle.png", 48}, {"vantrelle-192.png", 192}, {"vantrelle-512.png", 512}};

void save_icon(const OutputFolder& out, const IconFile& file)
{
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> icon(paint_icon(file.size).to_surface(nullptr, Colour{}),
                                                              SDL_FreeSurface);
    out.save_with(file.name, [&](const std::string& path) {
        std::string error;
        if (PngFile::save(icon.get(), path, &error))
            return std::string();
        return error.empty() ? std::string("cannot save the icon") : error;
    });
}

void make_everything(const OutputFolder& out, const char* font_path)
{
    // The font first: without it nothing is worth making.
    FontSheet font = FontSheet::render(font_path);
    save_picture(out, layout::font_glyphs_file, font.glyphs, &layout::black, FontSheet::edge_colour());
    out.save_bytes(layout::font_widths_file, font.widths);
    for (const PictureFile& file : pictures)
        save_picture(out, file.picture.file, file.paint(), file.picture.keyed ? &file.picture.key : nullptr,
                     file.matte);
    out.save_bytes(layout::throw_sound_file, make_floop().wav_bytes());
    out.save_bytes(layout::insert_sound_file, make_bloop().wav_bytes());
    for (const IconFile& icon : icons)
        save_icon(out, icon);
    StereoSound music = make_jingle_bells();
    out.save_with(layout::music_file, [&](const std::string& path) { return write_ogg(music, path, 0.2f); });
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make-assets <output folder> <TrueType font file>\n");
        return 1;
    }
    try {
        make_everything(OutputFolder(argv[1]), argv[2]);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "make-assets: %s\n", failure.what());
        return 1;
    }
    return 0;
}
