/*
 * Drives the chat through its three views: the box in the corner, the lines floating over the
 * world while the box is hidden, and the full page, on a desktop and on a touch display. Ann's
 * lines are typed into the real fields, while Bob's are sent as commands from his own client; both
 * pass through the server, so the world has to settle before anything is read. What was sent is
 * checked in Ann's ChatHistory, and what is shown is checked on the screen, where tabs filter it.
 */
#include <gmock/gmock.h>

#include "client/ui/social/chat_history.h"
#include "support/company.h"
#include "support/gui/test_game.h"

namespace morvane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Ann has the screen, and is in a party with Bob.
class ChatWindows : public testing::Test {
 protected:
  // The member initializers have already brought Bob in by the time this body runs, so the party
  // can be formed here.
  explicit ChatWindows(DisplayOptions display = {}) : game({.name = "Ann"}, {}, std::move(display)) {
    JoinParty(game.server, game.Local(), bob);
    game.server.Skip(5);
  }

  void BobSays(std::initializer_list<const char*> lines) {
    for (const char* line : lines) bob.CmdSendChatMessage(line);
    game.server.Settle();
  }

  // Enter submits the line, and settling gives it time to travel to the server and back, without
  // which LastLine would still see the line before.
  void Say(std::string_view field, std::string_view line) {
    screen.Fill(field, line);
    screen.Press(Key::Enter);
    game.server.Settle();
  }

  // Reads the history rather than the screen, so the result doesn't depend on the open tab. The
  // history must not be empty.
  std::pair<ChatMessageType, std::string> LastLine() {
    const ChatMessage& line = game.Local().Get<ChatHistory>().ChatMessages.back();
    return {line.messageType, line.message};
  }

  static std::pair<ChatMessageType, std::string> Line(ChatMessageType type, std::string text) { return {type, text}; }

  TestGame game;
  Screen& screen = game.screen;
  // Declared after game because it joins that game's server. Bob stands close to Ann, within reach
  // of local chat.
  Player& bob = game.server.Join({.name = "Bob", .position = {2, -1}, .coins = 5000}).Local();
};

TEST_F(ChatWindows, TheBoxFiltersByTabAndColoursByChannel) {
  std::vector<std::string> sounds;
  // Connected only now, so sounds from the login and the joining of the party aren't counted. Of
  // Bob's four lines just the whisper may play one.
  Display::Of(game.GetWorld()).GetAudio().Played.Connect(game.Hud(), [&](const std::string& clip, float) {
    sounds.push_back(clip);
  });
  BobSays(
      {"Anyone for the caves? The trolls have been restless all week.", "/p  ready ", "/w Ann psst", "@Selling orbs"});
  EXPECT_THAT(sounds, ElementsAre("PrivateMessage"));
  // Bob's four lines follow four that were there already, which puts the last of them, the sale,
  // in row 7.
  EXPECT_EQ(screen.Rows("chat/messages").size(), 8u);
  EXPECT_EQ(screen.Find("chat/messages/7/message").GetColor(), Color::FromBytes(255, 215, 0));
  game.Look("social_chat");

  screen.Click("chat/partyTab");
  BobSays({"not for the party"});
  // The line sent while this tab was open is local, so it must not add a row.
  EXPECT_THAT(screen.Rows("chat/messages"), ElementsAre(UnorderedElementsAre("Bob:", "    ready")));

  // The third click returns to the smallest height, so the button goes round in a circle.
  for (const int height : {400, 600, 200}) {
    screen.Click("chat/resize");
    EXPECT_EQ(screen.Find("chat/box").Get<int>("height"), height);
  }
}

