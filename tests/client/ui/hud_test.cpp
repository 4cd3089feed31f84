// The display itself: hot keys and the interaction lock, messages, bars, buffs, draughts, options and other players.
#include <fstream>

#include <gmock/gmock.h>

#include "client/ui/hud/action_slot.h"
#include "client/world/player_targeting.h"
#include "platform/net/network_server.h"
#include "shared/network/notice_messages.h"
#include "support/gui/test_game.h"
#include "support/gui/town_game.h"
#include "support/test_state.h"

namespace morvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

BlockSource LockOf(GameClient& game) { return game.Own().Interactions().BlockSource; }

// Selects on the client, then steps the screen once so that panels depending on the selection are
// up to date.
void Select(GameClient& game, std::string_view name) {
  game.Own().Targeting().ClientSelectPlayer(name);
  game.screen.Step();
}

TEST(Hud, TheFirstHotKeyWinsAndItsPageHoldsTheLock) {
  TestGame game;
  game.screen.Hold(Key{'C'});
  game.Press('I');
  game.Press('K');
  game.Click("openOptions");
  EXPECT_EQ(game.screen.Text("menu/title"), "Inventory");
  EXPECT_FALSE(game.screen.IsShown("statsPage") || game.screen.IsShown("optionsPanel"));
  EXPECT_EQ(LockOf(game), BlockSource::Menu);

  game.Click("menu/close");
  // With no page open, Escape shows the options and the lock stays free. That is why the skills
  // shortcut below still works and replaces them.
  game.screen.Press(Key::Escape);
  EXPECT_TRUE(game.screen.IsShown("optionsPanel"));
  EXPECT_EQ(LockOf(game), BlockSource::None);

  game.Click("skillsShortcut");
  EXPECT_TRUE(game.screen.IsShown("skillsPage"));
  EXPECT_FALSE(game.screen.IsShown("optionsPanel"));
}

// Options opened with Escape must be closed for good: they may not come back when the command menu
// gives way to the quest log, or when that is closed.
TEST(Hud, TheCommandMenuAndItsWindowsCloseTheOptionsThatEscapeShowed) {
  TestGame game;
  game.screen.Press(Key::Escape);
  game.Click("openCommands");
  EXPECT_TRUE(game.screen.IsShown("commandMenu"));
  EXPECT_FALSE(game.screen.IsShown("optionsPanel"));
  game.Click("openQuests");
  game.Click("questLog/close");
  EXPECT_FALSE(game.screen.IsShown("optionsPanel"));
  EXPECT_EQ(LockOf(game), BlockSource::None);
}

TEST(Hud, NoWindowOfTheMenusHidesTheHerosHealth) {
  TestGame game;
  // Each look fails for a panel over the vitals, or a control under them, but only while they are shown.
  const auto look = [&game](std::string_view name) {
    // A fatal assertion in a lambda ends just the lambda, so the test goes on with the next
    // window.
    ASSERT_TRUE(game.screen.IsShown("vitals")) << name;
    game.Look(name);
  };
  // These are hot keys of the menu's pages. A page is closed before the next key, as an open one
  // would hold the lock.
  for (const char key : {'C', 'I', 'P', 'K'}) {
    game.Press(key);
    look(fmt::format("menu_{}", key));
    game.Click("menu/close");
  }
  game.screen.Press(Key::Escape);
  look("options");
  game.Click("optionsPanel/close");
  game.Click("openCommands");
  look("command_menu");
  game.Click("openQuests");
  look("quest_log");
}

