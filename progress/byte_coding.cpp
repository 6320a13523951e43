/*
 * Writes and reads numbers seven bits at a time, with the top bit of a byte saying that more
 * follow.
 */
#include "progress/byte_coding.h"

namespace gw {

void PutVarint(std::string& out, uint64_t v) {
  // 300 becomes AC 02: the low bits 2C with the top bit set, then 2.
  while (v >= 0x80) {
    out.push_back(static_cast<char>((v & 0x7f) | 0x80));
    v >>= 7;
  }
  out.push_back(static_cast<char>(v));
}

bool ByteReader::Byte(uint8_t& v) {
  if (mAt >= mBytes.size()) return false;
  v = static_cast<uint8_t>(mBytes[mAt++]);
  return true;
}

bool ByteReader::Varint(uint32_t& v) {
  uint64_t acc = 0;
  for (int shift = 0; shift < 35; shift += 7) {
    uint8_t b = 0;
    if (!Byte(b)) return false;
    acc |= static_cast<uint64_t>(b & 0x7f) << shift;
    if (!(b & 0x80)) {
      // Five bytes carry 35 bits, so the 64-bit sum shows an overflow.
      if (acc > UINT32_MAX) return false;
      v = static_cast<uint32_t>(acc);
      return true;
    }
  }
  return false;
}

bool ByteReader::Take(std::size_t n, std::string_view& out) {
  if (n > mBytes.size() - mAt) return false;
  out = mBytes.substr(mAt, n);
  mAt += n;
  return true;
}

}  // namespace gw
