/*
 * Pins down an alphabet of 100 characters, each standing for a number from 0 to 99, and the
 * encodings built on it: signed positions, sets of six flags and pairs of digits. The tables are
 * checked first, then conversion both ways, then the packed forms. Most cases sit at the edges of
 * a range, because a shifted table entry would change the meaning of text already written with it.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>

#include "stage/ex_number_master.h"

using gw::ExNumberMaster;

TEST(ExNumberAlphabet, TableMatchesTheLiteralAndRoundTrips) {
  std::string joined;
  std::set<std::string_view> seen;
  for (int i = 0; i < ExNumberMaster::NUM; ++i) {
    joined += ExNumberMaster::CH_LIST[i];
    seen.insert(ExNumberMaster::CH_LIST[i]);
    EXPECT_EQ(ExNumberMaster::Str2Int(ExNumberMaster::Int2Str(i)), i);
    EXPECT_EQ(ExNumberMaster::CodePoint2Int(ExNumberMaster::CH_CODE_POINT[i]), i);
  }
  EXPECT_EQ(joined, ExNumberMaster::CH_LIST_TEXT);
  // A set drops repeats, so a size of 100 shows that no character stands for two numbers.
  EXPECT_EQ(seen.size(), 100u);
  // The katakana run: U+FF71..U+FF8C, the small tsu, U+FF8D..U+FF93, U+FF97, U+FF98.
  EXPECT_EQ(ExNumberMaster::CH_CODE_POINT[62], 0xFF71u);
  EXPECT_EQ(ExNumberMaster::CH_CODE_POINT[89], 0xFF8Cu);
  // The small tsu breaks the code point order: index 89 is 0xFF71 + 27, but from index 91 the run
  // resumes at 0xFF8D. One subtraction therefore cannot turn a katakana into its index.
  EXPECT_EQ(ExNumberMaster::CH_CODE_POINT[90], 0xFF6Fu);
  EXPECT_EQ(ExNumberMaster::CH_CODE_POINT[97], 0xFF93u);
  EXPECT_EQ(ExNumberMaster::CH_CODE_POINT[98], 0xFF97u);
  EXPECT_EQ(ExNumberMaster::CH_LIST[62], "\xEF\xBD\xB1");  // ｱ
}

TEST(ExNumberAlphabet, Int2StrFallsBackToZero) {
  // The values lie on both sides of each join: digits to small letters at 9 and 10, small letters
  // to capitals at 35 and 36, capitals to katakana at 61 and 62.
  const struct { int value; const char* text; } cases[] = {
      {0, "0"}, {9, "9"}, {10, "a"}, {35, "z"}, {36, "A"}, {61, "Z"}, {62, "ｱ"}, {90, "ｯ"}, {99, "ﾘ"},
      {100, "0"}, {-1, "0"}, {INT_MAX, "0"}, {INT_MIN, "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(ExNumberMaster::Int2Str(c.value), c.text) << c.value;
}

TEST(ExNumberAlphabet, Str2IntNeedsExactlyOneCharacterOfTheAlphabet) {
  // Bad text gives 0, the same result as the character "0", so a caller cannot tell the two apart
  // here; ReadChar reports -1 instead.
  const struct { const char* text; int value; } cases[] = {
      {"ｯ", 90}, {"ﾘ", 99}, {"a", 10}, {"A", 36},
      {"ﾔ", 0}, {"ﾕ", 0}, {"ﾖ", 0},           // left out of the alphabet
      {"", 0}, {"10", 0}, {"ｱｲ", 0}, {" ", 0},  // not one character
      {"\xEF\xBD", 0}, {"\xB1", 0},            // broken UTF-8
      {"\xEF\xBC\xA1", 0},                     // full-width Ａ
  };
  for (const auto& c : cases) EXPECT_EQ(ExNumberMaster::Str2Int(c.text), c.value) << c.text;
}

TEST(ExNumberAlphabet, ReadCharStepsOverWholeCharacters) {
  // a, ｱ, é (two bytes, not in the alphabet), a stray continuation byte, ﾘ, a cut-off katakana.
  std::string_view text = "a\xEF\xBD\xB1\xC3\xA9\x80\xEF\xBE\x98\xEF\xBE";
  // A known character moves the position by its byte length, 1 for a and 3 for a katakana. The
  // cut-off katakana is passed one byte at a time, 10 to 11 to 12, and at the end the position
  // stays at 12, so a reading loop must test the position and not wait for a special value.
  const struct { int value; std::size_t posAfter; } steps[] = {
      {10, 1}, {62, 4}, {-1, 6}, {-1, 7}, {99, 10}, {-1, 11}, {-1, 12}, {-1, 12},
  };
  std::size_t pos = 0;
  for (const auto& s : steps) {
    EXPECT_EQ(ExNumberMaster::ReadChar(text, pos), s.value);
    EXPECT_EQ(pos, s.posAfter);
  }
}

TEST(ExNumberEncoding, SignedPosition) {
  const struct { int value; const char* text; } cases[] = {
      {0, "0"}, {14, "e"}, {50, "O"}, {-1, "P"}, {-49, "ﾘ"},
  };
  for (const auto& c : cases) {
    // Negatives take the codes after 50, as 50 - value: -1 becomes 51, which is "P", and -49
    // becomes 99, the last character.
    int n = ExNumberMaster::EncodeSignedPos(c.value);
    EXPECT_EQ(ExNumberMaster::Int2Str(n), c.text) << c.value;
    EXPECT_EQ(ExNumberMaster::DecodeSignedPos(ExNumberMaster::Str2Int(c.text)), c.value);
  }
  for (int v = -49; v <= 50; ++v) {
    EXPECT_EQ(ExNumberMaster::DecodeSignedPos(ExNumberMaster::EncodeSignedPos(v)), v);
  }
  // Out of reach: below -49 or above 99 is written as "0".
  for (int v : {-50, INT_MIN, 100, INT_MAX}) {
    EXPECT_EQ(ExNumberMaster::Int2Char(ExNumberMaster::EncodeSignedPos(v)), "0") << v;
  }
}

TEST(ExNumberEncoding, FlagSetUsesBitsZeroToFive) {
  EXPECT_EQ(ExNumberMaster::EncodeFlagSet({true, false, false, false, false, false}), 1);
  EXPECT_EQ(ExNumberMaster::EncodeFlagSet({false, false, false, false, false, true}), 32);
  EXPECT_EQ(ExNumberMaster::EncodeFlagSet({true, true, true, true, true, true}), 63);
  for (int n = 0; n < 64; ++n) EXPECT_EQ(ExNumberMaster::EncodeFlagSet(ExNumberMaster::DecodeFlagSet(n)), n);
  // Characters 64..99 carry a seventh bit that no flag reads.
  EXPECT_EQ(ExNumberMaster::DecodeFlagSet(65), ExNumberMaster::DecodeFlagSet(1));
}

TEST(ExNumberEncoding, RangePairKeepsTheLastDigitOfEachAbsoluteValue) {
  const struct { int first, second, packed; } cases[] = {
      {2, 3, 23}, {0, 9, 9}, {9, 0, 90}, {12, -13, 23}, {-7, 10, 70}, {INT_MIN, INT_MAX, 87},
  };
  // The first digit counts tens: 12 and -13 keep 2 and 3 and give 23. INT_MIN ends in 8 and
  // INT_MAX in 7, hence 87; INT_MIN has no positive int, so its digit cannot come from plain
  // negation.
  for (const auto& c : cases) EXPECT_EQ(ExNumberMaster::EncodeRangePair(c.first, c.second), c.packed);
  EXPECT_EQ(ExNumberMaster::RangePairFirst(23), 2);
  EXPECT_EQ(ExNumberMaster::RangePairSecond(23), 3);
}
