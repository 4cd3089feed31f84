// The limits, ranges, speeds and names that client and server agree on.
#pragma once

#include <cstdint>

#include "platform/core/color.h"

namespace morvane {

namespace BaseConstants {

// The values here are compiled into each binary that includes them, so a change takes effect on
// client and server only once both are rebuilt. The byte-sized constants hold at most 255; writing
// 256 with this form of initialisation would wrap to 0.
inline constexpr uint8_t InventorySlots = 64;
inline constexpr int32_t StorageSlots = 200;
// EquipedSkills::EmptySlots() makes this many zero bytes, which travel as the count 6 followed by
// five zeros. Wire<EquipedSkills>::Read takes whatever count was sent and doesn't compare it with
// this constant.
inline constexpr uint8_t ActiveSkillSlots = 5;
inline constexpr uint8_t SkillMaxLevel = 20;
inline constexpr uint16_t BaseStat = 10;
inline constexpr uint8_t FreeStatReset = 50;
inline constexpr uint8_t FreeProfessionReset = 24;
inline constexpr uint8_t LoginMinimumLength = 3;
inline constexpr uint8_t LoginMaxLenght = 20;
inline constexpr uint8_t PasswordMinimumLength = 4;
inline constexpr uint8_t PasswrodMaxLenght = 20;
// One below the largest value that a byte holds; a limit above 255 needs a wider type.
inline constexpr uint8_t EmailMaxLenght = 254;
inline constexpr int32_t AccountMaxLength = 16;
inline constexpr uint8_t CharacterNameMaxLenght = 15;
// The character class [.] matches a literal dot without a backslash that C++ would need escaped.
// When the whole text must match, the longest address is 20 + 1 + 10 + 1 + 10 = 42 characters,
// which stays below EmailMaxLenght.
inline constexpr char EmailAddressPattern[] = "([a-zA-Z0-9]{1,20})[@]([a-zA-Z0-9]{2,10})[.]([a-zA-Z0-9]{2,10})";
inline constexpr uint8_t DivineSuccessRate = 50;
inline constexpr uint8_t TradeInvitationInteractionRange = 2;
inline constexpr uint8_t PartyInvitationInteractionRange = 6;
inline constexpr uint8_t ServerTickTimeInSeconds = 3;
inline constexpr uint8_t MaxMarketItemsOnSale = 10;
// Seven days of 24 hours. The byte has room for ten full days (240) but not eleven (264).
// Arithmetic promotes it to int, so converting to seconds, 168 * 3600 = 604800, doesn't wrap.
inline constexpr uint8_t MarketItemsExpireHours = 168;
inline constexpr uint8_t ChatInputFieldLimit = 70;
inline constexpr uint8_t SelfProtectInSeconds = 120;
inline constexpr uint8_t LogoutTimeInSeconds = 15;
inline constexpr uint8_t DistanceFromNpcTiInteract = 3;
inline constexpr uint8_t PartyLevelGap = 100;
inline constexpr uint8_t MaxFriends = 25;
inline constexpr int32_t NpcChaseRange = 8;
inline constexpr int32_t NpcReturnRange = 30;
inline constexpr int32_t PotionCooldownInSeconds = 5;
// Needs more than a byte, unlike most limits above.
inline constexpr int32_t MinimalItemPriceToConfirmSell = 10000;
inline constexpr int32_t OutlawPointPerKill = 21600;
inline constexpr int32_t OutlawPointPerKillOnLevel3 = 3600;
inline constexpr int32_t GlobalMessageCost = 1000;
inline constexpr float SetChangeCooldownInSeconds = 1.0f;
inline constexpr float CloseAttackRange = 1.4f;
inline constexpr float CloseSkillRange = 2.0f;
inline constexpr float SpearAttackRange = 2.0f;
inline constexpr float RangedAttackRange = 6.0f;
inline constexpr float TargettingRange = 8.0f;
inline constexpr float PlayerMoveSpeed = 3.9f;
inline constexpr float PickUpRange = 3.0f;
inline constexpr float ProjectileSpeed = 12.0f;
inline constexpr float PartyShareRange = 15.0f;
inline constexpr Color BaseRedColor = Color::FromBytes(129, 37, 37);
// The bytes of BaseRedColor with red and blue exchanged; a change to one shade has to be repeated
// in the other to keep them mirrored.
inline constexpr Color BaseBlueColor = Color::FromBytes(37, 37, 129);
inline constexpr char MoveBlock[] = "MoveBlock";
inline constexpr char EnemyNpc[] = "EnemyNpc";
inline constexpr char LootChest[] = "LootChest";
inline constexpr char PlayerSpritesPath[] = "Sprites/Player";
inline constexpr char LobbyScene[] = "LobbyScene";
inline constexpr char StartingMap[] = "ValleyOfZaverScene";

// Keys of the client's device settings.
inline constexpr char BackgroundMusic[] = "BackgroundMusic";
// The text, not the constant's name, is what identifies a setting. Changing a text means that a
// value saved under the old one is no longer found.
inline constexpr char PointAndClickMovement[] = "PointAndClickMovement";
inline constexpr char JoystickType[] = "JoystickType";
inline constexpr char DefaultPotion[] = "DefaultPotion";
inline constexpr char DefaultEther[] = "DefaultEther";
inline constexpr char HealthBar[] = "HealthBar";
inline constexpr char Sound[] = "Sound";
inline constexpr char MainVolume[] = "MainVolume";
inline constexpr char MusicVolume[] = "MusicVolume";
// The identifier and its text differ in case, so look the setting up through the constant rather
// than by retyping its name.
inline constexpr char Rememberme[] = "RememberMe";
inline constexpr char Login[] = "Login";

}  // namespace BaseConstants

namespace TagConstants {

// Has the same text as BaseConstants::EnemyNpc but is a separate constant, as is LootChest below.
// Nothing ties the pairs together, so editing one leaves the other as it was.
inline constexpr char EnemyNpc[] = "EnemyNpc";
inline constexpr char DeadEnemyNpc[] = "DeadEnemyNpc";
inline constexpr char Player[] = "Player";
inline constexpr char LootChest[] = "LootChest";
inline constexpr char LootGold[] = "LootGold";

}  // namespace TagConstants

namespace ObjectPoolerConstants {

inline constexpr char FloatingText[] = "FloatingText";
inline constexpr char PrivateChatText[] = "PrivateChatText";

}  // namespace ObjectPoolerConstants

namespace QuestConstants {

inline constexpr uint8_t CrabKillsCount = 10;
inline constexpr uint8_t OctopusKillsCount = 10;
inline constexpr uint8_t ScorpionsKillsCount = 10;
inline constexpr uint8_t SpidersKillsCount = 10;
inline constexpr uint8_t SnakesKillsCount = 20;
inline constexpr uint8_t BoarsKillsCount = 20;
inline constexpr uint8_t EaglesKillsCount = 20;
// 300 exceeds the 255 of the byte-sized kill counts above, hence the wider type.
inline constexpr int32_t BeachTutorialXp = 300;

}  // namespace QuestConstants

}  // namespace morvane
