/*
 * Builds the alphabet's tables at compile time and converts between numbers and characters with
 * them. The text is split into characters, these into code points, and the code points into a
 * reverse lookup; static_asserts stop the build if the order is disturbed. ReadChar does the
 * decoding and Str2Int is a strict wrapper around it. The field encodings at the end are plain
 * arithmetic and do not touch the tables.
 */
#include "stage/ex_number_master.h"

namespace gw {
namespace {

// Length in bytes of the UTF-8 sequence led by b (1 for a stray continuation byte).
constexpr std::size_t Utf8Length(unsigned char b) {
  if (b < 0x80) return 1;
  // The high bits of the lead byte give the length: 0xEF, which leads the katakana here, matches
  // 0xE0 under the mask 0xF0 and gives 3.
  if ((b & 0xE0) == 0xC0) return 2;
  if ((b & 0xF0) == 0xE0) return 3;
  if ((b & 0xF8) == 0xF0) return 4;
  return 1;
}

// Each view points into CH_LIST_TEXT, which has static storage, so the views stay valid. A text
// with fewer than NUM characters fails to compile; one with more is caught by the byte count in
// CheckTable.
constexpr std::array<std::string_view, ExNumberMaster::NUM> SplitAlphabet() {
  std::array<std::string_view, ExNumberMaster::NUM> out{};
  std::string_view text = ExNumberMaster::CH_LIST_TEXT;
  std::size_t pos = 0;
  for (auto& ch : out) {
    std::size_t len = Utf8Length(static_cast<unsigned char>(text[pos]));
    ch = text.substr(pos, len);
    pos += len;
  }
  return out;
}

// Handles only the two lengths the alphabet uses. For ｱ the bytes EF BD B1 give 0xF000 + 0xF40 +
// 0x31 = 0xFF71.
constexpr char32_t CodePointOf(std::string_view ch) {
  auto b = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(ch[i])); };
  if (ch.size() == 1) return b(0);
  if (ch.size() == 3) return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
  return 0;
}

constexpr std::array<std::string_view, ExNumberMaster::NUM> kChars = SplitAlphabet();

constexpr std::array<char32_t, ExNumberMaster::NUM> MakeCodePoints() {
  std::array<char32_t, ExNumberMaster::NUM> out{};
  for (int i = 0; i < ExNumberMaster::NUM; ++i) out[i] = CodePointOf(kChars[i]);
  return out;
}
constexpr std::array<char32_t, ExNumberMaster::NUM> kCodePoints = MakeCodePoints();

// The katakana of the alphabet all lie in U+FF6F..U+FF98; one table covers them.
constexpr char32_t kKanaFirst = 0xFF6F;
constexpr char32_t kKanaLast = 0xFF98;

// A signed char is enough for -1 to 99. The kana part has 42 slots for 38 characters; U+FF70 and
// U+FF94 to U+FF96 stay INVALID.
struct Lookup {
  signed char ascii[128];
  signed char kana[kKanaLast - kKanaFirst + 1];
};

constexpr Lookup MakeLookup() {
  Lookup l{};
  // The fill is needed because zero is itself a valid number, that of "0".
  for (auto& v : l.ascii) v = ExNumberMaster::INVALID;
  for (auto& v : l.kana) v = ExNumberMaster::INVALID;
  for (int i = 0; i < ExNumberMaster::NUM; ++i) {
    char32_t cp = kCodePoints[i];
    // Any code point from 128 up must lie in the kana range; one outside it would index past the
    // table and fail to compile.
    if (cp < 128) l.ascii[cp] = static_cast<signed char>(i);
    else l.kana[cp - kKanaFirst] = static_cast<signed char>(i);
  }
  return l;
}
constexpr Lookup kLookup = MakeLookup();

// The table must come out exactly as the alphabet reads: 62 ASCII characters, then the
// katakana U+FF71..U+FF8C, the small tsu U+FF6F, U+FF8D..U+FF93, U+FF97 and U+FF98.
constexpr bool CheckTable() {
  std::size_t bytes = 0;
  for (int i = 0; i < ExNumberMaster::NUM; ++i) {
    bytes += kChars[i].size();
    if (CodePointOf(kChars[i]) != kCodePoints[i]) return false;
  }
  // The sum must be 62 + 38 * 3 = 176 bytes, so no character is left over after the hundredth.
  if (bytes != ExNumberMaster::CH_LIST_TEXT.size()) return false;
  for (int i = 0; i < 62; ++i) {
    if (kChars[i].size() != 1) return false;
  }
  for (int i = 62; i < 90; ++i) {
    if (kCodePoints[i] != 0xFF71 + static_cast<char32_t>(i - 62)) return false;
  }
  if (kCodePoints[90] != 0xFF6F) return false;
  for (int i = 91; i < 98; ++i) {
    if (kCodePoints[i] != 0xFF8D + static_cast<char32_t>(i - 91)) return false;
  }
  return kCodePoints[98] == 0xFF97 && kCodePoints[99] == 0xFF98;
}
static_assert(CheckTable(), "the number alphabet is out of order");
static_assert(kLookup.ascii[0x30] == 0 && kLookup.ascii[0x61] == 10 && kLookup.ascii[0x41] == 36);  // 0 a A

}  // namespace

