/*
 * Tests how templates, maps and scenes given as JSON become objects, which errors bad files raise,
 * and how text is measured and folded. The fixture registers one small type and lays templates
 * over the content; each test on it then overlays its own scene and loads it, so no file has to be
 * written to disk.
 */
#include <gmock/gmock.h>

#include "platform/core/text.h"
#include "support/test_world.h"

namespace morvane {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Rock : public SceneObject {
 public:
  uint8_t weight = 0;

 private:
  // The type sets the range: 255 is the heaviest rock, and 256 is one of the error cases below.
  // The key has no default, so leaving it out is an error too.
  void Configure(const Properties& values) override { weight = values.Get<uint8_t>("weight"); }
};

class Contents : public testing::Test {
 protected:
  Contents() {
    world.Types().Register<Rock>("Rock");
    // Pebble takes its type and tag from Stone and replaces the weight. Loop names itself as its
    // base, which does no harm until a scene uses it.
    world.content->Overlay("templates/rocks.json", R"({"Stone": {"type": "Rock", "weight": 3, "tag": "Hard"},
      "Pebble": {"base": "Stone", "weight": 1}, "Loop": {"base": "Loop"}})");
  }

  TestWorld world;
};

TEST_F(Contents, AMapPlacesObjectsWithTheirOwnValuesOverTheirTemplates) {
  world.content->Overlay("maps/quarry.json", R"({"width": 2, "height": 2, "tilewidth": 64,
    "properties": [{"name": "originX", "value": 10}, {"name": "originY", "value": -5}],
    "layers": [{"type": "objectgroup", "objects": [
      {"type": "Pebble", "x": 32, "y": 96},
      {"type": "Pebble", "x": 0, "y": 0, "width": 128, "height": 64, "properties": [{"name": "weight", "value": 9}]}]}]})");
  world.content->Overlay("scenes/Quarry.json", R"({"maps": ["maps/quarry.json"]})");
  world.LoadSceneAdditive("Quarry");

  const auto rocks = world.FindAll<Rock>();
  ASSERT_EQ(rocks.size(), 2u);
  // With tiles of 64 pixels, (32, 96) is (0.5, 1.5) tiles. Map y runs downwards, so the place is
  // (10 + 0.5, -5 - 1.5). The weight is Pebble's own, the tag comes from Stone.
  EXPECT_EQ(std::tuple(rocks[0]->Position(), rocks[0]->weight, rocks[0]->Tag()),
            std::tuple(Vec2(10.5, -6.5), 1, "Hard"));
  // An object with a size is placed by its centre: (64, 32) pixels are (1, 0.5) tiles, giving (11,
  // -5.5). The 9 set in the map wins over the template's 1.
  EXPECT_EQ(std::tuple(rocks[1]->Position(), rocks[1]->weight), std::tuple(Vec2(11, -5.5), 9));
}

TEST_F(Contents, ABadFileIsAnErrorNamingFileAndKey) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"objects": [{"type": "Rock"}]})", R"(scenes/Bad.json: objects[0] lacks the key "weight")"},
      {R"({"objects": [{"base": "Stone", "weight": "x"}]})",
       "scenes/Bad.json: objects[0]: weight is not a whole number"},
      {R"({"objects": [{"base": "Stone", "weight": 256}]})", "weight is out of range"},
      {R"({"objects": [{"base": "Boulder"}]})", R"(names the unknown template "Boulder")"},
      {R"({"objects": [{"base": "Loop"}]})", "inherits from itself"},
      {R"({"objects": [{"type": "Tree"}]})", R"(has the unknown type "Tree")"},
      {R"({"maps": ["../secret.json"]})", "leaves the content folder"},
      {R"({"maps": ["/etc/passwd"]})", "leaves the content folder"},
      {R"({"objects": )", "scenes/Bad.json"},
  };
  for (const auto& [scene, error] : cases) {
    // Every case reuses the same path, so each overlay replaces the one before.
    world.content->Overlay("scenes/Bad.json", scene);
    // Only part of the message is compared, so a case may give just the words that matter to it.
    EXPECT_THAT([&] { world.LoadSceneAdditive("Bad"); }, ThrowsMessage<ContentError>(HasSubstr(error)));
  }
}

TEST(Texts, AreMeasuredAndFoldedAsUnicode) {
  // One unit each for the two letters and a surrogate pair for the emoji.
  EXPECT_EQ(Utf16Length("aż😀"), 4);
  EXPECT_EQ(ToLower("ŻÓŁW Ω"), "żółw ω");
  // The no-break space goes as well, while the space between the letters stays.
  EXPECT_EQ(Trim("\u00A0 a b\t"), "a b");
  // In turn: an overlong form, a surrogate, a code point beyond U+10FFFF and a sequence cut short.
  for (const char* bad : {"\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "a\xE2\x82"}) EXPECT_FALSE(IsValidUtf8(bad));
}

}  // namespace
}  // namespace morvane
