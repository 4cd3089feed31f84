/*
 * Turns flat configuration values into a table of statistics by monster kind. A key is a kind's
 * prefix joined to a field name, so "orcMaxHp" is read for OrcWarrior.
 */
#include "server/events/chaos_castle_monsters_stats.h"

namespace morvane {
namespace {

// clang-format off
constexpr std::pair<MonsterType, std::string_view> kKeyPrefixes[] = {
  {MonsterType::Ambrosia,        "ambrosia"},
  {MonsterType::SkeletonPirate,  "skeletonPirate"},
  {MonsterType::SkeletonWarrior, "skeletonWarrior"},
  {MonsterType::SpiritSorcerer,  "spiritSorcerer"},
  {MonsterType::Diablos,         "diablos"},
  {MonsterType::Reaper,          "reaper"},
  {MonsterType::OrcWarrior,      "orc"},
};
// clang-format on

ChaosCastleMonsterStats ReadStats(const Properties& values, const std::string& prefix) {
  const auto read = [&](const char* key) { return values.Get<float>(prefix + key); };
  return {
      {read("MaxHp"), read("MinAttack"), read("MaxAttack"), read("AttackRate"), read("Defense"), read("DefenceRate")},
      values.Get<int>(prefix + "MinLvl"),
      values.Get<int>(prefix + "MaxLvl")};
}

}  // namespace

void ChaosCastleMonstersStats::Configure(const Properties& values) {
  // Of() uses at(), which throws for a missing kind, so a kind used in a castle needs a row in the
  // prefix table as well as its eight keys.
  for (const auto& [type, prefix] : kKeyPrefixes) _stats[type] = ReadStats(values, std::string(prefix));
}

}  // namespace morvane