TEST_F(ChatWindows, ALongHistoryGetsItsRowsAsTheReaderScrollsBack) {
  for (int line = 0; line < 2000; ++line) {
    // Every twentieth line is a party line: 0, 20 and so on to 1980, a hundred in all.
    const auto channel = line % 20 == 0 ? ChatMessageType::Party : ChatMessageType::Local;
    game.Local().Get<ChatHistory>().AddChatMessasge({0, std::to_string(line), "Bob", channel});
  }
  const List log = screen.Find("chat/messages");
  const auto oldest = [&] { return std::stoi(screen.Text("chat/messages/0/message")); };
  // Only the newest 60 rows are built at first: 1940 to 1999 here, and on the party tab 800 to
  // 1980 in steps of 20, again 60.
  EXPECT_EQ(oldest(), 1940);
  screen.Click("chat/partyTab");
  EXPECT_EQ(oldest(), 800);

  // Drags the scroll bar from the bottom to the top.
  Robot& robot = screen.GetRobot();
  const Vec2 top = robot.Reach(log, {0.99f, 0});
  robot.PressPointer(robot.Reach(log, {0.99f, 0.97f}));
  robot.MovePointer(top);
  robot.ReleasePointer(top);
  screen.Step(2);
  EXPECT_EQ(oldest(), 0);
  // Older rows are put in above the view, so the position must move down with them; at 0 the
  // reader would have jumped to the oldest line.
  EXPECT_GT(log.Get<double>("contentY"), 0) << "the reader keeps their place";
  BobSays({"/p still there?"});
  // All hundred party lines now have rows, and the new one joins them without the list being cut
  // back to 60.
  EXPECT_EQ(log.Count(), 101u);
}

TEST_F(ChatWindows, ALineGoesToTheOpenTabButAWhisperStaysAWhisper) {
  Say("chat/input", "/p by prefix");
  EXPECT_EQ(LastLine(), Line(ChatMessageType::Party, "by prefix"));
  screen.Click("chat/partyTab");
  Say("chat/input", "by tab");
  EXPECT_EQ(LastLine(), Line(ChatMessageType::Party, "by tab"));
  // Row 0 is Ann's own line, and a click on her own name must not start a whisper to herself.
  screen.Click("chat/messages/0/sender");
  EXPECT_EQ(screen.Text("chat/input"), "");

  // The prefix outranks every tab, and its capital letter makes no difference.
  for (const std::string tab : {"local", "party", "guild", "whisper"}) {
    screen.Click("chat/" + tab + "Tab");
    Say("chat/input", "/W Bob " + tab);
    EXPECT_EQ(LastLine(), Line(ChatMessageType::Private, tab));
  }
  BobSays({"/w Ann back"});
  // The whisper tab holds Ann's four lines in rows 0 to 3, so Bob's reply is row 4. The click
  // fills in the prefix and the focus, and typing goes on after it.
  screen.Click("chat/messages/4/sender");
  screen.Type("hello");
  EXPECT_EQ(screen.Text("chat/input"), "/w Bob hello");
}

TEST_F(ChatWindows, EnterOpensTheBoxWhichHoldsTheLockOnlyWhileTyping) {
  screen.Click("chat/hide");
  // While another window holds the lock, Enter must not open the box and take the lock over.
  game.Own().BlockInteractions(BlockSource::Merchant, true);
  screen.Press(Key::Enter);
  EXPECT_FALSE(screen.IsShown("chat/box"));
  game.Own().BlockInteractions(BlockSource::Merchant, false);

  screen.Press(Key::Enter);
  screen.Type("one");
  screen.Press(Key::Enter);
  // Typing goes on after the first line is sent, so the box keeps the focus. The field holds 70
  // characters and drops the other five.
  screen.Type(std::string(75, 'i'));
  EXPECT_EQ(game.Own().Interactions().BlockSource, BlockSource::ChatInput);
  EXPECT_EQ(screen.Text("chat/input"), std::string(70, 'i'));
  screen.Press(Key::Escape);
  game.server.Settle();
  EXPECT_FALSE(game.Own().IsBlocked());
  // Escape throws the unsent text away, so the last line is still the one sent with Enter.
  EXPECT_EQ(LastLine(), Line(ChatMessageType::Local, "one"));
}

TEST_F(ChatWindows, AHiddenBoxLeavesEachLineOverTheWorldForThirtySeconds) {
  screen.Click("chat/hide");
  BobSays({"/p over here"});
  game.Look("social_chat_hidden");
  game.server.Skip(29);
  EXPECT_THAT(screen.Texts("chat/overlay"), ElementsAre("Bob: over here"));
  // 29 seconds have passed and the line was still there; this one completes the thirty.
  game.server.Skip(1);
  EXPECT_THAT(screen.Texts("chat/overlay"), IsEmpty());
}

