/*
 * Turns a test's wishes into pointer and key events through a robot, and reads widgets and drawn
 * items back. Paths are resolved by Find at the moment of use, so a widget that a click brings up
 * can be named in the next call. Actions end in Step, which runs the function given at
 * construction. What is drawn in the world is no widget, and is read from the canvas instead.
 */
#include "support/gui/screen.h"

#include <algorithm>
#include <cctype>

#include <gmock/gmock.h>

namespace morvane {

Screen::Screen(World& world, std::function<void()> step)
    : _world(world), _step(std::move(step)), _robot(Display::Of(world)) {
  // The default keeps a reference to the world, as the screen itself does, so the world must
  // outlive it.
  if (!_step) _step = [&world] { world.Step(World::kFixedStep); };
}

// Checked at the end, so that a complaint about any layout met during the test counts.
Screen::~Screen() { EXPECT_THAT(_robot.LayoutWarnings(), testing::IsEmpty()); }

void Screen::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) _step();
}

Widget Screen::Find(std::string_view path) const {
  if (path.empty()) return _robot.Root();
  const auto found = _robot.FindAll(path);
  if (found.empty()) throw std::runtime_error("There is no widget '" + std::string(path) + "'");
  return found.front();
}

// Unlike Find, a path that matches nothing gives false here and does not throw.
bool Screen::IsShown(std::string_view path) const {
  return std::ranges::any_of(_robot.FindAll(path), &Widget::IsShown);
}

std::vector<std::string> Screen::Texts(std::string_view path) const {
  std::vector<std::string> texts;
  for (const Label label : _robot.TextsIn(Find(path))) texts.push_back(label.Text());
  return texts;
}

// The whole text has to match: "Potion" is not found in "Potion x5".
bool Screen::Shows(std::string_view text) const { return std::ranges::count(Texts(), text) > 0; }

std::vector<std::vector<std::string>> Screen::Rows(std::string_view list) const {
  std::vector<std::vector<std::string>> rows;
  for (const Widget& row : List(Find(list)).Rows()) {
    if (!row.IsShown()) continue;
    auto& texts = rows.emplace_back();
    for (const Label label : _robot.TextsIn(row)) texts.push_back(label.Text());
  }
  return rows;
}

const Canvas& Screen::CollectCanvas() const {
  // The world is made the current one while its items are gathered. They are gathered anew on each
  // call, so no frame has to pass first.
  const World::Scope scope(_world);
  Canvas& canvas = Display::Of(_world).GetCanvas();
  canvas.Collect();
  return canvas;
}

std::vector<std::string> Screen::WorldTexts() const {
  std::vector<std::string> texts;
  for (const Canvas::Item& item : CollectCanvas().Items()) {
    if (const auto* text = std::get_if<TextDraw>(&item); text && !text->text.empty()) texts.push_back(text->text);
  }
  return texts;
}

std::vector<std::string> Screen::WorldSprites() const {
  std::vector<std::string> paths;
  for (const Canvas::Item& item : CollectCanvas().Items()) {
    if (const auto* drawn = std::get_if<SpriteDraw>(&item); drawn && drawn->sprite)
      paths.push_back(drawn->sprite->path);
  }
  return paths;
}

void Screen::ClickAt(Vec2 point) {
  _robot.PressPointer(point);
  _robot.ReleasePointer(point);
  Step();
}

void Screen::Click(const Widget& widget) {
  if (!widget.IsShown()) throw std::runtime_error("'" + widget.Get<std::string>("objectName") + "' is not shown");
  ClickAt(_robot.Reach(widget));
}

void Screen::ClickText(std::string_view text, std::string_view within) {
  const auto labels = _robot.TextsIn(Find(within));
  // Searched from the back: of several equal texts, the last that the robot lists gets the click.
  const auto last =
      std::find_if(labels.rbegin(), labels.rend(), [&](const Label& label) { return label.Text() == text; });
  if (last == labels.rend()) throw std::runtime_error("No text '" + std::string(text) + "' is shown");
  Click(*last);
}