TEST(Hud, TheChatLeavesTheActionBarAlone) {
  for (const bool touch : {false, true}) {
    SCOPED_TRACE(touch ? "touch" : "desktop");
    TestGame game({}, {}, {.touch = touch, .width = 960, .height = 540});
    if (touch) {
      game.Click("openChatWindow");
      EXPECT_THAT(game.screen.Texts("box"), testing::Contains(testing::HasSubstr("Use /p for team chat")));
    }
    // On the phone the newest lines float over the world beside the bar, a long one wrapped.
    game.screen.Fill("input", "Is anyone on the beach to team up with against the crabs, the bats and the octopus?");
    game.screen.Press(Key::Enter);
    game.server.Settle();
    if (touch) {
      game.Click("closeChat");
      EXPECT_THAT(game.screen.Texts("chat/overlay"), testing::Contains(testing::HasSubstr("the bats")));
    }
    // One session is resized instead of started anew, and it returns to 960x540 at the end, so
    // shrinking is checked as well as growing.
    for (const auto& [width, height] : {std::pair{1280, 720}, {1920, 1080}, {960, 540}}) {
      game.screen.Resize(width, height);
      for (const char* control : {"hide", "resize", "input", "openChatWindow", "chat/overlay"}) {
        // Which of these controls are shown depends on the mode and on whether the chat is open;
        // hidden ones can cover nothing.
        if (game.screen.IsShown(control)) {
          EXPECT_FALSE(game.screen.GetRobot().Overlap(game.screen.Find(control), game.screen.Find("actionBar")))
              << control << " at " << width << "x" << height;
        }
      }
    }
  }
}

TEST(Hud, TypingNeitherWalksNorFiresAHotKey) {
  TestGame game;
  const World::Scope scope(game.GetWorld());
  const TextField field = Display::Current().Load("Morvane/TextField");
  field.Focus();
  const Vec2 start = game.OnServer().Position();
  // The word holds i, c and k, which open pages when pressed outside a field, and w for walking,
  // so a leaked key would show up as a menu or a step.
  game.screen.Type("wick");
  game.server.Run(0.5);
  EXPECT_EQ(field.Text(), "wick");
  EXPECT_EQ(game.OnServer().Position(), start);
  EXPECT_FALSE(game.screen.IsShown("menu"));
}

TEST(Hud, TheDeadOpenNothingButCanRespawn) {
  TestGame game;
  // Opened before the blow, so the test covers both the closing of a window by death and the
  // refusal of new ones.
  game.Click("openCommands");
  EXPECT_EQ(LockOf(game), BlockSource::CommandMenu);
  game.OnServer().DealDamage(100000, DamageType::Normal, nullptr, 0, 0, HitKind::Blow);
  game.server.Settle();
  game.Click("openStats");
  game.Press('I');
  EXPECT_FALSE(game.screen.IsShown("commandMenu") || game.screen.IsShown("menu"));
  EXPECT_THAT(game.screen.Text("hpBar"), testing::StartsWith("0/"));

  game.Click("respawn");
  EXPECT_FALSE(game.OnServer().IsDead());
  EXPECT_FALSE(game.screen.IsShown("respawnPanel"));
}

TEST(Hud, EachMessageHasItsLabelAndItsFullTime) {
  TestGame game;
  const ConnectionId connection = game.OnServer().OwnerConnection();
  NetworkServer& network = game.server.GetWorld().Server();
  EXPECT_EQ(game.screen.Text("mapName"), "Valley of Zaver");
  // Time runs from here: Notice and First appear at 0 seconds, Second at 5.
  network.Send(connection, ServerMessageMessage{"Notice"});
  game.OnServer().TargetRpcShowErrorMessage("First");
  game.server.Settle();
  EXPECT_FALSE(game.screen.IsShown("banner"));

  game.server.Skip(5);
  // Lands in the error label, not in gameMessage, although it is sent as a different message type.
  network.Send(connection, GameCommunicateMessage{"Second"});
  // Now 14 seconds in, Second is 9 seconds old; had it kept First's timer, it would be gone. At 16
  // seconds its time is over while Notice still stands, and at 20 Notice has gone as well.
  game.server.Skip(9);
  EXPECT_THAT(game.screen.Texts("errorMessage"), ElementsAre("Second"));
  EXPECT_FALSE(game.screen.IsShown("gameMessage"));
  game.server.Skip(2);
  EXPECT_FALSE(game.screen.IsShown("errorMessage"));
  EXPECT_TRUE(game.screen.Shows("Notice"));
  game.server.Skip(4);
  EXPECT_FALSE(game.screen.Shows("Notice"));
}

