// Every command that a player's client may send, and every call that the server makes on a player.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shared/items/loot_item.h"
#include "shared/model/chat_message.h"
#include "shared/model/npc_type.h"
#include "shared/model/warp_point.h"
#include "shared/player/player_state.h"

namespace morvane {

// The components of each role serve these. A command's arguments come straight from a client and may be anything;
// an absent text or list reads as an empty one.
class PlayerProtocol : public PlayerState {
 public:
  ~PlayerProtocol() override;

  // Progress
  MORVANE_COMMAND(CmdAddStat, Stat);
  MORVANE_COMMAND(CmdRespawn);
  MORVANE_COMMAND(CmdAssignSkill, uint8_t /*skill*/, uint8_t /*slot*/, EquipmentSet);
  MORVANE_COMMAND(CmdUnasignSkill, uint8_t /*slot*/, EquipmentSet);
  MORVANE_COMMAND(CmdLevelUpSkill, uint8_t /*skill*/, uint8_t /*usedPoints*/, uint8_t /*weaponType*/);
  MORVANE_COMMAND(CmdResetStats, Stat, ResetAmount);
  MORVANE_COMMAND(CmdResetProfession, uint8_t /*weaponType*/);

  // Events and the main quest
  MORVANE_COMMAND(CmdEnterArena, int32_t /*number*/);
  MORVANE_COMMAND(CmdEnterChaosCastle, int32_t /*number*/);
  MORVANE_COMMAND(CmdReceivePhantomGuardianBuff);
  MORVANE_COMMAND(CmdGetChaosCastleRewardChestItems, uint8_t /*dungeonLevel*/);
  MORVANE_COMMAND(CmdWarpFromChaosCastle);
  MORVANE_COMMAND(CmdPickUpChaosDungeonRewardItem, uint8_t /*slot*/, uint8_t /*dungeonLevel*/);
  MORVANE_COMMAND(CmdAcceptMainQuest);
  MORVANE_COMMAND(CmdCompleteMainQuest);

  // Fighting
  MORVANE_COMMAND(CmdSetPvp);
  MORVANE_COMMAND(CmdAttackEntity, NetId);
  MORVANE_COMMAND(CmdChaseTarget, NetId);
  MORVANE_COMMAND(CmdChaseTargetWithSkill, NetId, uint8_t /*skill*/);
  MORVANE_COMMAND(CmdAutoAttack);
  MORVANE_COMMAND(CmdUseSkillOnTarget, uint8_t /*skill*/, NetId);
  MORVANE_COMMAND(CmdUseSkillOnPlayer, uint8_t /*skill*/, NetId);
  MORVANE_COMMAND(CmdUserNonTargetSkill, uint8_t /*skill*/);

  // Movement and travel
  MORVANE_COMMAND(CmdGetRegionName);
  MORVANE_COMMAND(CmdStopMoving);
  MORVANE_COMMAND(CmdHandleInput, Vec2 /*direction*/);
  MORVANE_COMMAND(CmdMouseMove, Vec2 /*destination*/);
  MORVANE_COMMAND(CmdChangeLocation);
  MORVANE_COMMAND(CmdWaystoneWarp, WarpPoint);
  MORVANE_COMMAND(CmdTownPortal);

  // Inventory and equipment
  MORVANE_COMMAND(CmdEquipItem, uint8_t /*index*/);
  MORVANE_COMMAND(CmdEquipWeaponAsOffhand, uint8_t /*index*/);
  MORVANE_COMMAND(CmdEquipRing, uint8_t /*index*/, bool /*left*/);
  MORVANE_COMMAND(CmdUnequipItem, uint8_t /*slot*/);
  MORVANE_COMMAND(CmdDropItem, uint8_t /*index*/);
  MORVANE_COMMAND(CmdSwitchSet);
  MORVANE_COMMAND(CmdChangeSprite, std::string /*name*/);
  MORVANE_COMMAND(CmdPickItem, uint32_t /*lootId*/, uint32_t /*lootItemId*/);
  MORVANE_COMMAND(CmdPickUpAll, uint32_t /*lootId*/);
  MORVANE_COMMAND(CmdUseUsableItem, uint8_t /*usableItemType*/);

  // Merchants, storage and the market
  MORVANE_COMMAND(CmdBuyMerchantItem, int32_t /*index*/, uint8_t /*amount*/, NpcType);
  MORVANE_COMMAND(CmdSellItemToMerchant, uint8_t /*inventoryIndex*/, uint8_t /*amount*/);
  MORVANE_COMMAND(CmdTransferMoneyToStorage, uint64_t /*amount*/);
  MORVANE_COMMAND(CmdWithdrawMoneyFromStorage, uint64_t /*amount*/);
  MORVANE_COMMAND(CmdTransferItemToStorage, int32_t /*inventoryIndex*/);
  MORVANE_COMMAND(CmdWithdrawItemToStorage, int32_t /*storageIndex*/);
  MORVANE_COMMAND(CmdAddItemToMarket, uint8_t /*inventorySlot*/, uint64_t /*price*/, uint8_t /*amount*/);
  MORVANE_COMMAND(CmdBuyMarketItem, std::string /*marketItemId*/);
  MORVANE_COMMAND(CmdReturnMarketItem, std::string /*marketItemId*/);
  MORVANE_COMMAND(CmdTakeMarketSellsCoins);

