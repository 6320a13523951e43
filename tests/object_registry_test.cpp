// The object registries: every kind they list is whole (its word compiles to a record of its id,
// its pictures load, its legend words name fields of its record) and no two kinds collide.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/sprite.h"
#include "objects/monster_id.h"
#include "objects/monster_registry.h"
#include "stage/record_fields.h"
#include "stage/room_code.h"
#include "tools/game/stage_source.h"

using namespace gw;

namespace {

// A one-room stage with the cell 'X' bound to `legend`.
std::string OneRoom(const std::string& legend) {
  std::string s = "title t\nrooms 1 1\nstart 0 0\nroom 0 0\nlegend X " + legend + "\n";
  for (int r = 0; r < 14; ++r) s += "..............\n";
  s += "S......X......\n";
  return s;
}

// The records of the room's code, read back.
struct Records : RoomRecordVisitor {
  std::vector<MonsterRecord> monsters;
  void OnMonster(const MonsterRecord& r, const RoomRecordPlace&) override { monsters.push_back(r); }
};

template <class R>
bool HasField(std::string_view name) {
  for (const auto& f : RecordTable<R>::FIELDS)
    if (f.name == name) return true;
  return false;
}

}  // namespace

TEST(ObjectRegistries, EveryMonsterKindIsWhole) {
  std::set<int> ids;
  std::set<std::string_view> words;
  for (const MonsterKindInfo* k : MonsterKinds()) {
    SCOPED_TRACE(std::string(k->word));
    EXPECT_TRUE(ids.insert(k->id).second) << "id taken twice";
    EXPECT_TRUE(words.insert(k->word).second) << "word taken twice";
    EXPECT_EQ(FindMonsterKind(k->id), k);
    EXPECT_EQ(MonsterId::GetFileName(static_cast<MonsterId::ID>(k->id)), k->sheet);
    for (const char* layer : {"", "_Halo", "_Rim"})
      EXPECT_FALSE(engine::LoadSprites("Sprites/Monster/" + std::string(k->sheet) + layer).empty()) << layer;
    for (const LegendWord& w : k->legend.words) {
      if (w.type != LegendWord::CHOICE) {
        EXPECT_TRUE(HasField<MonsterRecord>(w.field)) << w.name;
      }
      for (const Choice& c : w.choices)
        for (int i = 0; i < c.count; ++i) EXPECT_TRUE(HasField<MonsterRecord>(c.sets[i].field)) << c.name;
    }
    for (const Assign& d : k->legend.defaults) EXPECT_TRUE(HasField<MonsterRecord>(d.field)) << d.field;

    // Its word in a stage source gives a monster record of its id, with its defaults.
    const StageSourceResult result = CompileStageSource(OneRoom(std::string(k->word)));
    ASSERT_TRUE(result.source.has_value()) << (result.errors.empty() ? "" : result.errors[0].message);
    Records records;
    ForEachRoomRecord(result.source->stage.GetRoomCode(0, 0), records);
    ASSERT_EQ(records.monsters.size(), 1u);
    EXPECT_EQ(records.monsters[0].MONSTER_ID, k->id);
    for (const Assign& d : k->legend.defaults) {
      for (const auto& f : RecordTable<MonsterRecord>::FIELDS)
        if (f.name == d.field) {
          EXPECT_EQ(f.Get(records.monsters[0]), d.value) << d.field;
        }
    }
  }
}
