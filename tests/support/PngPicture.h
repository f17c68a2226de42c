#pragma once

// Reads a PNG file with the distribution's libpng, as any viewer of the picture would, so that tests check
// the file itself and not the writer's own idea of it.

#include <png.h>

#include <array>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace PngTests {

struct Picture {
    std::uint32_t Width = 0;
    std::uint32_t Height = 0;
    // Rows from the top, three bytes a pixel.
    std::vector<std::uint8_t> Rgb;
    std::map<std::string, std::string> Texts;

    std::array<std::uint8_t, 3> At(std::uint32_t x, std::uint32_t y) const {
        const std::size_t at = (static_cast<std::size_t>(y) * Width + x) * 3;
        return {Rgb[at], Rgb[at + 1], Rgb[at + 2]};
    }
};

namespace detail {

struct Reader {
    std::FILE* File = nullptr;
    png_structp Png = nullptr;
    png_infop Info = nullptr;
    ~Reader() {
        if (Png != nullptr) png_destroy_read_struct(&Png, Info != nullptr ? &Info : nullptr, nullptr);
        if (File != nullptr) std::fclose(File);
    }
};

// Only trivially destructible values live between the jump point and the reads.
inline bool ReadInto(Reader& reader, Picture& picture, std::vector<png_bytep>& rows) {
    if (setjmp(png_jmpbuf(reader.Png)) != 0) return false;
    png_init_io(reader.Png, reader.File);
    png_read_info(reader.Png, reader.Info);
    if (png_get_color_type(reader.Png, reader.Info) != PNG_COLOR_TYPE_RGB ||
        png_get_bit_depth(reader.Png, reader.Info) != 8)
        return false;
    picture.Width = png_get_image_width(reader.Png, reader.Info);
    picture.Height = png_get_image_height(reader.Png, reader.Info);
    picture.Rgb.resize(static_cast<std::size_t>(picture.Width) * picture.Height * 3);
    rows.resize(picture.Height);
    for (std::uint32_t y = 0; y < picture.Height; ++y)
        rows[y] = picture.Rgb.data() + static_cast<std::size_t>(y) * picture.Width * 3;
    png_read_image(reader.Png, rows.data());
    png_read_end(reader.Png, reader.Info);
    return true;
}

} // namespace detail

// The picture of an 8-bit RGB PNG file with its text chunks; none for anything else.
inline std::optional<Picture> ReadPng(const std::filesystem::path& file) {
    detail::Reader reader;
    reader.File = std::fopen(file.c_str(), "rb");
    if (reader.File == nullptr) return std::nullopt;
    std::uint8_t signature[8] = {};
    if (std::fread(signature, 1, 8, reader.File) != 8 || png_sig_cmp(signature, 0, 8) != 0)
        return std::nullopt;
    reader.Png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (reader.Png == nullptr) return std::nullopt;
    reader.Info = png_create_info_struct(reader.Png);
    if (reader.Info == nullptr) return std::nullopt;
    png_set_sig_bytes(reader.Png, 8);
    Picture picture;
    std::vector<png_bytep> rows;
    if (!detail::ReadInto(reader, picture, rows)) return std::nullopt;
    png_textp texts = nullptr;
    int count = 0;
    png_get_text(reader.Png, reader.Info, &texts, &count);
    for (int i = 0; i < count; ++i) picture.Texts[texts[i].key] = texts[i].text;
    return picture;
}

} // namespace PngTests
