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
#include "JingleBells.h"
#include "OggWriter.h"
#include "OutputFolder.h"
#include "PngFile.h"
#include "RoomPictures.h"
#include "SnowPicture.h"
#include "SoundEffects.h"
#include "TreePicture.h"

namespace {

const KeyColour black{0, 0, 0};
const KeyColour white{255, 255, 255};
const KeyColour tree_blue{0, 0, 101};

// A picture file: how it is painted, its see-through colour (none for a
// picture drawn whole) and the colour its soft edges are laid over, the
// one it is mostly seen against.
struct PictureFile {
    const char* name;
    Canvas (*paint)();
    const KeyColour* key;
    Colour matte;
};

const PictureFile pictures[] = {
    {"city.bmp", paint_city, nullptr, Colour{}},
    {"window.bmp", paint_window, &black, Colour::bytes(20, 22, 50)},
    {"snow.bmp", paint_snow, &black, Colour::bytes(16, 20, 48)},
    {"clock.bmp", paint_clock, &black, wall_colour()},
    {"tree2.bmp", paint_tree, &tree_blue, Colour::bytes(14, 16, 34)},
    {"power2.bmp", paint_power_meter, nullptr, Colour{}},
    {"hand.bmp", paint_hand, &black, Colour::bytes(92, 56, 32)},
    {"bulb.bmp", paint_bulb, &white, Colour::bytes(70, 74, 80)},
    {"socket.bmp", paint_socket, &white, Colour::bytes(30, 80, 45)},
    {"lights.bmp", paint_lights, &white, Colour::bytes(30, 80, 45)},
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

// The desktop icon, a PNG beside the game's files; the game never reads it.
void save_icon(const OutputFolder& out)
{
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> icon(paint_icon().to_surface(nullptr, Colour{}),
                                                              SDL_FreeSurface);
    out.save_with("vantrelle.png", [&](const std::string& path) {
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
    save_picture(out, "vera.bmp", font.glyphs, &black, FontSheet::edge_colour());
    out.save_bytes("vera.dat", font.widths);
    for (const PictureFile& picture : pictures)
        save_picture(out, picture.name, picture.paint(), picture.key, picture.matte);
    out.save_bytes("floop.wav", make_floop().wav_bytes());
    out.save_bytes("bloop.wav", make_bloop().wav_bytes());
    save_icon(out);
    StereoSound music = make_jingle_bells();
    out.save_with("jinglebells.ogg", [&](const std::string& path) { return write_ogg(music, path, 0.2f); });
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