const std::array<std::string_view, ExNumberMaster::NUM> ExNumberMaster::CH_LIST = kChars;
const std::array<char32_t, ExNumberMaster::NUM> ExNumberMaster::CH_CODE_POINT = kCodePoints;

std::string_view ExNumberMaster::Int2Char(int value) {
  if (value < 0 || value >= NUM) return kChars[0];
  return kChars[value];
}

std::string ExNumberMaster::Int2Str(int value) { return std::string(Int2Char(value)); }

int ExNumberMaster::CodePoint2Int(char32_t cp) {
  // The array starts at kKanaFirst, so U+FF71 is read from slot 2 and gives 62.
  if (cp < 128) return kLookup.ascii[cp];
  if (cp >= kKanaFirst && cp <= kKanaLast) return kLookup.kana[cp - kKanaFirst];
  return INVALID;
}

int ExNumberMaster::ReadChar(std::string_view text, std::size_t& pos) {
  if (pos >= text.size()) return INVALID;
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char b0 = byte(pos);
  if (b0 < 0x80) {
    ++pos;
    return kLookup.ascii[b0];
  }
  std::size_t len = Utf8Length(b0);
  // ASCII has already returned, so a length of 1 means a byte that cannot start a character. The
  // second test catches a sequence cut off by the end of the text.
  if (len == 1 || pos + len > text.size()) {
    ++pos;
    return INVALID;
  }
  for (std::size_t i = 1; i < len; ++i) {
    if ((byte(pos + i) & 0xC0) != 0x80) {
      // Moves on by one byte only, so that a valid character starting right after the broken lead
      // byte is still read.
      ++pos;
      return INVALID;
    }
  }
  char32_t cp = 0;
  if (len == 3) {
    cp = (static_cast<char32_t>(b0 & 0x0F) << 12) | (static_cast<char32_t>(byte(pos + 1) & 0x3F) << 6) |
         static_cast<char32_t>(byte(pos + 2) & 0x3F);
  }
  // Two- and four-byte characters are never in the alphabet; skip them whole.
  pos += len;
  return len == 3 ? CodePoint2Int(cp) : INVALID;
}

int ExNumberMaster::Str2Int(std::string_view ch) {
  std::size_t pos = 0;
  int n = ReadChar(ch, pos);
  // The position check rejects longer input: "ab" reads 10 but stops at 1 of 2 bytes, so the
  // result is 0. A caller cannot tell this from a real "0".
  if (n == INVALID || pos != ch.size()) return 0;
  return n;
}

int ExNumberMaster::EncodeSignedPos(int v) {
  if (v >= 0) return v;
  // Testing this first also keeps 50 - v from overflowing for very low values.
  if (v < -49) return NUM;  // cannot be stored; written as "0"
  return 50 - v;
}

// Undoes EncodeSignedPos: 57 gives -7, while 50 is still positive.
int ExNumberMaster::DecodeSignedPos(int n) { return n <= 50 ? n : 50 - n; }

int ExNumberMaster::EncodeFlagSet(const std::array<bool, 6>& flags) {
  int n = 0;
  for (int i = 0; i < 6; ++i) {
    // Flags 0 and 3 alone give 1 + 8 = 9.
    if (flags[i]) n |= 1 << i;
  }
  return n;
}

std::array<bool, 6> ExNumberMaster::DecodeFlagSet(int n) {
  std::array<bool, 6> flags{};
  // INVALID must be filtered out beforehand, as -1 has every bit set and would turn on all six
  // flags.
  for (int i = 0; i < 6; ++i) flags[i] = ((n >> i) & 1) != 0;
  return flags;
}

int ExNumberMaster::EncodeRangePair(int first, int second) {
  auto lastDigit = [](int v) {
    int d = v % 10;  // no overflow, unlike taking the absolute value of INT_MIN first
    return d < 0 ? -d : d;
  };
  // The pair 3 and 7 gives 37; 12 and -5 keep 2 and 5 and give 25.
  return lastDigit(first) * 10 + lastDigit(second);
}

}  // namespace gw
