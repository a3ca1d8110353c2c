/*
 * Builds an RGB picture in memory and saves it as a PNG. The constructor sizes a row-major buffer
 * of three bytes per pixel and paints it with the background; fillRect clips a rectangle to the
 * picture and writes one colour into it. writePng sends the buffer to libpng one row at a time. It
 * reports failure through its return value and the error string rather than by throwing.
 */
#include "led_image.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace lumivox::specimen {

LedImage::LedImage(int width, int height, Rgb background)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3) {
    // Every pixel starts out as the background, so unpainted areas never keep the vector's zero
    // bytes.
    fillRect(0, 0, width, height, background);
}

void LedImage::fillRect(int x, int y, int w, int h, Rgb colour) {
    // Clipping keeps writes in range. For example, x = -3 and w = 5 on a 10-wide picture covers
    // columns 0 and 1 only. A zero or negative width or height leaves the loops empty.
    const int left = std::max(x, 0);
    const int top = std::max(y, 0);
    const int right = std::min(x + w, width_);
    const int bottom = std::min(y + h, height_);
    for (int row = top; row < bottom; ++row) {
        for (int column = left; column < right; ++column) {
            const std::size_t at = (static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) +
                                    static_cast<std::size_t>(column)) * 3;
            pixels_[at] = colour.r;
            pixels_[at + 1] = colour.g;
            pixels_[at + 2] = colour.b;
        }
    }
}

bool LedImage::writePng(const std::string& path, std::string& error) const {
    // The file is declared before setjmp, so it is closed on every return, including the libpng
    // failure path.
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) {
        error = path + ": cannot open for writing";
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    // The info struct is only requested when the write struct exists, so one null check covers
    // both failures.
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        error = "libpng could not start";
        return false;
    }
    // libpng reports failures by longjmp; nothing with a destructor lives between here and the end.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        error = path + ": libpng failed while writing";
        return false;
    }
    png_init_io(png, file.get());
    // Eight bits per channel RGB with no interlacing matches the buffer layout, so each row can be
    // handed over unchanged.
    png_set_IHDR(png, info, static_cast<png_uint_32>(width_), static_cast<png_uint_32>(height_), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int row = 0; row < height_; ++row) {
        // Each row is width * 3 contiguous bytes, so a pointer to its first byte is a complete PNG
        // row.
        png_write_row(png, &pixels_[static_cast<std::size_t>(row) * static_cast<std::size_t>(width_) * 3]);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace lumivox::specimen
