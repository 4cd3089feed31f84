/*
 * Turns a player's guild commands into requests to GuildSystem, naming the player and its current
 * guild from the server's own state and not from the command. An invitation is the inviter's
 * nickname, written into the invited player and cleared when that player accepts or rejects. The
 * session's events tie the player to its guild: the cached guild is set on loading, the stored
 * membership is asked for on entering, and the member is marked offline on leaving.
 */
#include "server/social/player_guild.h"

#include "server/player/player_session.h"
#include "server/social/guild_system.h"
#include "shared/player/player.h"
#include "shared/player/player_writes.h"

namespace morvane {

PlayerGuild::PlayerGuild(Player& player) : PlayerComponent(player) {
  player.CmdCreateGuild.Serve(*this, &PlayerGuild::CmdCreateGuild);
  player.CmdGuildInvite.Serve(*this, &PlayerGuild::CmdGuildInvite);
  player.CmdGuildAccept.Serve(*this, &PlayerGuild::CmdGuildAccept);
  player.CmdGuildReject.Serve(*this, &PlayerGuild::CmdGuildReject);
  player.CmdChangePosition.Serve(*this, &PlayerGuild::CmdChangePosition);
  player.CmdSaveGuildNotice.Serve(*this, &PlayerGuild::CmdSaveGuildNotice);
  player.CmdDisbandGuild.Serve(*this, &PlayerGuild::CmdDisbandGuild);
  player.CmdKickFromGuild.Serve(*this, &PlayerGuild::CmdKickFromGuild);
  player.CmdLeaveGuild.Serve(*this, &PlayerGuild::CmdLeaveGuild);

  PlayerSession& session = Require<PlayerSession>(player);
  // The guild name in the character's own document is out of date for a member who was kicked while away, so the
  // stored membership is read once the player is in the world, and decides.
  session.Loading.Connect(*this, [this](const Character& character) {
    ServerSetGuild(GuildSystem::CachedGuildOf(character.Guild.value_or(""), _player.Nickname()));
  });
  session.Entered.Connect(*this, [this] { GuildSystem::LoadGuildOf(_player.Nickname()); });
  session.Leaving.Connect(*this, &PlayerGuild::OfflinePlayerBroadcast);
}

void PlayerGuild::ServerUpdateLevel() { GuildSystem::UpdateLevel(GuildName(), _player.Nickname(), _player.Level()); }

void PlayerGuild::ServerSetGuild(const GameGuild& guild) {
  if (ServerOnly()) PlayerWrites::Guild(_player) = guild;
}

void PlayerGuild::CmdCreateGuild(const std::string& name) {
  if (_player.InGuild() || !IsNear(NpcType::GuildMaster)) return;
  GuildSystem::CreateGuild(_player.Nickname(), _player.Level(), name);
}

void PlayerGuild::CmdGuildInvite(const std::string& targetName) {
  if (!_player.Guild().CanInvite(_player.Nickname(), targetName)) return;
  Player* target = Player::OnlinePlayers().Find(targetName);
  // The first invitation stands until it is answered: with one from Ann pending, one from Bo is
  // dropped.
  if (!target || !target->GuildInvitationFrom().empty() || target->InGuild()) return;
  PlayerWrites::GuildInvitationFrom(*target) = _player.Nickname();
}

void PlayerGuild::CmdGuildAccept() {
  const Player* inviter = Player::OnlinePlayers().Find(_player.GuildInvitationFrom());
  // Cleared after the lookup that needs it and before the checks, so that a failed acceptance also
  // makes room for a new invitation.
  PlayerWrites::GuildInvitationFrom(_player) = "";
  if (!inviter || _player.InGuild()) return;
  // The guild is the one the inviter is in now, not the one at the time of the invitation.
  GuildSystem::AddToGuild(inviter->Get<PlayerGuild>().GuildName(), inviter->Nickname(), _player.Nickname(),
                          _player.Level());
}

void PlayerGuild::CmdGuildReject() { PlayerWrites::GuildInvitationFrom(_player) = ""; }

void PlayerGuild::CmdChangePosition(const std::string& targetName, GameGuildRank rank) {
  const GameGuild guild = _player.Guild();
  // Without this, the present holder could lose the position for the sake of a name that is not in
  // the guild.
  if (!guild.Contains(targetName)) return;
  // These two positions have one holder at a time.
  if (rank == GameGuildRank::WarMaster || rank == GameGuildRank::Vice) {
    const std::string holder = rank == GameGuildRank::Vice ? guild.viceMaster() : guild.warMaster();
    // Asked first, as jobs are stored in the order they were asked: if Ann is vice and Bo is to
    // be, Ann is made a member, then Bo vice.
    GuildSystem::SetRank(GuildName(), _player.Nickname(), holder, GameGuildRank::Member);
  }
  GuildSystem::SetRank(GuildName(), _player.Nickname(), targetName, rank);
}

void PlayerGuild::CmdSaveGuildNotice(const std::string& notice) {
  // Rights are not tested here; the nickname goes along as the requester for GuildSystem to test.
  GuildSystem::SetGuildNotice(GuildName(), _player.Nickname(), notice);
}

void PlayerGuild::CmdDisbandGuild() { GuildSystem::TerminateGuild(GuildName(), _player.Nickname()); }

void PlayerGuild::CmdKickFromGuild(const std::string& name) {
  GuildSystem::KickFromGuild(GuildName(), _player.Nickname(), name);
}

void PlayerGuild::CmdLeaveGuild() { GuildSystem::LeaveGuild(GuildName(), _player.Nickname()); }

void PlayerGuild::OfflinePlayerBroadcast() { GuildSystem::SetGuildOnline(GuildName(), _player.Nickname(), false); }

std::string PlayerGuild::GuildName() const { return _player.Guild().name.value_or(""); }

}  // namespace morvane
