/*
 * Drives real widgets through a simulated screen: clicks, keys, touches and scrolling go in, and
 * listeners, focus, world input and visible text are checked. The Widgets fixture builds a client
 * world, a Screen on it and a Gallery window whose members are looked up by name in its layout.
 * Listeners add words to a shared list, whose order shows what ran and when. The last two tests
 * stand apart and cover a display that cannot be opened and settings kept on disk.
 */
#include <gmock/gmock.h>

#include "platform/gui/window.h"
#include "support/gui/screen.h"
#include "support/log_capture.h"
#include "support/test_world.h"

namespace morvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string kLayouts = "../../tests/platform/gui/layouts/";

struct Counter : Window {
  explicit Counter(Widget root) : Window(std::move(root)) {}
  void Update() override { ++steps; }

  int steps = 0;
};

// The Window base loads the layout before the members are initialised, which is why they can call
// Find. A missing name or a widget of the wrong kind throws, so a layout that does not match fails
// while the window is built.
struct Gallery : Window {
  Gallery() : Window(kLayouts + "gallery") { OnClick("close", &Window::Hide); }

  List goods = Find("goods");
  Button accept = Find("accept");
  TextField login = Find("login");
  Counter& page = Add<Counter>(Find("page"));
};

struct Widgets : testing::Test {
  // The body runs after all members are made, so the screen exists before the gallery is shown.
  Widgets() { gallery.Show(); }

  TestWorld world{Role::Client};
  Screen screen{world};
  Gallery& gallery = world.Create<Gallery>();
  Input& input = Display::Of(world).GetInput();
  std::vector<std::string> heard;
};

TEST_F(Widgets, TheWholeSetFitsEveryScreen) {
  for (const std::string name :
       {"Potion", "Hi-Potion", "Max-Potion", "Ether", "Hi-Ether", "Max-Ether", "Orb of Chance"}) {
    const Widget row = gallery.goods.Add();
    Label(row.Find("name")).SetText(name);
    Image(row.Find("icon")).SetSprite("ItemIcons/" + name);
  }
  Button(screen.Find("goods/1")).SetSelected(true);
  screen.Find("red").SetColor({1, 0, 0});
  screen.Find("blue").SetColor({0, 0, 1});
  EXPECT_EQ(screen.Find("blue").GetColor(), (Color{0, 0, 1}));
  screen.Click("rarity");
  screen.Screenshot("widgets-dropdown");
  screen.ClickText("Rare");
  // The widths come to 960, 1280 and 1920. Layout is checked again at each size, and clicking the
  // field shows that input still lands where the widget is drawn.
  for (const int height : {540, 720, 1080}) {
    screen.Resize(height * 16 / 9, height);
    EXPECT_THAT(screen.ClippedTexts(), IsEmpty());
    screen.Click("login");
    EXPECT_TRUE(gallery.login.IsFocused());
    screen.Screenshot("widgets-" + std::to_string(height));
  }
}

TEST_F(Widgets, ATextThatLeavesItsPanelOrIsCutIsFound) {
  Display::Of(world).Load(kLayouts + "overflow").Show();
  // The gallery is on screen too, so the exact list also shows that none of its own texts is
  // reported.
  EXPECT_THAT(screen.ClippedTexts(),
              testing::UnorderedElementsAre("Too wide to stay within its panel", "One\nTwo\nThree\nFour\nFive\nSix",
                                            "Cut by the box around it"));
}

TEST_F(Widgets, AMissingNameOrTheWrongKindFailsAtOnce) {
  EXPECT_THROW(gallery.Root().Find("nothing"), std::runtime_error);
  EXPECT_THROW(Toggle(gallery.Root().Find("coins")), std::runtime_error);
  EXPECT_THROW(Display::Of(world).Load("nothing"), std::runtime_error);
}

TEST_F(Widgets, ActionsRunInTheirWorldAndMayReplaceThemselvesOrFail) {
  // A second world with a screen of its own, made later, so that an action run in whichever world
  // came last would record "elsewhere".
  TestWorld other(Role::Client);
  Screen otherScreen(other);
  const LogCapture log;
  gallery.accept.AddListener([] { throw std::runtime_error("broken"); });
  gallery.accept.AddListener([&] {
    // This replaces both listeners, the running one included, which then still uses its captures:
    // a listener has to stay alive until it returns. The second click therefore gives only
    // "second", and "broken" is logged once.
    gallery.accept.SetListener([&] { heard.push_back("second"); });
    heard.push_back(&World::Current() == &world ? "first" : "elsewhere");
  });
  Button(screen.Find("locked")).AddListener([&] { heard.push_back("locked"); });
  for (const char* button : {"accept", "accept", "locked"}) screen.Click(button);
  EXPECT_THAT(heard, ElementsAre("first", "second"));
  EXPECT_EQ(log.Count("broken"), 1);
}

