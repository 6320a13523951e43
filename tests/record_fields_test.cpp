// The field tables of the records: every field of every kind lives in the character its table
// names, and what is written through the table reads back through it.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "stage/ex_number_master.h"
#include "stage/record_fields.h"

using namespace gw;

namespace {

std::string WriteAny(const SlimeStartRecord& r) { return WriteSlimeStartRecord(r); }
std::string WriteAny(const BlockRecord& r) { return WriteBlockRecord(r); }
std::string WriteAny(const TrapFlagRecord& r) { return WriteTrapFlagRecord(r); }
std::string WriteAny(const NeedleRecord& r) { return WriteNeedleRecord(r); }
std::string WriteAny(const MonsterRecord& r) { return WriteMonsterRecord(r); }
std::string WriteAny(const TrapRecord& r) { return WriteTrapRecord(r); }
std::optional<SlimeStartRecord> ReadAny(std::string_view s, SlimeStartRecord*) { return ReadSlimeStartRecord(s); }
std::optional<BlockRecord> ReadAny(std::string_view s, BlockRecord*) { return ReadBlockRecord(s); }
std::optional<TrapFlagRecord> ReadAny(std::string_view s, TrapFlagRecord*) { return ReadTrapFlagRecord(s); }
std::optional<NeedleRecord> ReadAny(std::string_view s, NeedleRecord*) { return ReadNeedleRecord(s); }
std::optional<MonsterRecord> ReadAny(std::string_view s, MonsterRecord*) { return ReadMonsterRecord(s); }
std::optional<TrapRecord> ReadAny(std::string_view s, TrapRecord*) { return ReadTrapRecord(s); }

// A value the field holds that differs from 0 and from its neighbours' test values.
template <class R>
int TestValue(const RecordField<R>& f, int i) {
  switch (f.coding) {
    case FieldCoding::FLAG: return 1;
    case FieldCoding::SIGNED_POS: return i % 2 ? -(i + 3) : i + 5;
    case FieldCoding::RANGE_FIRST:
    case FieldCoding::RANGE_SECOND: return 1 + i % 9;
    default: return 10 + i;
  }
}

template <class R>
void CheckKind() {
  using Table = RecordTable<R>;
  SCOPED_TRACE(std::string(Table::FIELDS[0].name));
  R base{};
  if constexpr (std::is_same_v<R, BlockRecord>) base.BLOCK_TYPE = 1;  // a ZERO block writes nothing
  const std::string baseText = WriteAny(base);
  ASSERT_EQ(static_cast<int>(baseText.size()), Table::LENGTH);  // plain digits: one byte each
  EXPECT_EQ(baseText[0], static_cast<char>('0' + Table::KIND));

  std::set<std::string_view> names;
  std::set<int> slots;
  R all = base;
  int i = 0;
  for (const RecordField<R>& f : Table::FIELDS) {
    SCOPED_TRACE(std::string(f.name));
    EXPECT_TRUE(names.insert(f.name).second) << "named twice";
    EXPECT_GE(f.slot, 1);
    EXPECT_LT(f.slot, Table::LENGTH);
    slots.insert(f.slot);
    EXPECT_EQ(f.number == nullptr, f.flag != nullptr) << "exactly one member";
    // The field alone changes exactly its own character and reads back.
    R one = base;
    const int v = TestValue(f, i++);
    f.Set(one, v);
    f.Set(all, v);
    const std::string text = WriteAny(one);
    ASSERT_EQ(text.size(), baseText.size());
    for (int c = 0; c < Table::LENGTH; ++c)
      EXPECT_EQ(text[c] != baseText[c], c == f.slot) << "character " << c << " of " << text;
    auto back = ReadAny(text, static_cast<R*>(nullptr));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(f.Get(*back), v);
    EXPECT_TRUE(*back == one);
  }
  EXPECT_EQ(static_cast<int>(slots.size()), Table::LENGTH - 1) << "every character after the kind holds a field";
  // All fields at once.
  auto back = ReadAny(WriteAny(all), static_cast<R*>(nullptr));
  ASSERT_TRUE(back.has_value());
  EXPECT_TRUE(*back == all);
}

}  // namespace

TEST(RecordFields, EveryFieldOfEveryKindHasItsOwnPlaceAndReadsBack) {
  CheckKind<SlimeStartRecord>();
  CheckKind<BlockRecord>();
  CheckKind<TrapFlagRecord>();
  CheckKind<NeedleRecord>();
  CheckKind<MonsterRecord>();
  CheckKind<TrapRecord>();
}

TEST(RecordFields, TheTablesCoverEveryMemberOfTheRecords) {
  // A record whose every member differs from its default: had a table left a member out, it
  // would not come back from the text.
  BlockRecord b{8, 57, -49, 50, 99, 98, true, true, true, true, true, true, 97, 96, 95, 94, 93};
  EXPECT_EQ(ReadBlockRecord(WriteBlockRecord(b)), b);
  TrapFlagRecord f{true, true, true, true, true, true, -3, 4};
  EXPECT_EQ(ReadTrapFlagRecord(WriteTrapFlagRecord(f)), f);
  NeedleRecord n{9, -1, 50, 98, 97};
  EXPECT_EQ(ReadNeedleRecord(WriteNeedleRecord(n)), n);
  MonsterRecord m{5, -2, 3, 1, 2, 3, 4, true, true, true, true, true, true, 7, 8, 9};
  EXPECT_EQ(ReadMonsterRecord(WriteMonsterRecord(m)), m);
  TrapRecord t{2, 6, -7, true, true, true, true, true, true, 11, 12, 13};
  EXPECT_EQ(ReadTrapRecord(WriteTrapRecord(t)), t);
  SlimeStartRecord s{12, 14};
  EXPECT_EQ(ReadSlimeStartRecord(WriteSlimeStartRecord(s)), s);
}