TEST_F(ChatWindows, ThePageShowsTheTimeOfEachLineOnceAndSendsByButton) {
  // Taken before the line is sent, so a page that stamped lines with the time of its own opening,
  // two minutes later, would not match.
  const std::string time = Display::ShortLocalTime(game.GetWorld().UtcNow());
  BobSays({"/p early"});
  game.server.Skip(120);
  // Four earlier lines and Bob's make 5 on the first opening. The second finds 6, because the
  // "late" sent by button in the first round was added exactly once.
  for (const size_t rows : {5, 6}) {
    game.Click("openCommands");
    game.Click("openChat");
    EXPECT_EQ(screen.Rows("chatPage/messages").size(), rows);
    screen.Fill("chatPage/input", "late");
    game.Click("chatPage/send");
    game.Look("social_chat_page");
    screen.Click("chatPage/partyTab");
    EXPECT_THAT(screen.Rows("chatPage/messages"), ElementsAre(Contains("[" + time + "] Bob:")));
    screen.Click("chatPage/close");
  }
}

// On a phone the lines float over the lower middle of the world, where monsters come at the hero; the help lines that
// every login brings wait in the chat instead of covering it for their first half minute.
TEST(PhoneChatAtLogin, TheHelpLinesLeaveTheWorldClearUntilALineArrives) {
  // Built without the ChatWindows fixture, whose constructor lets five seconds pass, since the
  // first moments after login are what is tested.
  TestGame game({.name = "Ann"}, {}, TouchDisplay());
  Player& bob = game.server.Join({.name = "Bob", .position = {2, -1}}).Local();
  for (int second = 0; second < 3; ++second) {
    EXPECT_THAT(game.screen.Texts("chat/overlay"), IsEmpty()) << "after " << second << " s";
    game.server.Skip(1);
  }
  game.screen.Click("openChatWindow");
  EXPECT_THAT(game.screen.Texts("chat/box"), Contains("(System):"));
  game.screen.Click("closeChat");
  // The help lines did arrive and were only held back: opening and closing the chat lets them
  // float like any other line.
  EXPECT_THAT(game.screen.Texts("chat/overlay"), Contains("(System): Use /p for team chat"));
  game.server.Skip(30);
  bob.CmdSendChatMessage("hello");
  game.server.Settle();
  EXPECT_THAT(game.screen.Texts("chat/overlay"), ElementsAre("Bob: hello"));
}

class PhoneChat : public ChatWindows {
 protected:
  PhoneChat() : ChatWindows(TouchDisplay()) {}
};

// Covers two ways to send without Enter: a ready-made phrase, and text still in the field when the
// chat window is closed.
TEST_F(PhoneChat, SendsQuickMessagesAndWhateverWasTypedWhenEditingEnds) {
  BobSays({"/p follow me"});
  game.Look("social_touch_overlay");
  screen.Click("openQuickMessages");
  game.Look("social_touch_quick");
  screen.ClickText("Thank you!");
  game.server.Settle();
  EXPECT_EQ(LastLine(), Line(ChatMessageType::Local, "Thank you!"));
  EXPECT_FALSE(screen.IsShown("quickMessages"));

  screen.Click("openChatWindow");
  screen.Click("openQuickMessages");
  EXPECT_FALSE(screen.IsShown("quickMessages"));
  screen.Fill("chat/input", "/p coming");
  game.Look("social_touch_chat");
  // The button that opened the window also closes it. Nothing has submitted the text yet, so
  // closing is what sends it, and the /p in front still picks the party.
  game.Click("openChatWindow");
  EXPECT_THAT(screen.Texts("chat/overlay"), Contains("Ann: coming"));
  // Its own button closes it too.
  screen.Click("openChatWindow");
  EXPECT_TRUE(screen.IsShown("chat/box"));
  screen.Click("closeChat");
  EXPECT_FALSE(screen.IsShown("chat/box"));

  game.Click("openCommands");
  game.Click("openChat");
  game.Look("social_touch_chat_page");
}

}  // namespace
}  // namespace morvane