void Screen::Fill(std::string_view field, std::string_view text) {
  const TextField input = Find(field);
  // The click gives the field the focus, without which the typed keys would go elsewhere.
  Click(input);
  // Emptied silently, so that listeners hear of the typed text and not of the clearing.
  input.SetTextWithoutNotify("");
  Type(text);
}

void Screen::Choose(std::string_view dropdown, std::string_view option) {
  Click(dropdown);
  // The search is kept to the open list, because the dropdown itself may show the same text.
  ClickText(option, "dropdownOptions");
}

// The share runs from 0 to 1: 0.25 clicks a quarter of the way along, at half the height.
void Screen::Slide(std::string_view slider, float share) { ClickAt(_robot.Reach(Find(slider), {share, 0.5f})); }

void Screen::ClickWorld(Vec2 point) { ClickAt(CollectCanvas().ToScreen(point)); }

void Screen::Type(std::string_view text) {
  _robot.Type(text);
  Step();
}

void Screen::Press(Key key) {
  // Both events come before the one frame, so a key that must stay down over several frames needs
  // Hold and Release.
  Hold(key);
  Release(key);
  Step();
}

void Screen::Screenshot(std::string_view name) const {
  const char* folder = std::getenv("MORVANE_SHOTS");
  // With no folder named, the path is empty and the picture is drawn but not saved.
  _robot.Screenshot(folder ? std::filesystem::path(folder) / (std::string(name) + ".png") : std::filesystem::path());
}

void Screen::Look(std::string_view name) {
  // The sizes that the game is made for: a laptop, a large screen and a small phone.
  constexpr std::pair<int, int> kSizes[] = {{1280, 720}, {1920, 1080}, {960, 540}};
  constexpr double kReadablePixels = 12;
  // As in the theme: the windows' texts, not the display's own.
  constexpr double kWindowLayer = 10;
  Screenshot(name);
  // The headings' face has old-style figures, in which "100%" reads as "IOO%"; running text may keep them.
  constexpr std::size_t kShortText = 40;
  std::vector<std::string> figures = _robot.TextsInFace("Vollkorn");
  // Leaves the short texts with a digit, which are the failures: "100%" stays, while "Guild" and a
  // long paragraph are dropped.
  std::erase_if(figures, [](const std::string& text) {
    return text.size() > kShortText || std::ranges::none_of(text, [](unsigned char c) { return std::isdigit(c); });
  });
  EXPECT_THAT(figures, testing::IsEmpty()) << name;
  // The world goes on behind every window, and the hero's health must stay in sight.
  const bool withVitals = IsShown("vitals");
  // The size is kept so that it can be put back after the others have been tried. A failed
  // expectation does not end the loop, so one run reports every size.
  const auto [width, height] = _robot.WindowSize();
  for (const auto& [otherWidth, otherHeight] : kSizes) {
    _robot.Resize(otherWidth, otherHeight);
    EXPECT_THAT(ClippedTexts(), testing::IsEmpty()) << name << " at " << otherWidth << "x" << otherHeight;
    EXPECT_THAT(_robot.SmallTexts(kReadablePixels), testing::IsEmpty())
        << name << " at " << otherWidth << "x" << otherHeight;
    // Decided before any resizing, so a screen without the vitals skips these checks at each size.
    if (withVitals) {
      EXPECT_THAT(_robot.PanelsOver(Find("vitals")), testing::IsEmpty())
          << name << " at " << otherWidth << "x" << otherHeight;
      EXPECT_THAT(_robot.ControlsUnder(Find("vitals"), 0), testing::IsEmpty())
          << name << " at " << otherWidth << "x" << otherHeight;
      EXPECT_THAT(_robot.TextsUnder(Find("vitals"), kWindowLayer), testing::IsEmpty())
          << name << " at " << otherWidth << "x" << otherHeight;
    }
  }
  _robot.Resize(width, height);
}

}  // namespace morvane
