#pragma once
// Our save records in the .NET Remoting Binary Format ([MS-NRBF]), as the .NET BinaryFormatter
// writes them: a header, one library, one class record with typed members, one Char array record
// per array member that is not null, and the end marker.
//
// The reader is strict and knows exactly the record shapes it is given: members of type Int32 or
// Char[] under fixed names. It instantiates nothing by name, checks every length against the
// bytes left and rejects any other structure. It returns the whole record or nothing.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gw::nrbf {

// A .NET char[]: UTF-16 code units, or null.
using CharArray = std::optional<std::u16string>;

enum class MemberType { INT32, CHAR_ARRAY };

struct MemberShape {
  std::string_view name;
  MemberType type;
};

struct RecordShape {
  std::string_view className;  // without namespace
  std::span<const MemberShape> members;
};

// One member's value; only the field of the member's type is used.
struct MemberValue {
  int32_t int32 = 0;
  CharArray chars;
  friend bool operator==(const MemberValue&, const MemberValue&) = default;
};

// The library name our writer puts in the stream; the reader accepts any.
inline constexpr std::string_view DEFAULT_LIBRARY_NAME =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// Reads one record of the given shape. The values come in the shape's member order, whatever
// order the stream lists the members in. On failure returns false, leaves values empty and says
// why in error (one line).
bool ReadRecord(std::span<const uint8_t> bytes, const RecordShape& shape, std::vector<MemberValue>& values,
                std::string& error);

// True when every char can be written: a UTF-16 surrogate must be half of a proper pair.
bool IsWritableChars(std::u16string_view chars);

// Writes one record as the BinaryFormatter does (class id 1, library id 2, arrays 3, 4, … in
// member order). Nothing when the values do not fit the shape or a char array is not writable.
std::optional<std::vector<uint8_t>> WriteRecord(const RecordShape& shape, std::span<const MemberValue> values,
                                                std::string_view libraryName = DEFAULT_LIBRARY_NAME);

}  // namespace gw::nrbf
