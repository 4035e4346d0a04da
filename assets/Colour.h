// Colour: a linear mix of red, green and blue, each 0..1, as the painters
// use it before a picture is quantised to 8 bits a channel.
#ifndef COLOUR_H
#define COLOUR_H

struct Colour {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;

    static Colour bytes(int red, int green, int blue)
    {
        return Colour{red / 255.0f, green / 255.0f, blue / 255.0f};
    }

    Colour mixed_with(const Colour& other, float t) const
    {
        return Colour{r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t};
    }

    Colour scaled(float factor) const { return Colour{r * factor, g * factor, b * factor}; }
};

#endif
