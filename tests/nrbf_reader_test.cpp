// The strict reader and the writer of the save streams, at the byte level.
#include <gtest/gtest.h>

#include <functional>

#include "progress/nrbf.h"
#include "progress/save_files.h"
#include "save_test_util.h"

namespace {
using namespace std::string_literals;
using gw::nrbf::CharArray;
using gw::nrbf::MemberShape;
using gw::nrbf::MemberType;
using gw::nrbf::MemberValue;
using gw::nrbf::RecordShape;

// Streams written by the BinaryFormatter of the mono runtime (assembly "Assembly-CSharp"):
// PlaySaveData { mRandomSeed = 123456789 } and
// ScoreSaveData { mShortArray = {1, 2, 'é', 'ー', U+1F600 as a pair}, null, null, {} }.
const char* const MONO_PLAY =
    "0001000000ffffffff01000000000000000c0200000046417373656d626c792d4353686172702c2056657273696f6e3d302e302e302e30"
    "2c2043756c747572653d6e65757472616c2c205075626c69634b6579546f6b656e3d6e756c6c05010000000c506c6179536176654461"
    "7461010000000b6d52616e646f6d5365656400080200000015cd5b070b";
const char* const MONO_SCORE =
    "0001000000ffffffff01000000000000000c0200000046417373656d626c792d4353686172702c2056657273696f6e3d302e302e302e30"
    "2c2043756c747572653d6e65757472616c2c205075626c69634b6579546f6b656e3d6e756c6c05010000000d53636f72655361766544"
    "61746104000000" "0b6d53686f727441727261790c6d4d6964646c6541727261790a6d4c6f6e6741727261790a6d48617264417272"
    "617907070707030303030200000009030000000a0a09040000000f0300000006000000030102c3a9e383bcf09f98800f04000000000000"
    "00030b";
// These are six UTF-16 units, and six is the length the array record states. In the stream they
// take 1 + 1 + 2 + 3 + 4 = 11 bytes, because the surrogate pair is written as one four-byte UTF-8
// sequence. Length and byte count must not be mixed up.
const std::u16string MONO_SHORT = {1, 2, u'é', u'ー', 0xD83D, 0xDE00};

constexpr MemberShape PLAY_MEMBERS[] = {{"mRandomSeed", MemberType::INT32}};
constexpr RecordShape PLAY{"PlaySaveData", PLAY_MEMBERS};
// An integer next to an array lets one record cover a value stored inline and one stored as a
// reference to a later record.
constexpr MemberShape PAIR_MEMBERS[] = {{"mCount", MemberType::INT32}, {"mChars", MemberType::CHAR_ARRAY}};
constexpr RecordShape PAIR{"PairData", PAIR_MEMBERS};
constexpr MemberShape TWO_ARRAY_MEMBERS[] = {{"mA", MemberType::CHAR_ARRAY}, {"mB", MemberType::CHAR_ARRAY}};
constexpr RecordShape TWO_ARRAYS{"TwoArrays", TWO_ARRAY_MEMBERS};

// Builds streams record by record, independent of our writer.
struct Bytes {
  std::vector<uint8_t> b;
  Bytes& U8(uint8_t v) { return b.push_back(v), *this; }
  Bytes& I32(int32_t v) {
    // The low byte goes first whatever the byte order of the host. The cast to unsigned makes the
    // shift well defined for negative values, so -1 gives four 0xFF bytes.
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
    return *this;
  }
  Bytes& Raw(std::string_view s) { return b.insert(b.end(), s.begin(), s.end()), *this; }
  Bytes& Str(std::string_view s) {
    // The length prefix holds seven bits per byte, lowest group first, with the top bit set while
    // more follow. A length of 300 gives 0xAC 0x02. The test sits inside the loop, so an empty
    // string still gets its single zero byte.
    for (size_t n = s.size(); ; n >>= 7) {
      if (n < 0x80) { U8(static_cast<uint8_t>(n)); break; }
      U8(static_cast<uint8_t>(n | 0x80));
    }
    return Raw(s);
  }
};

// A stream of the two-array shape in parts, so that each case can change one of them.
struct TwoArrayStream {
  // Record type 0, root object id 1, header id -1, then format version 1.0. The root id has to
  // match the object id in classHead.
  Bytes header = Bytes().U8(0).I32(1).I32(-1).I32(1).I32(0);
  // Record type 12 introduces library id 2, which the last number of classHead refers to.
  Bytes library = Bytes().U8(12).I32(2).Str("Lib");
  // Record type 5 carries the class with its member types. The kinds of all members come first (7,
  // an array of primitives), then the element types of all members (3, char), so the bytes run 7 7
  // 3 3 and not 7 3 7 3.
  Bytes classHead = Bytes().U8(5).I32(1).Str("TwoArrays").I32(2).Str("mA").Str("mB").U8(7).U8(7).U8(3).U8(3).I32(2);
  // Values follow in the order in which the members were named: 9 is a reference to object 3 for
  // mA, 10 is a null for mB.
  Bytes values = Bytes().U8(9).I32(3).U8(10);
  // Record type 15 is the array that mA points to: id 3, length 2, element type char, then the
  // chars 'x' and zero.
  Bytes arrays = Bytes().U8(15).I32(3).I32(2).U8(3).U8('x').U8(0);
  Bytes end = Bytes().U8(11);

