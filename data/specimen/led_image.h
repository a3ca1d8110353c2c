#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lumivox::specimen {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
};

// A plain RGB picture with the few drawing steps the specimen needs.
class LedImage {
public:
    LedImage(int width, int height, Rgb background);

    int width() const { return width_; }
    int height() const { return height_; }

    void fillRect(int x, int y, int w, int h, Rgb colour);

    // Writes the picture as an 8-bit RGB PNG; false with `error` set when that fails.
    bool writePng(const std::string& path, std::string& error) const;

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace lumivox::specimen