TEST_F(Widgets, ValuesReportChangesByHandAndByCodeUnlessSetSilently) {
  const Toggle sound = screen.Find("sound");
  const Slider volume = screen.Find("volume");
  const Dropdown rarity = screen.Find("rarity");
  sound.AddListener([&](bool on) { heard.push_back(on ? "on" : "off"); });
  // A threshold rather than an exact value, since a slide by pointer need not land precisely on
  // 0.9.
  volume.AddListener([&](float value) { heard.push_back(value > 0.7f ? "loud" : "quiet"); });
  rarity.AddListener([&](int index) { heard.push_back(rarity.Options()[index]); });

  screen.Click("sound");
  sound.SetOn(false);
  sound.SetOnWithoutNotify(true);
  screen.Slide("volume", 0.9f);
  volume.SetValueWithoutNotify(0);
  screen.Choose("rarity", "Magic");
  // Setting a value by code notifies like a click, and the listener uses the index on Options()
  // directly; 7 arrives as the index of "Rare". SetOptions changes the shown text to "One" without
  // a call.
  rarity.SetValue(7);
  rarity.SetOptions({"One"});
  EXPECT_THAT(heard, ElementsAre("on", "off", "loud", "Magic", "Rare"));
  EXPECT_TRUE(sound.IsOn());
  EXPECT_EQ(screen.Text("rarity"), "One");
}

TEST_F(Widgets, AFieldTakesTheKeysAndSaysHowItsEditEnded) {
  gallery.login.SetCharacterLimit(4);
  gallery.login.OnEndEdit([&](const std::string& text, bool byEnter) { heard.push_back(text + (byEnter ? "!" : "")); });
  // The limit counts characters, not bytes: the four kept here take seven bytes in UTF-8.
  screen.Fill("login", "żółwie");
  screen.Press('W');
  EXPECT_EQ(input.GetAxisRaw("Vertical"), 0);
  screen.Press(Key::Enter);
  // The field uses up the Enter that ends its edit, so the game does not also react to it.
  EXPECT_FALSE(input.GetKeyDown(Key::Enter));

  screen.Fill("login", "a");
  screen.Press(Key::Tab);
  EXPECT_TRUE(TextField(screen.Find("password")).IsFocused());
  gallery.login.Focus();
  screen.Type("b");
  // A click into the world ends the edit as Tab does, without the mark for Enter. Type added to
  // the "a" already there, where Fill had replaced the text.
  screen.ClickWorld({-11, 0});
  EXPECT_THAT(heard, ElementsAre("żółw!", "a", "ab"));

  screen.Press('W');
  EXPECT_TRUE(input.GetKeyDown('W'));
  EXPECT_EQ(input.GetAxisRaw("Vertical"), 1);
  screen.Step();
  EXPECT_FALSE(input.GetKeyDown('W'));

  screen.Hold(Key{'D'});
  gallery.login.Focus();
  screen.Step(2);
  EXPECT_EQ(input.GetAxisRaw("Horizontal"), 0) << "a key held since before the typing began";
}

TEST_F(Widgets, AHiddenButtonNoLongerAnswersTheKeys) {
  const Button button = Display::Of(world).Load("Morvane/Button");
  button.AddListener([&] {
    heard.push_back("bought");
    button.Hide();
  });
  button.Set("focus", true);
  // The first Enter buys and hides the button. The other two keys find it hidden, although it had
  // the focus.
  for (const Key key : {Key::Enter, Key::Enter, Key::Space}) screen.Press(key);
  EXPECT_THAT(heard, ElementsAre("bought"));
}

TEST_F(Widgets, RowsAreReachedByScrollingAndMayBeReplacedByTheirOwnAction) {
  for (int number = 0; number < 30; ++number) {
    Button(gallery.goods.Add().Find("take")).AddListener([this, number] {
      // Clear removes the row whose button is being handled, and `number` is read after that, so
      // the running listener must outlive its own widget.
      gallery.goods.Clear();
      Label(gallery.goods.Add().Find("name")).SetText("took " + std::to_string(number));
    });
  }
  // A window on the last row, to show that clearing the list also destroys what was built on its
  // rows.
  const Handle<Counter> controller = world.Create<Counter>(gallery.goods.Rows().back());
  screen.Click("goods/29/take");
  EXPECT_THAT(screen.Rows("goods"), ElementsAre(ElementsAre("took 29", testing::_, "Take")));
  EXPECT_FALSE(controller);
}

