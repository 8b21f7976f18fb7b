/*
 * Parses small JSON texts into the enemy tables and checks that a row is found by its enum value,
 * and that a row with a bad name or value makes the parse throw.
 */
#include "framework/data/data_asset_manager.h"
#include "support/engine_test.h"

namespace vandrel {
namespace {

using DataTables = EngineTest;

template <class Table>
Table Read(const char* json) {
  Table table;
  DataReader(Data::Parse(json), true).Read(table);
  return table;
}

TEST_F(DataTables, RowsLieAtTheirNumbersWhateverTheFilesOrder) {
  const auto data = Read<EnemyDataScriptable>(R"({
    "EnemyList": {"DLC_Dolphin": {"Durability": 4}, "Sheep": {"IsPolice": true}},
    "EnemySpawnList": {"C": {"EnemySpawnCountList": [{"enemyType": "Sheep", "Count": 3}, {"enemyType": "Sheep", "Count": 9}]}}
  })");
  EXPECT_EQ(data.EnemyList[EnemyType::DLC_Dolphin].Durability, 4);
  EXPECT_TRUE(data.EnemyList[EnemyType::Sheep].IsPolice);
  // Rabbit is not in the JSON, yet its row exists and carries its own number.
  EXPECT_EQ(data.EnemyList[EnemyType::Rabbit].enemyType, EnemyType::Rabbit);
  // Sheep is listed twice, with 3 and then 9; the first entry counts.
  EXPECT_EQ(data.EnemySpawnList[DisasterLevel::C].EnemySpawnCount(EnemyType::Sheep), 3);
  EXPECT_EQ(data.EnemySpawnList[DisasterLevel::C].EnemySpawnCount(EnemyType::Eel), 0);
  EXPECT_ANY_THROW(data.EnemyList[static_cast<EnemyType>(35)]);
}

TEST_F(DataTables, ABadRowIsRefused) {
  // In turn: an unknown row, a durability of 0, a misspelt field, and a prefab and a voice that do
  // not exist.
  for (const char* rows : {R"({"Shep": {}})", R"({"Sheep": {"Durability": 0}})", R"({"Sheep": {"Durabilty": 2}})",
                           R"({"Sheep": {"EnemyPrefab": "Nothing"}})", R"({"Sheep": {"Voices_Dead": ["Nothing"]}})"}) {
    EXPECT_THROW(Read<EnemyDataScriptable>(fmt::format(R"({{"EnemyList": {}}})", rows).c_str()), DataError) << rows;
  }
}

}  // namespace
}  // namespace vandrel
