#pragma once
// PNG writing with a deflate coder of our own, so that the same picture always gives the
// same bytes whatever zlib the machine has.
#include <cstdint>
#include <string>
#include <string_view>

#include "tools/artgen/image.h"

namespace artgen {

uint32_t Crc32(std::string_view data, uint32_t crc = 0);
uint32_t Adler32(std::string_view data);

// A zlib stream (RFC 1950) holding `data`, compressed with fixed-code deflate (RFC 1951).
std::string ZlibCompress(std::string_view data);

// An 8-bit RGBA PNG of the picture: IHDR, one IDAT, IEND; no time or text chunks.
std::string EncodePng(const Image& image);

}  // namespace artgen
