#pragma once

#include <span>

// Pictures of the assets decoded when App is built (tools/decoded_pictures),
// shown without decoding anything at run time: the pixels Qt's reader made of
// the file on the machine that built App, row after row.
namespace DecodedPictures {
struct Picture {
    const char* resourcePath; // ":/assets/..."
    const unsigned char* pixels;
    int width;
    int height;
    int bytesPerLine;
    int format; // QImage::Format
};
std::span<const Picture> all();
} // namespace DecodedPictures