  // Trade
  MORVANE_COMMAND(CmdSendTradeInvitation, std::string /*otherName*/);
  MORVANE_COMMAND(CmdTradeRequestAccept);
  MORVANE_COMMAND(CmdTradeRequestReject);
  MORVANE_COMMAND(CmdAddTradeOfferItem, uint8_t /*index*/);
  MORVANE_COMMAND(CmdRemoveTradeOfferItem, uint8_t /*index*/);
  MORVANE_COMMAND(CmdSetTradeCoins, uint64_t /*coins*/);
  MORVANE_COMMAND(CmdAddTradeChatMessage, std::string /*message*/);
  MORVANE_COMMAND(CmdSetTradeStatus, morvane::TradeStatus);
  MORVANE_COMMAND(CmdClearTrade);
  MORVANE_COMMAND(CmdStopTrading);

  // Enchanting and crafting
  MORVANE_COMMAND(CmdEnchanceItemWithDivine, uint8_t /*index*/);
  MORVANE_COMMAND(CmdEnchanceItemWithBless, uint8_t /*index*/, int32_t /*orbOfChanceUsedCount*/);
  MORVANE_COMMAND(CmdCraftItem, std::vector<uint8_t> /*indexes*/, int32_t /*orbOfChanceUsedCount*/);

  // Friends and chat
  MORVANE_COMMAND(CmdSendFriendRequest, NetId);
  MORVANE_COMMAND(CmdFriendRequestAccepted, NetId);
  MORVANE_COMMAND(CmdFriendRequestReject, NetId);
  MORVANE_COMMAND(CmdDeleteFriend, std::string /*name*/);
  MORVANE_COMMAND(CmdSendChatMessage, std::string /*message*/);
  MORVANE_COMMAND(CmdSendChatMessageWithType, std::string /*message*/, ChatMessageType);

  // Party
  MORVANE_COMMAND(CmdPartyInvite, std::string /*receiver*/);
  MORVANE_COMMAND(CmdPartyAccept);
  MORVANE_COMMAND(CmdPartyReject);
  MORVANE_COMMAND(CmdLeaveParty);
  MORVANE_COMMAND(CmdDismissParty);
  MORVANE_COMMAND(CmdKickFromparty, std::string /*memberName*/);

  // Guild
  MORVANE_COMMAND(CmdCreateGuild, std::string /*name*/);
  MORVANE_COMMAND(CmdGuildInvite, std::string /*targetName*/);
  MORVANE_COMMAND(CmdGuildAccept);
  MORVANE_COMMAND(CmdGuildReject);
  MORVANE_COMMAND(CmdChangePosition, std::string /*targetName*/, GameGuildRank);
  MORVANE_COMMAND(CmdSaveGuildNotice, std::string /*notice*/);
  MORVANE_COMMAND(CmdDisbandGuild);
  MORVANE_COMMAND(CmdKickFromGuild, std::string /*name*/);
  MORVANE_COMMAND(CmdLeaveGuild);

  // Calls to every observer
  MORVANE_RPC(RpcPlayAttackAnimationOnEntity, NetId);
  MORVANE_RPC(RpcPlaySkillAnimationWithDurationAndDelay, Vec3 /*position*/, float /*angle*/, std::string /*effect*/,
              float /*duration*/, float /*delay*/);
  MORVANE_RPC(RpcPlaySkillAnimationWithFollowTargetAndDuration, NetId, std::string /*effect*/, float /*duration*/);
  MORVANE_RPC(RpcPlayAudioClip, std::string /*name*/, float /*volume*/);
  MORVANE_RPC(RpcPlayAudioClipWithDelay, std::string /*name*/, float /*volume*/, float /*delay*/);
  MORVANE_RPC(RpcShowLocalChatMessage, std::string /*sender*/, std::string /*message*/);

  // Calls to the owner
  MORVANE_TARGET_RPC(TargetRpcShowMapName, std::string);
  MORVANE_TARGET_RPC(TargetRpcShowServerMessage, std::string);
  MORVANE_TARGET_RPC(TargetRpcShowGameMessage, std::string);
  MORVANE_TARGET_RPC(TargetRpcShowErrorMessage, std::string);
  MORVANE_TARGET_RPC(TargetRpcShowDevilArenaEndPanel, int32_t /*bonusXp*/);
  MORVANE_TARGET_RPC(TargetRpcShowChaosCastleDungeonEndPanel, int32_t /*bonusXp*/);
  MORVANE_TARGET_RPC(TargetRpcChaosCastleRewardChestItemsCallback, std::vector<LootItem>);
  MORVANE_TARGET_RPC(RpcRespawn, float /*spawnX*/, float /*spawnY*/);
  MORVANE_TARGET_RPC(RpcDead);
  MORVANE_TARGET_RPC(TargetRpcSpawned, Vec2 /*position*/, uint8_t /*region*/);
  MORVANE_TARGET_RPC(TargetRpcSpawnedWithoutRegion, Vec2 /*position*/);
  MORVANE_TARGET_RPC(TargetRpcGlobalMessage, std::string /*sender*/, std::string /*message*/);
  MORVANE_TARGET_RPC(TargetRpcSendPartyChatMessage, std::string /*sender*/, std::string /*message*/);
  MORVANE_TARGET_RPC(RpcTargetSendGuildChatMessage, std::string /*sender*/, std::string /*message*/);
  MORVANE_TARGET_RPC(RpcTargetSendPrivateChatMessage, std::string /*sender*/, std::string /*message*/);

 protected:
  PlayerProtocol();
};

}  // namespace morvane
