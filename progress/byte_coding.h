#pragma once
// Small pieces of our own binary records (run codes, the best-runs file): unsigned LEB128
// numbers written to a string, and a reader that takes bytes from the front and fails on the
// first one out of place.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace gw {

// Seven bits a byte, low bits first.
void PutVarint(std::string& out, uint64_t v);

class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : mBytes(bytes) {}
  bool Byte(uint8_t& v);
  // At most 32 bits, in at most five bytes.
  bool Varint(uint32_t& v);
  // The next n bytes.
  bool Take(std::size_t n, std::string_view& out);
  bool AtEnd() const { return mAt == mBytes.size(); }

 private:
  std::string_view mBytes;
  std::size_t mAt = 0;
};

}  // namespace gw