  std::vector<uint8_t> Join() const {
    std::vector<uint8_t> out;
    // The order of this list is the order of the stream. A part that a case has emptied simply
    // adds nothing.
    for (const Bytes* part : {&header, &library, &classHead, &values, &arrays, &end}) out.insert(out.end(), part->b.begin(), part->b.end());
    return out;
  }
};

// Besides returning the result, this checks the reader's contract on each call: a failure leaves
// an error text and no values, a success leaves values and no error text. The second half works
// because the shapes used here have at least one member.
bool Reads(const std::vector<uint8_t>& bytes, const RecordShape& shape, std::vector<MemberValue>* out = nullptr) {
  std::vector<MemberValue> values;
  std::string error;
  const bool ok = gw::nrbf::ReadRecord(bytes, shape, values, error);
  EXPECT_EQ(ok, error.empty());
  EXPECT_EQ(ok, !values.empty());
  if (out) *out = values;
  return ok;
}

TEST(NrbfReader, ReadsWhatTheRuntimeWrites) {
  std::vector<MemberValue> values;
  // The assertion has to stop the test on failure, since values would then be empty and indexing
  // it below would be out of bounds.
  ASSERT_TRUE(Reads(gwtest::FromHex(MONO_PLAY), PLAY, &values));
  EXPECT_EQ(values[0].int32, 123456789);

  gw::ScoreSaveData score;
  std::string error;
  ASSERT_TRUE(gw::DecodeSaveRecord(gwtest::FromHex(MONO_SCORE), score, error)) << error;
  EXPECT_EQ(score.mShortArray, MONO_SHORT);
  // A null reference and an array of length zero are different things in the stream, and they must
  // stay different here: no value for the first, an empty string for the last member.
  EXPECT_FALSE(score.mMiddleArray.has_value());
  EXPECT_FALSE(score.mLongArray.has_value());
  EXPECT_EQ(score.mHardArray, std::u16string());
}

TEST(NrbfWriter, WritesTheRuntimesBytes) {
  gw::PlaySaveData play;
  play.mRandomSeed = 123456789;
  // Equality is byte for byte, so record order, object ids and the library name all have to agree
  // with the runtime, not just the decoded values.
  EXPECT_EQ(gw::EncodeSaveRecord(play), gwtest::FromHex(MONO_PLAY));

  gw::ScoreSaveData score;
  // The middle and long arrays are left untouched, so the default state of a member has to be
  // written as null.
  score.mShortArray = MONO_SHORT;
  score.mHardArray = std::u16string();
  EXPECT_EQ(gw::EncodeSaveRecord(score), gwtest::FromHex(MONO_SCORE));
}

TEST(NrbfWriter, RoundTripsEveryKindOfChar) {
  std::u16string chars;
  // These values sit at the borders of the UTF-8 lengths: 0x7F takes one byte and 0x80 two, 0x7FF
  // two and 0x800 three. 0xD7FF and 0xE000 are the neighbours of the surrogate range and are valid
  // on their own.
  for (char16_t c : {0x00, 0x7F, 0x80, 0x7FF, 0x800, 0xD7FF, 0xE000, 0xFFFF}) chars.push_back(c);
  // The last and the first code point that need a surrogate pair, each adding two units.
  chars += u"\U0010FFFF\U00010000";
  // With the 8 single units and the 4 of the two pairs this makes 512, a length that no longer
  // fits in the lowest byte of its field.
  for (int i = 0; i < 500; ++i) chars.push_back(static_cast<char16_t>(i % 5));
  for (const CharArray& array : {CharArray(chars), CharArray(std::u16string()), CharArray()}) {
    // Values are given in the member order of the shape. Each holds both an integer and an array,
    // and the half that does not fit the member's type is only filler.
    const MemberValue in[] = {{-7, std::nullopt}, {0, array}};
    const auto bytes = gw::nrbf::WriteRecord(PAIR, in, std::string(300, 'L'));  // two-byte name length
    ASSERT_TRUE(bytes.has_value());
    std::vector<MemberValue> out;
    ASSERT_TRUE(Reads(*bytes, PAIR, &out));
    EXPECT_EQ(out[0].int32, -7);
    EXPECT_EQ(out[1].chars, array);
  }
}

TEST(NrbfWriter, RefusesHalfASurrogatePair) {
  // The four cases are a high half at the very end, a low half with no high one before it, a high
  // half followed by an ordinary char, and a pair in the wrong order.
  for (const std::u16string& bad : {std::u16string{0xD800}, std::u16string{u'a', 0xDC00}, std::u16string{0xD800, u'a'}, std::u16string{0xDC00, 0xD800}}) {
    const MemberValue in[] = {{0, std::nullopt}, {0, bad}};
    // The check and the writer have to agree, so that a caller can ask beforehand whether a write
    // would be refused.
    EXPECT_FALSE(gw::nrbf::IsWritableChars(bad));
    EXPECT_FALSE(gw::nrbf::WriteRecord(PAIR, in).has_value());
  }
}

TEST(NrbfReader, AcceptsOtherLayoutsTheFormatAllows) {
  struct Case {
    const char* name;
    std::function<void(TwoArrayStream&)> change;
    // The expected contents of mA and mB, in the order of the shape and not in that of the stream.
    CharArray a, b;
  };
  // The s suffix keeps the zero char inside the literal, so u"x\0"s has length 2, like the array
  // in the stream.
  const Case cases[] = {
      {"as built", [](TwoArrayStream&) {}, u"x\0"s, std::nullopt},
      {"members in another order",
       [](TwoArrayStream& s) { s.classHead = Bytes().U8(5).I32(1).Str("TwoArrays").I32(2).Str("mB").Str("mA").U8(7).U8(7).U8(3).U8(3).I32(2); },
       std::nullopt, u"x\0"s},
      {"arrays in reverse order",
       [](TwoArrayStream& s) {
         // Here mA refers to 3 and mB to 4, while array 4 is written first. A reader that paired
         // arrays with members by position would swap "a" and "b".
         s.values = Bytes().U8(9).I32(3).U8(9).I32(4);
         s.arrays = Bytes().U8(15).I32(4).I32(1).U8(3).U8('b').U8(15).I32(3).I32(1).U8(3).U8('a');
       },
       u"a"s, u"b"s},
      {"one array for both members",
       [](TwoArrayStream& s) { s.values = Bytes().U8(9).I32(3).U8(9).I32(3); }, u"x\0"s, u"x\0"s},
      {"a run of one null", [](TwoArrayStream& s) { s.values = Bytes().U8(9).I32(3).U8(13).U8(1); }, u"x\0"s, std::nullopt},
      {"a long run record of one null", [](TwoArrayStream& s) { s.values = Bytes().U8(9).I32(3).U8(14).I32(1); }, u"x\0"s, std::nullopt},
      {"other root and library ids",
       [](TwoArrayStream& s) {
         // Ids are free as long as they agree: 7 stands in both the header and the class record, 9
         // in both the library and the class record.
         s.header = Bytes().U8(0).I32(7).I32(0).I32(1).I32(0);
         s.library = Bytes().U8(12).I32(9).Str("");
         s.classHead = Bytes().U8(5).I32(7).Str("TwoArrays").I32(2).Str("mA").Str("mB").U8(7).U8(7).U8(3).U8(3).I32(9);
       },
       u"x\0"s, std::nullopt},
  };
  for (const Case& c : cases) {
    TwoArrayStream s;
    c.change(s);
    std::vector<MemberValue> out;
    // The values are indexed right below, so a failed read has to end the test here. The case name
    // tells which layout was refused.
    ASSERT_TRUE(Reads(s.Join(), TWO_ARRAYS, &out)) << c.name;
    EXPECT_EQ(out[0].chars, c.a) << c.name;
    EXPECT_EQ(out[1].chars, c.b) << c.name;
  }
}

TEST(NrbfReader, RejectsMalformedStreams) {
  using S = TwoArrayStream;
  // Builds a class record from parts that may contradict each other. The count is separate from
  // the names, so it can be negative or huge. The infos are the member kinds followed by their
  // extra types; a string member has no extra type, which is why that case passes 7, 1, 3.
  const auto head = [](std::string_view name, int32_t count, std::initializer_list<std::string_view> names,
                       std::initializer_list<uint8_t> infos, int32_t lib = 2) {
    Bytes b;
    b.U8(5).I32(1).Str(name).I32(count);
    for (std::string_view n : names) b.Str(n);
    for (uint8_t i : infos) b.U8(i);
    return b.I32(lib);
  };
  // Each case starts from the stream that is accepted as built, so the change alone must cause the
  // refusal. Where the member count changes, the values change with it, to leave no second
  // mismatch. Of the length prefixes, 0xFF 0x7F means 127 + 127 * 128 = 16383 bytes, and 0xFF four
  // times then 0x0F means 2^32 - 1, beyond a signed 32-bit length. The four-byte char needs two
  // units where the array length allows one.
  const std::pair<const char*, std::function<void(S&)>> cases[] = {
      {"not a stream", [](S& s) { s.header.b[0] = 1; }},
      {"format version 2", [](S& s) { s.header = Bytes().U8(0).I32(1).I32(-1).I32(2).I32(0); }},
      {"root is another object", [](S& s) { s.header = Bytes().U8(0).I32(5).I32(-1).I32(1).I32(0); }},
      {"no library", [](S& s) { s.library = Bytes(); }},
      {"library name longer than the file", [](S& s) { s.library = Bytes().U8(12).I32(2).U8(0xFF).U8(0x7F).Raw("Lib"); }},
      {"string length of six bytes", [](S& s) { s.library = Bytes().U8(12).I32(2).Raw("\xFF\xFF\xFF\xFF\xFF\x01"); }},
      {"string length above 2^31", [](S& s) { s.library = Bytes().U8(12).I32(2).Raw("\xFF\xFF\xFF\xFF\x0F"); }},
      {"library name not UTF-8", [](S& s) { s.library = Bytes().U8(12).I32(2).Str("L\xC3("); }},
      {"overlong UTF-8 in a name", [&](S& s) { s.classHead = head("TwoArrays", 2, {"mA", "m\xC1\x82"}, {7, 7, 3, 3}); }},
      {"class without member types", [](S& s) { s.classHead.b[0] = 3; }},
      {"system class record", [](S& s) { s.classHead.b[0] = 4; }},
      {"wrong class name", [&](S& s) { s.classHead = head("TwoArrayz", 2, {"mA", "mB"}, {7, 7, 3, 3}); }},
      {"class name with namespace", [&](S& s) { s.classHead = head("Game.TwoArrays", 2, {"mA", "mB"}, {7, 7, 3, 3}); }},
      {"member missing", [&](S& s) { s.classHead = head("TwoArrays", 1, {"mA"}, {7, 3}); s.values = Bytes().U8(9).I32(3); }},
      {"extra member", [&](S& s) { s.classHead = head("TwoArrays", 3, {"mA", "mB", "mC"}, {7, 7, 7, 3, 3, 3}); s.values.U8(10); }},
      {"negative member count", [&](S& s) { s.classHead = head("TwoArrays", -1, {}, {}); }},
      {"huge member count", [&](S& s) { s.classHead = head("TwoArrays", 0x7FFFFFFF, {"mA", "mB"}, {7, 7, 3, 3}); }},
      {"unknown member", [&](S& s) { s.classHead = head("TwoArrays", 2, {"mA", "mX"}, {7, 7, 3, 3}); }},
      {"member listed twice", [&](S& s) { s.classHead = head("TwoArrays", 2, {"mA", "mA"}, {7, 7, 3, 3}); }},
      {"array member as string", [&](S& s) { s.classHead = head("TwoArrays", 2, {"mA", "mB"}, {7, 1, 3}); }},
      {"array member as primitive char", [&](S& s) { s.classHead = head("TwoArrays", 2, {"mA", "mB"}, {7, 0, 3, 3}); }},
      {"array of bytes", [&](S& s) { s.classHead = head("TwoArrays", 2, {"mA", "mB"}, {7, 7, 3, 2}); }},
      {"class of an unknown library", [&](S& s) { s.classHead = head("TwoArrays", 2, {"mA", "mB"}, {7, 7, 3, 3}, 3); }},
      {"string instead of a reference", [](S& s) { s.values = Bytes().U8(9).I32(3).U8(6).I32(5).Str("x"); }},
      {"a run of two nulls", [](S& s) { s.values = Bytes().U8(9).I32(3).U8(13).U8(2); }},
      {"a long run of nulls", [](S& s) { s.values = Bytes().U8(9).I32(3).U8(14).I32(3); }},
      {"reference to id 0", [](S& s) { s.values = Bytes().U8(9).I32(0).U8(10); }},
      {"reference to the class", [](S& s) { s.values = Bytes().U8(9).I32(1).U8(10); }},
      {"referenced array missing", [](S& s) { s.values = Bytes().U8(9).I32(3).U8(9).I32(4); }},
      {"array nobody refers to", [](S& s) { s.arrays.U8(15).I32(4).I32(0).U8(3); }},
      {"array written twice", [](S& s) { s.arrays.U8(15).I32(3).I32(0).U8(3); }},
      {"array of Int32", [](S& s) { s.arrays = Bytes().U8(15).I32(3).I32(1).U8(8).I32(5); }},
      {"negative array length", [](S& s) { s.arrays = Bytes().U8(15).I32(3).I32(-1).U8(3); }},
      {"array longer than the file", [](S& s) { s.arrays = Bytes().U8(15).I32(3).I32(0x7FFFFFFF).U8(3).Raw("xy"); }},
      {"char not UTF-8", [](S& s) { s.arrays = Bytes().U8(15).I32(3).I32(2).U8(3).Raw("x\xFF"); }},
      {"char cut short", [](S& s) { s.arrays = Bytes().U8(15).I32(3).I32(2).U8(3).Raw("x\xE3\x83"); }},
      {"surrogate written as UTF-8", [](S& s) { s.arrays = Bytes().U8(15).I32(3).I32(1).U8(3).Raw("\xED\xA0\x80"); }},
      {"pair overruns the length", [](S& s) { s.arrays = Bytes().U8(15).I32(3).I32(1).U8(3).Raw("\xF0\x9F\x98\x80"); }},
      {"more chars than the length", [](S& s) { s.arrays = Bytes().U8(15).I32(3).I32(1).U8(3).Raw("xy"); }},
      {"another library after the values", [](S& s) { s.arrays.U8(12).I32(5).Str("L"); }},
      {"no end record", [](S& s) { s.end = Bytes(); }},
      {"data after the end", [](S& s) { s.end.U8(0); }},
  };
  for (const auto& [name, change] : cases) {
    // A fresh stream for each case keeps one change from leaking into the next.
    TwoArrayStream s;
    change(s);
    EXPECT_FALSE(Reads(s.Join(), TWO_ARRAYS)) << name;
  }
}

TEST(NrbfReader, RejectsEveryTruncationAndOtherRecords) {
  for (const char* hex : {MONO_PLAY, MONO_SCORE}) {
    const std::vector<uint8_t> full = gwtest::FromHex(hex);
    // Runs over each proper prefix, from no bytes at all to one byte short. The full stream is
    // left out because one of the two decoders accepts it.
    for (size_t n = 0; n < full.size(); ++n) {
      gw::ScoreSaveData score;
      gw::PlaySaveData play;
      std::string error;
      EXPECT_FALSE(gw::DecodeSaveRecord(std::span(full.data(), n), score, error)) << n;
      EXPECT_FALSE(gw::DecodeSaveRecord(std::span(full.data(), n), play, error)) << n;
    }
  }
  // A record of one class is not one of another: the system reader refuses a play file.
  gw::SystemSaveData system;
  std::string error;
  EXPECT_FALSE(gw::DecodeSaveRecord(gwtest::FromHex(MONO_PLAY), system, error));
  // The play stream does not contain this name, so it can only come from the reader saying which
  // class it expected.
  EXPECT_NE(error.find("SystemSaveData"), std::string::npos) << error;
}

TEST(NrbfReader, IntMemberOfAnotherType) {
  // PlaySaveData whose seed is written as an Int64.
  Bytes b;
  b.U8(0).I32(1).I32(-1).I32(1).I32(0).U8(12).I32(2).Str("L");
  // The 0 marks a primitive member and the 9 its type, Int64. The value 5 is written as two
  // halves, low one first, followed by the end record.
  b.U8(5).I32(1).Str("PlaySaveData").I32(1).Str("mRandomSeed").U8(0).U8(9).I32(2).I32(5).I32(0).U8(11);
  EXPECT_FALSE(Reads(b.b, PLAY));
  // Counted from the back: 1 byte of end record, 8 of value and 4 of library id make 13, so the
  // type is the 14th. Read as Int32, the value ends after four bytes, and a zero stands where the
  // end record should be.
  b.b[b.b.size() - 14] = 8;  // the same stream with the type fixed to Int32 and 4 bytes too many
  EXPECT_FALSE(Reads(b.b, PLAY));
}

}  // namespace
