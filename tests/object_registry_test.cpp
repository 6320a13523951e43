// The object registries: every kind they list is whole (its word compiles to a record of its id
// with its defaults, its legend words name fields of its record, its pictures load) and no two
// kinds of a family collide.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/sprite.h"
#include "objects/block_registry.h"
#include "objects/monster_id.h"
#include "objects/monster_registry.h"
#include "objects/trap_id.h"
#include "objects/trap_registry.h"
#include "stage/record_fields.h"
#include "stage/room_code.h"
#include "tools/game/stage_source.h"

using namespace gw;

namespace {

// A one-room stage with the cell 'X' bound to `legend`.
std::string OneRoom(std::string_view legend) {
  std::string s = "title t\nrooms 1 1\nstart 0 0\nroom 0 0\nlegend X " + std::string(legend) + "\n";
  for (int r = 0; r < 14; ++r) s += "..............\n";
  s += "S......X......\n";
  return s;
}

struct Records : RoomRecordVisitor {
  std::vector<BlockRecord> blocks;
  std::vector<MonsterRecord> monsters;
  std::vector<TrapRecord> traps;
  void OnBlock(const BlockRecord& r, const RoomRecordPlace&) override { blocks.push_back(r); }
  void OnMonster(const MonsterRecord& r, const RoomRecordPlace&) override { monsters.push_back(r); }
  void OnTrap(const TrapRecord& r, const RoomRecordPlace&) override { traps.push_back(r); }
  const std::vector<BlockRecord>& Of(BlockRecord*) const { return blocks; }
  const std::vector<MonsterRecord>& Of(MonsterRecord*) const { return monsters; }
  const std::vector<TrapRecord>& Of(TrapRecord*) const { return traps; }
};

template <class R>
const RecordField<R>* Field(std::string_view name) {
  for (const auto& f : RecordTable<R>::FIELDS)
    if (f.name == name) return &f;
  return nullptr;
}

// What every family's kinds must hold: R is the family's record, `idField` its kind field.
template <class R, class Info>
void CheckFamily(std::span<const Info* const> kinds, const Info* (*find)(int), std::string_view idField) {
  std::set<int> ids;
  std::set<std::string_view> words;
  for (const Info* k : kinds) {
    SCOPED_TRACE(std::string(k->word));
    EXPECT_TRUE(ids.insert(k->id).second) << "id taken twice";
    EXPECT_TRUE(words.insert(k->word).second) << "word taken twice";
    EXPECT_EQ(find(k->id), k);
    for (const LegendWord& w : k->legend.words) {
      if (w.type != LegendWord::CHOICE) {
        EXPECT_NE(Field<R>(w.field), nullptr) << w.name;
      }
      for (const Choice& c : w.choices)
        for (int i = 0; i < c.count; ++i) EXPECT_NE(Field<R>(c.sets[i].field), nullptr) << c.name;
    }
    // Its word in a stage source gives one record of its id, with its defaults.
    const StageSourceResult result = CompileStageSource(OneRoom(k->word));
    ASSERT_TRUE(result.source.has_value()) << (result.errors.empty() ? "" : result.errors[0].message);
    Records records;
    ForEachRoomRecord(result.source->stage.GetRoomCode(0, 0), records);
    const auto& list = records.Of(static_cast<R*>(nullptr));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(Field<R>(idField)->Get(list[0]), k->id);
    for (const Assign& d : k->legend.defaults) {
      ASSERT_NE(Field<R>(d.field), nullptr) << d.field;
      EXPECT_EQ(Field<R>(d.field)->Get(list[0]), d.value) << d.field;
    }
  }
}

}  // namespace

TEST(ObjectRegistries, EveryMonsterKindIsWhole) {
  CheckFamily<MonsterRecord>(MonsterKinds(), &FindMonsterKind, "MONSTER_ID");
  for (const MonsterKindInfo* k : MonsterKinds()) {
    EXPECT_EQ(MonsterId::GetFileName(static_cast<MonsterId::ID>(k->id)), k->sheet);
    for (const char* layer : {"", "_Halo", "_Rim"})
      EXPECT_FALSE(engine::LoadSprites("Sprites/Monster/" + std::string(k->sheet) + layer).empty()) << k->word << layer;
  }
}

TEST(ObjectRegistries, EveryBlockKindIsWhole) {
  CheckFamily<BlockRecord>(BlockKinds(), &FindBlockKind, "BLOCK_TYPE");
}

TEST(ObjectRegistries, EveryTrapKindIsWhole) {
  CheckFamily<TrapRecord>(TrapKinds(), &FindTrapKind, "TRAP_ID");
  for (const TrapKindInfo* k : TrapKinds()) {
    EXPECT_EQ(TrapId::GetFileName(static_cast<TrapId::ID>(k->id)), k->sheet);
    EXPECT_FALSE(engine::LoadSprites("Sprites/Trap/" + std::string(k->sheet)).empty()) << k->word;
  }
}
