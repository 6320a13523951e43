#pragma once
// The one-character number alphabet of room codes: character i of CH_LIST stands for the
// number i (0 to 99). The first 62 characters are ASCII digits and letters; the last 38 are
// half-width katakana, three bytes each in UTF-8, so a "character" here is one code point.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace gw {

struct ExNumberMaster {
  static constexpr int NUM = 100;
  // What the decoders return for a character outside the alphabet.
  static constexpr int INVALID = -1;

  // The whole alphabet as one UTF-8 text; case matters, and ﾔ ﾕ ﾖ are left out on purpose.
  static constexpr std::string_view CH_LIST_TEXT =
      "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
      "ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅﾆﾇﾈﾉﾊﾋﾌｯﾍﾎﾏﾐﾑﾒﾓﾗﾘ";

  // CH_LIST[i] is the UTF-8 form of the character for i; CH_CODE_POINT[i] its code point.
  static const std::array<std::string_view, NUM> CH_LIST;
  static const std::array<char32_t, NUM> CH_CODE_POINT;

  // CH_LIST[value] for 0 <= value <= 99, "0" for anything else.
  static std::string Int2Str(int value);
  // The position of ch in CH_LIST; 0 when ch is not exactly one character of the alphabet.
  static int Str2Int(std::string_view ch);

  // --- non-allocating forms, for the record readers and writers ---

  // Same as Int2Str but as a view of the static table.
  static std::string_view Int2Char(int value);
  // The number of a code point, or INVALID.
  static int CodePoint2Int(char32_t cp);
  // Decodes the character that starts at text[pos] and moves pos past it (past one byte when
  // the bytes there are not well-formed UTF-8). Returns its number, or INVALID for a character
  // outside the alphabet, malformed UTF-8, or pos at the end (pos is then left alone).
  static int ReadChar(std::string_view text, std::size_t& pos);

  // --- field encodings; each field of a record is one plain number 0..99 ---

  // Signed position: v >= 0 as v, negative v as 50 - v (-1 -> 51, -49 -> 99). Values outside
  // -49..50 cannot be stored; what comes back is not guaranteed (a value above 99 or below -49
  // gives a number outside 0..99, which Int2Char writes as "0").
  static int EncodeSignedPos(int v);
  // n <= 50 -> n, n > 50 -> 50 - n.
  static int DecodeSignedPos(int n);

  // Flag set: six booleans as bits 0..5 (first flag = bit 0), 0..63.
  static int EncodeFlagSet(const std::array<bool, 6>& flags);
  // Bits 0..5 of n; higher bits are ignored.
  static std::array<bool, 6> DecodeFlagSet(int n);

  // Range pair: two ranges 0..9 as first * 10 + second. Only the last decimal digit of the
  // absolute value of each range is kept, so the result is always 0..99.
  static int EncodeRangePair(int first, int second);
  static int RangePairFirst(int n) { return n / 10; }
  static int RangePairSecond(int n) { return n % 10; }
};

}  // namespace gw