// The Chaos Castle's countdown once lay over the Merchant's header and the market's tabs.
TEST(Hud, MessagesStayReadableAndCoverNoControlOfAnOpenWindow) {
  constexpr double kWindowLayer = 10;  // as in the theme
  for (const auto& [width, height] : {std::pair(1280, 720), std::pair(960, 540), std::pair(1920, 1080)}) {
    TownGame game({}, {.width = width, .height = height});
    for (const char* figure : {"Storage1", "PotionSeller", "Enchanter", "ResetManager"}) {
      SCOPED_TRACE(fmt::format("{} at {}x{}", figure, width, height));
      game.TalkTo(figure);
      // All three are sent while the window is open, so their plates are measured together and
      // against the same controls.
      game.OnServer().TargetRpcShowServerMessage("Chaos Castle opens in 2 minutes");
      game.OnServer().TargetRpcShowGameMessage("Crab: 4/10");
      game.OnServer().TargetRpcShowErrorMessage("There is no space in inventory");
      game.server.Settle();
      for (const std::string message : {"serverMessage", "gameMessage", "errorMessage"}) {
        EXPECT_TRUE(game.screen.IsShown(message));
        EXPECT_THAT(game.screen.GetRobot().ControlsUnder(game.screen.Find(message + "/plate"), kWindowLayer), IsEmpty())
            << message;
        // Nor do they hide whose window it is.
        EXPECT_FALSE(game.screen.GetRobot().Overlap(game.screen.Find(message + "/plate"), game.screen.Find("title")))
            << message;
      }
      // The three heights differ, so the height alone keeps the pictures of one figure apart.
      game.Look(fmt::format("messages_{}_{}", figure, height));
      game.Click("close");
    }
  }
}

TEST(Hud, EndsWithThePlayerAndLeavesNothingOnTheScreen) {
  TestGame game;
  game.Press('I');
  // The page is still open when the connection ends, so both it and the display have to be torn
  // down.
  game.client.Disconnect();
  game.server.Settle();
  EXPECT_EQ(CharacterUIController::Of(game.GetWorld()), nullptr);
  EXPECT_FALSE(game.screen.Find("").Has("hud") || game.screen.Find("").Has("menu"));
}

TEST(Hud, ExperienceIsShownWithinTheLevelAndAPointIsSpentOnce) {
  // Level 5 starts at 2080 experience: 2200 - 2080 = 120 of the 1420 to the next level, and 120 /
  // 1420 is 8.45 percent, shown as 8%. With a single point to spend, the add button vanishes after
  // one click.
  TestGame game({.level = 5, .edit = [](Character& hero) { hero.Experience = 2200, hero.Points = 1; }});
  EXPECT_EQ(game.screen.Text("experienceBar"), "8%");

  const int agility = game.OnServer().Agility();
  game.Press('C');
  EXPECT_EQ(game.screen.Text("statsPage/experience"), "Experience: 120/1420");
  EXPECT_FALSE(game.screen.IsShown("statsPage/magicDamage"));
  game.Click("Agility/add");
  EXPECT_EQ(game.screen.Text("Agility/value"), "Agility: " + std::to_string(agility + 1));
  EXPECT_FALSE(game.screen.IsShown("Agility/add"));
}

TEST(Hud, ABuffCountsItsLastSecondsAndStartsOverWhenRenewed) {
  TestGame game;
  const auto bless = [&] {
    game.OnServer().AddBuff({.buffType = BuffType::Protect, .start = game.OnServer().NetworkTime(), .duration = 8});
    game.server.Settle();
  };
  using Texts = std::vector<std::string>;
  bless();
  // 8 - 3.8 leaves about 4.2 seconds, shown as 4.
  game.server.Run(3.8);
  EXPECT_THAT(game.screen.Rows("buffs"), ElementsAre(Texts{"4"}));
  // Renewal puts the full 8 seconds back, so the number goes; a click then brings out the name.
  bless();
  game.Click("buffs/0");
  EXPECT_THAT(game.screen.Rows("buffs"), ElementsAre(Texts{"Protect"}));
  game.server.Run(7.8);
  EXPECT_THAT(game.screen.Rows("buffs"), IsEmpty());
}

