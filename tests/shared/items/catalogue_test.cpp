/*
 * Checks the item catalogue against fixed totals, identifiers and sample records. An item is found
 * by its id and rarity or by its name, and the tests cover both ways in, the errors for what is
 * absent, the lists by drop level and the small type tables beside the catalogue. The expected
 * values are literals, so a changed row shows up here even if the tables still agree among
 * themselves.
 */
#include <set>

#include <gtest/gtest.h>

#include "shared/items/item_constants.h"
#include "shared/items/item_id_name_data.h"
#include "shared/items/item_identifiers.h"
#include "shared/items/scripted_items_data.h"
#include "shared/model/collections.h"

namespace morvane {
namespace {

const ScriptedItemsData& Catalogue() { return ScriptedItemsData::Instance(); }

std::vector<std::string_view> Names(const std::vector<const Item*>& items) { return Select(items, &Item::Name); }

// The counts below were taken from the items with these display numbers; rows added after them change none of them.
constexpr int kCountedItems = 197;

TEST(ItemCatalogue, HoldsEveryNameOnceInEachOfItsRarities) {
  const auto& all = Catalogue().GetAll();
  const auto counted = Where(all, [](const Item* item) { return ItemIdNameData::GetId(item->Name) <= kCountedItems; });
  ASSERT_EQ(counted.size(), 517u);
  // The ends are taken from the whole list, not the counted part, so a new row must not become the
  // first or the last.
  EXPECT_EQ(all.front()->Name, "Devil Arena Invitation");
  EXPECT_EQ(all.back()->Name, "Orb of Divine (Quest item)");
  EXPECT_EQ(Count(counted, &Item::IsWeapon), 198);
  EXPECT_EQ(Count(counted, &Item::IsArmor), 276);

  std::set<std::pair<int, int>> variants;
  for (const Item* item : all) {
    // An item without a rarity counts as Normal here, so it would clash with a Normal variant of
    // the same id.
    const uint8_t rarity = item->Rarity.value_or(RarityType::Normal).Id;
    // Inserting fails if the pair is already present, which catches two records for one id and
    // rarity.
    EXPECT_TRUE(variants.emplace(item->Id, rarity).second) << item->Name;
    // Comparing addresses shows that Get hands out the stored record and not another one with
    // equal contents.
    EXPECT_EQ(&Catalogue().Get(item->Id, rarity), item) << item->Name;
  }

  std::set<int> ids;
  // A set drops repeats, so equal sizes mean that no two names share an id. A name without a
  // record would already fail in GetByName, which throws.
  for (const auto& row : ItemConstants::Name::All) ids.insert(Catalogue().GetByName(row.name).Id);
  EXPECT_EQ(ids.size(), std::size(ItemConstants::Name::All));
  EXPECT_EQ(ItemIdentifiers::Identifiers().size(), ids.size());
}

// Stored items refer to these numbers. Renumbering would turn an item somebody already owns into a
// different one, so a new item needs an unused id.
TEST(ItemCatalogue, KeepsTheIdentifiersThatStoredItemsRelyOn) {
  const std::pair<std::string_view, int> cases[] = {{"Potion", 1},
                                                    {"Orb of Divine", 9},
                                                    {"Orb of Divine (Quest item)", 32},
                                                    {"Chaos Demon Axe", 210},
                                                    {"Gladius", 404},
                                                    {"Bardiche", 604},
                                                    {"Crossbow", 803},
                                                    {"Chaos Staff", 1010},
                                                    {"Great Hammer", 1204},
                                                    {"Iron Armor", 1410},
                                                    {"Legendary Boots", 1474},
                                                    {"Miracle Shield", 1816},
                                                    {"Collector", 2003},
                                                    {"Fairy Wings", 2202}};
  for (const auto& [name, id] : cases) EXPECT_EQ(ItemIdentifiers::Of(name), id) << name;
}

TEST(ItemCatalogue, GivesTheVariantOfTheRequestedRarity) {
  const auto& magicAxe = *Catalogue().Get(200, RarityType::Ids::Magic).As<WeaponItem>();
  EXPECT_EQ(magicAxe.Rarity, RarityType::Magic);
  EXPECT_EQ(std::pair(magicAxe.DamageMin, magicAxe.DamageMax), std::pair(2, 6));

  // The variants of one id can differ in more than their numbers: the normal Gladius takes one
  // hand and the unique one takes two.
  EXPECT_FALSE(Catalogue().GetNormalById(404).As<WeaponItem>()->TwoHand);
  const auto& gladius = *Catalogue().Get(404, RarityType::Ids::Unique).As<WeaponItem>();
  EXPECT_EQ(std::tuple(gladius.TwoHand, gladius.AttackSpeed, gladius.DamageMin, gladius.MinDropLevel),
            std::tuple(true, 30, 70, 48));

  EXPECT_EQ(Catalogue().Get(1421, RarityType::Ids::Legendary).As<ArmorItem>()->ReqStrength, 2293);
  EXPECT_EQ(Catalogue().Get(12, RarityType::Ids::Legendary).As<JeweleryItem>()->RequiredLevel, 40);
  EXPECT_EQ(Catalogue().GetByName("Bronze Armor").As<ArmorItem>()->Defense, 13);
  EXPECT_EQ(Catalogue().GetByName("Small Round Shield").As<ArmorItem>()->Defense, 2);

  // A single definition ignores the request, even a senseless one.
  EXPECT_EQ(Catalogue().Get(31, 9).Rarity, std::nullopt);
  EXPECT_EQ(Catalogue().Get(7, 0).Rarity, RarityType::Unique);
}

TEST(ItemCatalogue, RefusesWhatItDoesNotHold) {
  // 211 and 2203 come directly after the known ids 210 and 2202. The negative and the huge id make
  // sure that the lookup does not index a table unchecked.
  for (const int id : {-1, 0, 211, 2203, 1 << 30}) EXPECT_THROW(Catalogue().GetNormalById(id), std::out_of_range) << id;
  // A known id with a bad rarity is a different error from an unknown id. The same 9 is accepted
  // for item 31 because that has a single definition.
  EXPECT_THROW(Catalogue().Get(404, 9), std::invalid_argument);
  EXPECT_THROW(Catalogue().GetByName("feather"), std::out_of_range);
}

// Both bounds are inclusive: equal bounds return the items of exactly that level.
TEST(ItemCatalogue, ListsEquipmentByDropLevel) {
  using List = std::vector<std::string_view>;
  EXPECT_EQ(Names(Catalogue().GetNormalEquipmentWithLimitedDropLevel(0, 0)), (List{"Ring", "Necklace"}));
  EXPECT_EQ(Names(Catalogue().GetNormalEquipmentWithLimitedDropLevel(5, 5)),
            (List{"Bronze Boots", "Leather Boots", "Pad Helmet"}));
  // Some legendary equipment has a drop level of -100, so a negative bound is a real query and
  // must not be raised to zero.
  EXPECT_EQ(Catalogue().GetEquipmentWithLimitedDropLevel(-100, -100, RarityType::Legendary).size(), 6u);
  // Magic variants do exist, as item 200 shows, but none of the equipment among them has a drop
  // level from 0 to 100.
  EXPECT_TRUE(Catalogue().GetEquipmentWithLimitedDropLevel(0, 100, RarityType::Magic).empty());
}

TEST(ItemTypes, KeepTheirOddOrderAndNames) {
  // 4 comes before 3, so a position in this list cannot stand in for an id.
  EXPECT_EQ(Select(PetEquipmentType::GetAll(), &PetEquipmentType::Id), (std::vector<uint8_t>{0, 1, 2, 4, 3}));
  EXPECT_EQ(UsableItemType::FromId(2).Name, "Hi-Potion");
  // Three of the six are the ethers listed next, which leaves three potions.
  EXPECT_EQ(Count(UsableItemType::GetAll(), &UsableItemType::IsPotionOrEther), 6);
  EXPECT_EQ(Where(UsableItemType::GetAll(), &UsableItemType::IsEther),
            (std::vector{UsableItemType::Ether, UsableItemType::HiEther, UsableItemType::MaxEther}));
}

}  // namespace
}  // namespace morvane
