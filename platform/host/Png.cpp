// PNG writing and reading with libpng.
#include "host/Png.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "host/AtomicFile.h"

namespace plat::host {

namespace {

// What went wrong while libpng wrote: the errno of a failed write, else libpng's own message (its
// errors and warnings come here instead of standard error).
struct PngWriteState {
    std::FILE* file = nullptr;
    int writeErrno = 0;
    std::string message;
};

[[noreturn]] void OnPngError(png_structp png, png_const_charp message) {
    auto* state = static_cast<PngWriteState*>(png_get_error_ptr(png));
    if (state->message.empty()) state->message = message ? message : "PNG encoding failed";
    png_longjmp(png, 1);
}

void OnPngWarning(png_structp png, png_const_charp message) {
    auto* state = static_cast<PngWriteState*>(png_get_error_ptr(png));
    if (state->message.empty() && message) state->message = message;
}

void OnPngWrite(png_structp png, png_bytep data, size_t length) {
    auto* state = static_cast<PngWriteState*>(png_get_io_ptr(png));
    if (std::fwrite(data, 1, length, state->file) != length) {
        state->writeErrno = errno ? errno : EIO;
        png_error(png, "write failed");
    }
}

void OnPngFlush(png_structp) {}

// Encodes the surface into the open file; false with the reason when libpng or a write fails.
bool EncodePng(std::FILE* f, const plat::gdi::Surface& s, std::string* error) {
    PngWriteState state;
    state.file = f;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &state, OnPngError, OnPngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::vector<unsigned char> row(static_cast<size_t>(s.width) * 3);
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        *error = state.writeErrno ? std::strerror(state.writeErrno)
                 : state.message.empty() ? "PNG encoding failed"
                                         : "PNG encoding failed: " + state.message;
        return false;
    }
    png_set_write_fn(png, &state, OnPngWrite, OnPngFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(s.width), static_cast<png_uint_32>(s.height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < s.height; ++y) {
        const uint32_t* src = s.row(y);
        for (int x = 0; x < s.width; ++x) {
            row[static_cast<size_t>(x) * 3] = static_cast<unsigned char>(src[x] >> 16);
            row[static_cast<size_t>(x) * 3 + 1] = static_cast<unsigned char>(src[x] >> 8);
            row[static_cast<size_t>(x) * 3 + 2] = static_cast<unsigned char>(src[x]);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool WritePng(const std::string& path, const plat::gdi::Surface& s, std::string* error) {
    std::string reason = "no screen to write";
    bool ok = s.hasPixels() && s.width > 0 && s.height > 0 &&
              WriteFileAtomically(path, [&s](std::FILE* f, std::string* why) { return EncodePng(f, s, why); }, &reason);
    if (!ok && error) *error = reason;
    return ok;
}

bool ReadPng(const std::string& path, int* width, int* height, std::vector<uint32_t>* pixels) {
    png_image img;
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&img, path.c_str())) return false;
    // Asking for RGB makes libpng convert the image, so the loop below can count on three bytes
    // per pixel.
    img.format = PNG_FORMAT_RGB;
    std::vector<unsigned char> buf(PNG_IMAGE_SIZE(img));
    if (!png_image_finish_read(&img, nullptr, buf.data(), 0, nullptr)) {
        png_image_free(&img);
        return false;
    }
    *width = static_cast<int>(img.width);
    *height = static_cast<int>(img.height);
    pixels->resize(static_cast<size_t>(img.width) * img.height);
    for (size_t i = 0; i < pixels->size(); ++i)
        (*pixels)[i] = (static_cast<uint32_t>(buf[i * 3]) << 16) | (static_cast<uint32_t>(buf[i * 3 + 1]) << 8) | buf[i * 3 + 2];
    return true;
}

}  // namespace plat::host