TEST(ActionBar, CooldownsRoundHalvesUp) {
  // SkillCooldownText behaves as if it rounded twice, first to tenths: 2.46 becomes 2.5 and then
  // 3, while 2.44 becomes 2.4 and then 2. CooldownText rounds once, so 2.46 gives 2, and zero
  // gives an empty text.
  EXPECT_EQ(SkillCooldownText(2.46), "3");
  EXPECT_EQ(SkillCooldownText(2.44), "2");
  EXPECT_EQ(CooldownText(2.46), "2");
  EXPECT_EQ(CooldownText(2.5), "3");
  EXPECT_EQ(CooldownText(0), "");
}

TEST(ActionBar, DrinksTheDefaultOrElseTheStrongestPotionWhenItIsNeeded) {
  // The two stacks of Hi-Potion add up to 300, but the slot shows 255. No Ether is carried, which
  // leaves that amount empty.
  TestGame game({.inventory = {TestItem("Potion", 2), TestItem("Hi-Potion", 200), TestItem("Hi-Potion", 100)}});
  TestState::Hp(game.OnServer()) = game.OnServer().MaxHp();
  game.server.Settle();
  EXPECT_EQ(Image(game.screen.Find("potion/picture")).SpritePath(), "ItemIcons/Hi-Potion");
  EXPECT_EQ(game.screen.Text("potion/amount"), "255");
  EXPECT_EQ(game.screen.Text("ether/amount"), "");

  game.Press('I');
  game.Click("items/0");
  game.Click("inventoryItemInfo/useAsDefault");
  game.Click("menu/close");
  game.Press('E');
  EXPECT_EQ(game.screen.Text("potion/amount"), "2") << "at full health";

  // Health is set straight on the server, so this time the key finds a need and drinks one of the
  // two Potions.
  TestState::Hp(game.OnServer()) = 1;
  game.server.Settle();
  game.Press('E');
  EXPECT_EQ(game.OnServer().Inventory()[0].amount, 1);
  EXPECT_THAT(game.screen.Texts("potion"), ElementsAre("E", "5"));
}

TEST(ActionBar, TheTouchButtonsWorkTheSetTheAttackAndThePvpMode) {
  // The dummy stands close by because the attack button has to find a target by itself.
  TestGame game({}, {.objects = {R"({"base": "TrainingDummy", "position": [1, 0]})"}}, TouchDisplay());
  game.Click("attack");
  EXPECT_NE(game.Own().Targeting().ClientSelectedTarget(), nullptr);
  game.Click("autoAttack/button");
  EXPECT_EQ(game.screen.Text("autoAttack"), "Auto ON");
  game.Click("pvp");
  EXPECT_TRUE(game.screen.Find("pvp").Get<bool>("on"));
  game.Click("switchSet");
  EXPECT_EQ(game.screen.Text("switchSet"), "Set 2");
  EXPECT_EQ(game.screen.Find("switchSet").GetColor(), BaseConstants::BaseBlueColor);
  EXPECT_EQ(game.screen.Text("switchSetCooldown"), "1");
}

