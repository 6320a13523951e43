/*
 * Reads and writes the .NET binary serialization format for one object whose members are Int32
 * values or Char arrays. ReadRecord runs a StreamParser over a Reader: the parser takes the
 * records in the order the format lays down, while the reader holds the position and the first
 * error. Members are matched by name, so a stream may list them in another order than the shape.
 * WriteRecord checks the values before it emits anything, then writes in shape order. In both
 * directions the arrays follow the class record and are tied to their members by id.
 */
#include "progress/nrbf.h"

#include <algorithm>
#include <cstdint>

namespace gw::nrbf {
namespace {

// Record kinds (RecordTypeEnumeration) that our records use.
enum : uint8_t {
  REC_SERIALIZED_STREAM_HEADER = 0,
  REC_CLASS_WITH_MEMBERS_AND_TYPES = 5,
  REC_MEMBER_REFERENCE = 9,
  REC_OBJECT_NULL = 10,
  REC_MESSAGE_END = 11,
  REC_BINARY_LIBRARY = 12,
  REC_OBJECT_NULL_MULTIPLE_256 = 13,
  REC_OBJECT_NULL_MULTIPLE = 14,
  REC_ARRAY_SINGLE_PRIMITIVE = 15,
};
// BinaryTypeEnumeration and PrimitiveTypeEnumeration values.
enum : uint8_t { BT_PRIMITIVE = 0, BT_PRIMITIVE_ARRAY = 7 };
enum : uint8_t { PT_CHAR = 3, PT_INT32 = 8 };

// Ids must differ within a stream, so the arrays count up from 3, after the class and the library.
constexpr int32_t WRITER_CLASS_ID = 1;
constexpr int32_t WRITER_LIBRARY_ID = 2;
constexpr int32_t WRITER_FIRST_ARRAY_ID = 3;

// Decodes one UTF-8 sequence strictly (shortest form, no surrogates, at most U+10FFFF).
// Returns its length in bytes, or 0 when the bytes are not a valid sequence.
size_t DecodeUtf8(const uint8_t* p, size_t left, uint32_t& cp) {
  if (left == 0) return 0;
  const uint8_t b0 = p[0];
  if (b0 < 0x80) {
    cp = b0;
    return 1;
  }
  size_t len;
  // The smallest code point that needs this length. C0 80 decodes to 0, which is below 0x80, so
  // this overlong form is refused.
  uint32_t min;
  if ((b0 & 0xE0) == 0xC0) {
    len = 2, min = 0x80, cp = b0 & 0x1Fu;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3, min = 0x800, cp = b0 & 0x0Fu;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4, min = 0x10000, cp = b0 & 0x07u;
  } else {
    // A continuation byte in first place, or F8 and above.
    return 0;
  }
  // Must come before the loop, which reads p[1] to p[len - 1].
  if (left < len) return 0;
  for (size_t i = 1; i < len; ++i) {
    if ((p[i] & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (p[i] & 0x3Fu);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

bool IsValidUtf8(std::span<const uint8_t> bytes) {
  size_t pos = 0;
  while (pos < bytes.size()) {
    uint32_t cp;
    const size_t len = DecodeUtf8(bytes.data() + pos, bytes.size() - pos, cp);
    if (len == 0) return false;
    pos += len;
  }
  return true;
}

// A cursor over bytes it does not own. Each read returns false on failure with the reason stored,
// so callers can chain reads with || and stop at the first bad one.
class Reader {
 public:
  explicit Reader(std::span<const uint8_t> bytes) : mBytes(bytes) {}

  // Cannot wrap below zero, because mPos moves only after a check against the bytes left.
  size_t Left() const { return mBytes.size() - mPos; }
  const std::string& Error() const { return mError; }

  // The first reason wins: a caller may add its own message after a failed read without hiding the
  // cause. The false result lets callers return the call directly.
  bool Fail(std::string_view what) {
    if (mError.empty()) mError = std::string(what) + " (at byte " + std::to_string(mPos) + ")";
    return false;
  }

  bool Byte(uint8_t& out, std::string_view what) {
    if (Left() < 1) return Fail(std::string("truncated: ") + std::string(what));
    out = mBytes[mPos++];
    return true;
  }

  bool Int32(int32_t& out, std::string_view what) {
    if (Left() < 4) return Fail(std::string("truncated: ") + std::string(what));
    uint32_t v = 0;
    // Low byte first whatever the host's byte order: 2A 01 00 00 gives 298.
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(mBytes[mPos + i]) << (8 * i);
    mPos += 4;
    out = static_cast<int32_t>(v);
    return true;
  }

  // LengthPrefixedString: a 7-bit encoded length of 1 to 5 bytes, then that many UTF-8 bytes.
  bool String(std::string& out, std::string_view what) {
    uint32_t length = 0;
    for (int i = 0;; ++i) {
      uint8_t b;
      if (!Byte(b, what)) return false;
      // The fifth byte fills bits 28 to 30, so more than 7 would pass the largest Int32 length.
      // The limit also rules out a continuation bit, which ends the loop here at the latest.
      if (i == 4 && b > 0x07) return Fail(std::string("bad string length: ") + std::string(what));
      length |= static_cast<uint32_t>(b & 0x7F) << (7 * i);
      if ((b & 0x80) == 0) break;
    }
    // Has to precede subspan, which is undefined for a length beyond the end.
    if (length > Left()) return Fail(std::string("string longer than the data left: ") + std::string(what));
    const std::span<const uint8_t> text = mBytes.subspan(mPos, length);
    if (!IsValidUtf8(text)) return Fail(std::string("string is not UTF-8: ") + std::string(what));
    out.assign(reinterpret_cast<const char*>(text.data()), text.size());
    mPos += length;
    return true;
  }

  // The values of a Char array: `count` UTF-16 units, written as UTF-8 characters.
  bool Chars(int32_t count, std::u16string& out) {
    if (count < 0) return Fail("negative array length");
    // Every char takes at least one byte, so a length beyond the data left is a lie.
    if (static_cast<size_t>(count) > Left()) return Fail("array longer than the data left");
    out.clear();
    out.reserve(static_cast<size_t>(count));
    // Counts UTF-16 units, not bytes or characters, since that is what the stored length means.
    while (out.size() < static_cast<size_t>(count)) {
      uint32_t cp;
      const size_t len = DecodeUtf8(mBytes.data() + mPos, Left(), cp);
      // Also the way out when the data ends early: with no bytes left the decoder returns 0.
      if (len == 0) return Fail("char array is not UTF-8");
      if (cp < 0x10000) {
        out.push_back(static_cast<char16_t>(cp));
      } else {
        // A character above U+FFFF needs two units, so with a count of 1 it cannot fit.
        if (out.size() + 2 > static_cast<size_t>(count)) return Fail("surrogate pair overruns the array length");
        // U+1F600 leaves F600, whose upper ten bits give D83D and lower ten DE00.
        cp -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
      }
      mPos += len;
    }
    return true;
  }

 private:
  std::span<const uint8_t> mBytes;
  size_t mPos = 0;
  std::string mError;
};

const char* TypeLabel(MemberType type) { return type == MemberType::INT32 ? "primitive Int32" : "Char array"; }

// Reads one record stream of the shape, record by record; each step fails through the reader.
class StreamParser {
 public:
  StreamParser(Reader& in, const RecordShape& shape)
      : in(in), shape(shape), memberNum(shape.members.size()), order(memberNum), result(memberNum),
        refs(memberNum, 0) {}

  // The steps follow the stream and lean on one another: ids and member order found early are
  // checked or used later. The caller's vector is filled only after the last byte has been
  // accounted for.
  bool Parse(std::vector<MemberValue>& values) {
    if (!Header() || !Library() || !ClassRecord() || !MemberNames() || !MemberTypes() || !MemberValues() ||
        !Arrays()) {
      return false;
    }
    if (in.Left() != 0) return in.Fail("data after the end of the stream");
    values = std::move(result);
    return true;
  }

 private:
  bool Header() {
    uint8_t kind;
    int32_t headerId, major, minor;
    if (!in.Byte(kind, "header")) return false;
    if (kind != REC_SERIALIZED_STREAM_HEADER) return in.Fail("not a serialization stream");
    // The root id is kept for ClassRecord to compare; the header id is read just to move past it.
    if (!in.Int32(rootId, "header") || !in.Int32(headerId, "header") || !in.Int32(major, "header") ||
        !in.Int32(minor, "header")) {
      return false;
    }
    if (major != 1 || minor != 0) return in.Fail("unknown format version");
    return true;
  }

  // The library of the class; its name does not matter.
  bool Library() {
    uint8_t kind;
    std::string libraryName;
    if (!in.Byte(kind, "library")) return false;
    if (kind != REC_BINARY_LIBRARY) return in.Fail("expected the library record");
    // The id is kept because the class record must name the same library after its member types.
    return in.Int32(libraryId, "library id") && in.String(libraryName, "library name");
  }

  // The class record up to its member names: its name, id and member count.
  bool ClassRecord() {
    uint8_t kind;
    int32_t memberCount;
    std::string className;
    if (!in.Byte(kind, "class record")) return false;
    if (kind != REC_CLASS_WITH_MEMBERS_AND_TYPES) return in.Fail("expected a class record with member types");
    if (!in.Int32(classId, "class id") || !in.String(className, "class name")) return false;
    if (className != shape.className) return in.Fail("class is not " + std::string(shape.className));
    // Only one object is accepted, so the class must be the root that the header announced.
    if (classId <= 0 || classId != rootId) return in.Fail("class record is not the root object");
    if (!in.Int32(memberCount, "member count")) return false;
    if (memberCount < 0 || static_cast<size_t>(memberCount) != memberNum) return in.Fail("wrong number of members");
    return true;
  }

  // order[i] = the shape member that the stream lists in place i.
  bool MemberNames() {
    // The count already equals memberNum, so refusing unknown and repeated names means that every
    // shape member appears exactly once. With shape A, B and stream B, A, order becomes 1, 0.
    std::vector<bool> seen(memberNum, false);
    for (size_t i = 0; i < memberNum; ++i) {
      std::string name;
      if (!in.String(name, "member name")) return false;
      const auto it = std::find_if(shape.members.begin(), shape.members.end(),
                                   [&](const MemberShape& m) { return m.name == name; });
      if (it == shape.members.end()) return in.Fail("unknown member " + name);
      const size_t index = static_cast<size_t>(it - shape.members.begin());
      if (seen[index]) return in.Fail("member listed twice: " + name);
      seen[index] = true;
      order[i] = index;
    }
    return true;
  }

  bool MemberTypes() {
    std::vector<uint8_t> binaryTypes(memberNum);
    // The stream lists all type bytes first and the extra byte of each member after them, hence
    // two loops.
    for (size_t i = 0; i < memberNum; ++i) {
      if (!in.Byte(binaryTypes[i], "member types")) return false;
    }
    for (size_t i = 0; i < memberNum; ++i) {
      const MemberShape& member = shape.members[order[i]];
      const bool isInt = member.type == MemberType::INT32;
      uint8_t primitive;
      // The type is tested before the extra byte is read, because what follows a type depends on
      // that type.
      if (binaryTypes[i] != (isInt ? BT_PRIMITIVE : BT_PRIMITIVE_ARRAY) || !in.Byte(primitive, "member type info") ||
          primitive != (isInt ? PT_INT32 : PT_CHAR)) {
        return in.Fail("member " + std::string(member.name) + " is not a " + TypeLabel(member.type));
      }
    }
    int32_t classLibraryId;
    if (!in.Int32(classLibraryId, "class library id")) return false;
    if (classLibraryId != libraryId) return in.Fail("class refers to an unknown library");
    return true;
  }

  // Member values, in stream order. Arrays are references to records that follow.
  bool MemberValues() {
    for (size_t i = 0; i < memberNum; ++i) {
      const size_t index = order[i];
      if (shape.members[index].type == MemberType::INT32) {
        // Stored at the shape's index, so the results come out in shape order however the stream
        // is sorted.
        if (!in.Int32(result[index].int32, "member value")) return false;
        continue;
      }
      if (!ArrayMember(index)) return false;
    }
    return true;
  }

  // An array member: a reference to an array record, or null.
  bool ArrayMember(size_t index) {
    uint8_t kind;
    if (!in.Byte(kind, "member value")) return false;
    if (kind == REC_MEMBER_REFERENCE) {
      if (!in.Int32(refs[index], "array reference")) return false;
      // 0 marks a member without an array in refs, so it cannot serve as an id, and the class id
      // already belongs to the object itself.
      if (refs[index] <= 0 || refs[index] == classId) return in.Fail("bad array reference");
    } else if (kind == REC_OBJECT_NULL_MULTIPLE_256 || kind == REC_OBJECT_NULL_MULTIPLE) {
      // The runtime writes runs of nulls only inside arrays. In a class record a run of one is
      // plain null; a longer run has no single meaning, so it is refused.
      int32_t count = 0;
      uint8_t count8 = 0;
      // The short form holds its count in one byte, the long form in four.
      if (kind == REC_OBJECT_NULL_MULTIPLE_256 ? !in.Byte(count8, "null count") : !in.Int32(count, "null count")) {
        return false;
      }
      if (kind == REC_OBJECT_NULL_MULTIPLE_256) count = count8;
      if (count != 1) return in.Fail("a run of nulls in a class record");
    } else if (kind != REC_OBJECT_NULL) {
      return in.Fail("member " + std::string(shape.members[index].name) + " is neither an array reference nor null");
    }
    return true;
  }

  // The referenced arrays, in any order, then the end.
  bool Arrays() {
    // Ends at the end record or at a failed read, so a stream cut short cannot loop on.
    for (;;) {
      uint8_t kind;
      if (!in.Byte(kind, "end of stream")) return false;
      if (kind == REC_MESSAGE_END) break;
      if (kind != REC_ARRAY_SINGLE_PRIMITIVE) return in.Fail("unexpected record");
      if (!ArrayRecord()) return false;
    }
    for (size_t m = 0; m < memberNum; ++m) {
      // A member that promised an array must have received it by now; null members have a 0 here
      // and pass.
      if (refs[m] != 0 && !result[m].chars) return in.Fail("missing array of member " + std::string(shape.members[m].name));
    }
    return true;
  }

  bool ArrayRecord() {
    int32_t arrayId, length;
    uint8_t primitive;
    if (!in.Int32(arrayId, "array id") || !in.Int32(length, "array length") || !in.Byte(primitive, "array type")) {
      return false;
    }
    if (primitive != PT_CHAR) return in.Fail("array is not a Char array");
    bool wanted = false;
    for (size_t m = 0; m < memberNum; ++m) {
      // Once an array has arrived its members hold chars, so a second record with the same id
      // finds nobody waiting.
      if (refs[m] == arrayId && !result[m].chars) wanted = true;
    }
    if (!wanted) return in.Fail("array that no member refers to, or written twice");
    std::u16string chars;
    if (!in.Chars(length, chars)) return false;
    // Two members may refer to one array; each gets its copy.
    for (size_t m = 0; m < memberNum; ++m) {
      if (refs[m] == arrayId) result[m].chars = chars;
    }
    return true;
  }

  Reader& in;
  const RecordShape& shape;
  // Must stay declared before the vectors: members are initialised in declaration order, and this
  // one gives the vectors their size.
  const size_t memberNum;
  int32_t rootId = 0, libraryId = 0, classId = 0;
  std::vector<size_t> order;
  std::vector<MemberValue> result;
  std::vector<int32_t> refs;  // per shape member; 0 = no array expected
};

bool Parse(Reader& in, const RecordShape& shape, std::vector<MemberValue>& values) {
  return StreamParser(in, shape).Parse(values);
}

// Appends to a growing buffer without checks of its own; WriteRecord has to validate the values
// first.
class Writer {
 public:
  void Byte(uint8_t b) { mOut.push_back(b); }
  void Int32(int32_t value) {
    const uint32_t v = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) mOut.push_back(static_cast<uint8_t>(v >> (8 * i)));
  }
  void String(std::string_view text) {
    uint32_t length = static_cast<uint32_t>(text.size());
    // Seven bits a byte, low bits first: a length of 200 is written as C8 01.
    while (length >= 0x80) {
      mOut.push_back(static_cast<uint8_t>(length | 0x80));
      length >>= 7;
    }
    mOut.push_back(static_cast<uint8_t>(length));
    mOut.insert(mOut.end(), text.begin(), text.end());
  }
  // Picks the shortest form, the only one DecodeUtf8 accepts: U+00E9 becomes C3 A9.
  void CodePoint(uint32_t cp) {
    if (cp < 0x80) {
      Byte(static_cast<uint8_t>(cp));
    } else if (cp < 0x800) {
      Byte(static_cast<uint8_t>(0xC0 | (cp >> 6)));
      Byte(static_cast<uint8_t>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      Byte(static_cast<uint8_t>(0xE0 | (cp >> 12)));
      Byte(static_cast<uint8_t>(0x80 | ((cp >> 6) & 0x3F)));
      Byte(static_cast<uint8_t>(0x80 | (cp & 0x3F)));
    } else {
      Byte(static_cast<uint8_t>(0xF0 | (cp >> 18)));
      Byte(static_cast<uint8_t>(0x80 | ((cp >> 12) & 0x3F)));
      Byte(static_cast<uint8_t>(0x80 | ((cp >> 6) & 0x3F)));
      Byte(static_cast<uint8_t>(0x80 | (cp & 0x3F)));
    }
  }
  // Assumes IsWritableChars.
  void Chars(std::u16string_view chars) {
    for (size_t i = 0; i < chars.size(); ++i) {
      const uint32_t unit = chars[i];
      if (unit >= 0xD800 && unit <= 0xDBFF) {
        // Reads the next unit without a bounds check, which holds only because a high surrogate is
        // known to have its partner. D83D DE00 gives 10000 + F400 + 200 = 1F600, in hex.
        CodePoint(0x10000 + ((unit - 0xD800) << 10) + (static_cast<uint32_t>(chars[i + 1]) - 0xDC00));
        ++i;
      } else {
        CodePoint(unit);
      }
    }
  }
  // Moves the buffer out, so it belongs at the very end of writing.
  std::vector<uint8_t> Take() { return std::move(mOut); }

 private:
  std::vector<uint8_t> mOut;
};

}  // namespace

// On failure values is empty and error holds the first reason; on success error is left as it was.
bool ReadRecord(std::span<const uint8_t> bytes, const RecordShape& shape, std::vector<MemberValue>& values,
                std::string& error) {
  values.clear();
  Reader in(bytes);
  if (Parse(in, shape, values)) return true;
  error = in.Error();
  return false;
}

// A surrogate without its partner has no valid UTF-8 form, and our own reader would refuse it. A
// high one must be followed directly by a low one.
bool IsWritableChars(std::u16string_view chars) {
  for (size_t i = 0; i < chars.size(); ++i) {
    const char16_t unit = chars[i];
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      if (i + 1 >= chars.size() || chars[i + 1] < 0xDC00 || chars[i + 1] > 0xDFFF) return false;
      // Steps over the low half, which would otherwise look like a lone one in the next round.
      ++i;
    } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
      return false;
    }
  }
  return true;
}

// Expects one value per member in shape order, and gives nullopt for a wrong count or text that
// cannot be written. An array member without chars is written as null, which keeps it distinct
// from an empty array.
std::optional<std::vector<uint8_t>> WriteRecord(const RecordShape& shape, std::span<const MemberValue> values,
                                                std::string_view libraryName) {
  if (values.size() != shape.members.size()) return std::nullopt;
  for (size_t i = 0; i < values.size(); ++i) {
    if (shape.members[i].type != MemberType::CHAR_ARRAY || !values[i].chars) continue;
    // The array length is stored as an Int32, so longer text could not be described.
    if (values[i].chars->size() > static_cast<size_t>(INT32_MAX) || !IsWritableChars(*values[i].chars)) {
      return std::nullopt;
    }
  }
  Writer out;
  out.Byte(REC_SERIALIZED_STREAM_HEADER);
  // The header names the class record as root, then gives header id -1 and format version 1.0, the
  // version that Header accepts.
  out.Int32(WRITER_CLASS_ID);
  out.Int32(-1);
  out.Int32(1);
  out.Int32(0);

  out.Byte(REC_BINARY_LIBRARY);
  out.Int32(WRITER_LIBRARY_ID);
  out.String(libraryName);

  out.Byte(REC_CLASS_WITH_MEMBERS_AND_TYPES);
  out.Int32(WRITER_CLASS_ID);
  out.String(shape.className);
  out.Int32(static_cast<int32_t>(shape.members.size()));
  for (const MemberShape& m : shape.members) out.String(m.name);
  // All types, then all extra bytes, as MemberTypes reads them.
  for (const MemberShape& m : shape.members) out.Byte(m.type == MemberType::INT32 ? BT_PRIMITIVE : BT_PRIMITIVE_ARRAY);
  for (const MemberShape& m : shape.members) out.Byte(m.type == MemberType::INT32 ? PT_INT32 : PT_CHAR);
  out.Int32(WRITER_LIBRARY_ID);

  // First pass: each array present gets the next id, and only the reference is written.
  int32_t nextId = WRITER_FIRST_ARRAY_ID;
  for (size_t i = 0; i < values.size(); ++i) {
    if (shape.members[i].type == MemberType::INT32) {
      out.Int32(values[i].int32);
    } else if (values[i].chars) {
      out.Byte(REC_MEMBER_REFERENCE);
      out.Int32(nextId++);
    } else {
      out.Byte(REC_OBJECT_NULL);
    }
  }
  // Second pass: numbering restarts and must skip the same members, or ids and contents would
  // part. For an int, an array, a null and an array, the ids are 3 and 4 both times.
  nextId = WRITER_FIRST_ARRAY_ID;
  for (size_t i = 0; i < values.size(); ++i) {
    if (shape.members[i].type != MemberType::CHAR_ARRAY || !values[i].chars) continue;
    out.Byte(REC_ARRAY_SINGLE_PRIMITIVE);
    out.Int32(nextId++);
    // The length is in UTF-16 units, though the text goes out as UTF-8: a single U+00E9 has length
    // 1 and takes two bytes.
    out.Int32(static_cast<int32_t>(values[i].chars->size()));
    out.Byte(PT_CHAR);
    out.Chars(*values[i].chars);
  }
  out.Byte(REC_MESSAGE_END);
  return out.Take();
}

}  // namespace gw::nrbf