TEST_F(Widgets, AWindowStepsOnlyWhileShownAndPanelsKeepClicksFromTheWorld) {
  screen.ClickWorld({0, -4.5f});
  EXPECT_THAT(input.WorldPresses(), IsEmpty());
  EXPECT_EQ(gallery.page.steps, 1);

  // Hiding takes effect before the page would step again, so the count stays at 1 through this
  // click and the next.
  screen.Click("close");
  screen.ClickWorld({0, -4.5f});
  ASSERT_EQ(input.WorldPresses().size(), 1u);
  // The pointer lands on whole pixels, so the world position is compared with a tolerance.
  EXPECT_LT(Distance(input.WorldPresses()[0], {0, -4.5f}), 0.02f);
  EXPECT_EQ(gallery.page.steps, 1);

  const Handle<Counter> page = gallery.page;
  gallery.Destroy();
  screen.Step();
  EXPECT_FALSE(page);
  EXPECT_THAT(screen.GetRobot().FindAll("goods"), IsEmpty());
}

TEST_F(Widgets, TheJoystickTiltsAtMostFullyAndSpringsBack) {
  const Joystick stick = Display::Of(world).Load(kLayouts + "stick");
  Robot& robot = screen.GetRobot();
  const Vec2 middle = robot.Reach(stick);
  robot.PressPointer(middle);
  // Screen y grows downwards, so moving by -300 is a push up, which reads as +1. The length is
  // capped however far the pointer goes.
  robot.MovePointer(middle + Vec2{0, -300});
  EXPECT_EQ(stick.Axes(), (Vec2{0, 1}));
  robot.ReleasePointer(middle + Vec2{0, -300});
  EXPECT_EQ(stick.Axes(), (Vec2{0, 0}));
}

TEST_F(Widgets, OtherFingersWorkButtonsAndTheWorldWhileOneHoldsTheJoystick) {
  const Joystick stick = Display::Of(world).Load(kLayouts + "stick");
  Robot& robot = screen.GetRobot();
  gallery.accept.AddListener([&] { heard.push_back("accept"); });
  robot.Touch(0, robot.Reach(stick) + Vec2{64, 0});
  // A button, a bare part of the panel and the open world: the first is heard, the second is
  // swallowed, and the third makes the single world press.
  for (const Vec2& point : {robot.Reach(gallery.accept), robot.Reach(screen.Find("title")), Vec2{1200, 30}}) {
    robot.Touch(1, point);
    robot.Lift(1);
  }
  screen.Step();
  EXPECT_THAT(heard, ElementsAre("accept"));
  EXPECT_EQ(input.WorldPresses().size(), 1u);
  EXPECT_EQ(stick.Axes(), (Vec2{1, 0}));
  robot.Lift(0);
  EXPECT_EQ(stick.Axes(), (Vec2{0, 0}));
}

TEST(DisplayDeathTest, AScreenThatCannotBeReachedIsOneLineAndAFailure) {
  // In this style GoogleTest runs the test program anew for the child instead of continuing in a
  // plain fork, which matters once threads exist. The environment is changed inside the child, so
  // other tests keep theirs.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto open = [] {
    setenv("QT_QPA_PLATFORM", "xcb", true);
    setenv("DISPLAY", "unix:65000", true);
    TestWorld world(Role::Client);
    world.Shared<DisplayOptions>().onScreen = true;
    Display::Of(world);
  };
  EXPECT_EXIT(open(), testing::ExitedWithCode(EXIT_FAILURE), "^morvane: There is no display[^\n]*\n$");
}

TEST(DeviceSettingsTest, OutliveTheProgramAndFallBackWhenMalformed) {
  const TemporaryFolder folder;
  DeviceSettings first(folder.Path() / "device.ini");
  first.SetFloat("MainVolume", 0.3f);
  first.SetString("Login", "a, b=\"c\"");
  // Opened while the first is still alive, so the values must be written as they are set and not
  // when it is destroyed.
  const DeviceSettings second(folder.Path() / "device.ini");
  EXPECT_EQ(second.GetFloat("MainVolume"), 0.3f);
  EXPECT_EQ(second.GetString("Login"), "a, b=\"c\"");
  // A text that is no number gives the caller's default.
  EXPECT_EQ(second.GetInt("Login", 7), 7);
}

}  // namespace
}  // namespace morvane