// With the options open the joystick still walked the hero, whichever way they were opened.
TEST(TouchControls, NoPhoneControlActsWhileAWindowIsOpen) {
  struct Opening {
    const char* name;
    std::function<void(TestGame&)> open;
  };
  const Opening openings[] = {
      {"options from the bar", [](TestGame& game) { game.Click("openOptions"); }},
      {"options from Escape", [](TestGame& game) { game.screen.Press(Key::Escape); }},
      {"command menu", [](TestGame& game) { game.Click("openCommands"); }},
      {"a page of the menu",
       [](TestGame& game) {
         game.Click("openCommands");
         game.Click("openStats");
       }},
  };
  for (const Opening& opening : openings) {
    SCOPED_TRACE(opening.name);
    // Started anew for each opening, so the set, the auto attack and the position begin from their
    // defaults. The dummy gives a stray attack something to select.
    TestGame game({}, {.objects = {R"({"base": "TrainingDummy", "position": [1, 0]})"}}, TouchDisplay());
    opening.open(game);
    Robot& finger = game.screen.GetRobot();
    const Vec2 start = finger.Reach(game.screen.Find("fixedJoystick"));
    // Drags the stick 40 to the right and holds it for half a second; a hero who obeyed would have
    // left the origin.
    finger.PressPointer(start);
    finger.MovePointer(start + Vec2{40, 0});
    game.server.Run(0.5);
    finger.ReleasePointer(start + Vec2{40, 0});
    game.server.Run(0.2);
    EXPECT_EQ(game.client.OnServer().Position(), (Vec2{0, 0}));
    for (const char* control : {"attack", "switchSet", "autoAttack/button"}) {
      // A control may be hidden or merely inert while a window is open. Either passes, as long as
      // the state checked below has not changed.
      if (game.screen.IsShown(control)) game.screen.Click(control);
    }
    game.server.Settle();
    EXPECT_EQ(game.Own().Targeting().ClientSelectedTarget(), nullptr);
    EXPECT_EQ(game.screen.Text("switchSet"), "Set 1");
    EXPECT_EQ(game.screen.Text("autoAttack"), "Auto OFF");
  }
}

TEST(Options, ChoicesTakeEffectAndOutliveTheProgram) {
  // Declared before both games, so it is destroyed after them and the settings file has its folder
  // for as long as they live.
  const TemporaryFolder folder;
  DisplayOptions display = TouchDisplay();
  display.settingsFile = folder.Path() / "device";
  const auto isOn = [](GameClient& game, const char* toggle) { return Toggle(game.screen.Find(toggle)).IsOn(); };

  TestGame game({}, {}, display);
  game.Click("openOptions");
  EXPECT_TRUE(isOn(game, "sound") && isOn(game, "music") && isOn(game, "fixedJoystickChoice"));
  game.Click("sound");
  game.screen.Slide("mainVolume", 0.9f);
  game.Click("pointAndClickChoice");
  game.Click("floatingJoystickChoice");
  // The second click on a choice that is already on must leave it on.
  game.Click("floatingJoystickChoice");
  EXPECT_TRUE(Display::Of(game.GetWorld()).GetAudio().IsPaused());
  EXPECT_TRUE(game.screen.IsShown("floatingJoystick"));
  game.Click("logout");
  EXPECT_TRUE(game.Own().IsLogoutCouting());
  EXPECT_EQ(LockOf(game), BlockSource::None);

  // A second client reads the same settings file while the first still exists, so the choices must
  // have been written by now.
  GameClient later(game.server, {.name = "Later"}, display);
  EXPECT_TRUE(isOn(later, "floatingJoystickChoice"));
  EXPECT_FALSE(isOn(later, "sound") || isOn(later, "fixedJoystickChoice") || isOn(later, "pointAndClickChoice"));
  // The slider was drawn to 0.9. The bound leaves room for where the pointer lands and still rules
  // out the default of 0.5.
  EXPECT_GT(Slider(later.screen.Find("mainVolume")).GetValue(), 0.8f);
}

TEST(Options, ADamagedSettingsFileLeavesTheDefaults) {
  const TemporaryFolder folder;
  DisplayOptions display = TouchDisplay();
  display.settingsFile = folder.Path() / "device";
  // Numbers out of range, a NaN and plain noise. The temporary stream closes at the end of the
  // statement, so the file is complete before the game reads it.
  std::ofstream(display.settingsFile) << "JoystickType=9\nMainVolume=nan\nMusicVolume=1e30\nSound=7\n\x01\xff[[";

  TestGame game({}, {}, display);
  for (const char* on : {"sound", "fixedJoystickChoice"}) EXPECT_TRUE(Toggle(game.screen.Find(on)).IsOn()) << on;
  EXPECT_EQ(Slider(game.screen.Find("mainVolume")).GetValue(), 0.5f);
  EXPECT_EQ(Slider(game.screen.Find("musicVolume")).GetValue(), 0.3f);
}

TEST(TargetPanel, RefusesFromAfarAndFollowsNoOtherSelection) {
  TestGame game;
  game.server.Join({.name = "Far", .position = {3, 0}});
  game.server.Join({.name = "Near", .position = {0, 2}});
  std::vector<std::string> invited;
  // Takes the place of the server's handler and notes the names that arrive. Far must not be among
  // them, since the client refuses before anything is sent.
  game.OnServer().CmdSendTradeInvitation.Serve(game.OnServer(),
                                               [&](const std::string& name) { invited.push_back(name); });

  Select(game, "Far");
  game.Click("playerInformation");
  EXPECT_FALSE(game.screen.IsShown("guildInvitation"));
  game.Click("tradeInvitation");
  EXPECT_EQ(game.screen.Text("targetPanel/message"), "Far is too far away to send trade invitation");

  // The panel belongs to the player it was opened for, so a new selection closes it instead of
  // aiming its buttons at someone else.
  Select(game, "Near");
  EXPECT_FALSE(game.screen.IsShown("targetPanel"));
  game.Click("playerInformation");
  game.Click("tradeInvitation");
  EXPECT_THAT(invited, ElementsAre("Near"));
  EXPECT_FALSE(game.screen.IsShown("targetPanel"));
}

TEST(TargetPanel, InspectsAPlayerUntilTheyAreGone) {
  TestGame game;
  TestClient& other = game.server.Join(
      {.name = "Other", .position = {1, 0}, .equipment = {{CharacterEquipmentType::Weapon, TestItem("Giant Sword")}}});
  Select(game, "Other");
  game.Click("playerInformation");
  game.Click("inspect");
  EXPECT_EQ(game.screen.Text("inspectPanel/title"), "Other equipment");
  // Other wears no wings, so this slot opens no card.
  game.Click("inspectPanel/Wings");
  EXPECT_FALSE(game.screen.IsShown("itemInfo"));
  game.Click("inspectPanel/Weapon");
  // Red marks a strength demand that the inspecting hero does not meet.
  EXPECT_EQ(game.screen.Find("itemInfo/requiredStr").GetColor(), (Color{1, 0, 0, 1}));

  game.Click("playerInformation");
  other.Logout();
  game.server.Skip(2);
  for (const char* name : {"inspectPanel", "targetPanel", "playerInformation"})
    EXPECT_FALSE(game.screen.IsShown(name)) << name;
}

TEST(QuestLog, ShowsAStepOnlyOnceItIsAccepted) {
  TestGame game;
  Player& hero = game.OnServer();
  // Written straight into the hero's state, so that acceptance is the one thing that differs
  // between the passes.
  TestState::MainQuestProgress(hero) = CharacterMainQuest::Ids::BeachTutorial;
  TestState::MainQuestFirstProgress(hero) = 4;
  // The log is opened anew in each pass. Unaccepted, it has no title and no count; accepted, its
  // first progress line ends in 4/10.
  for (const bool accepted : {false, true}) {
    TestState::MainQuestAccepted(hero) = accepted;
    game.Click("openCommands");
    game.Click("openQuests");
    EXPECT_EQ(game.screen.Text("questTitle").empty(), !accepted);
    EXPECT_EQ(game.screen.Text("questProgressOne").ends_with(": 4/10"), accepted);
    game.Click("questLog/close");
  }
}

}  // namespace
}  // namespace morvane
