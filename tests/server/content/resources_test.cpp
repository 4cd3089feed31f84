// Whatever the code, the catalogues, the layouts, the templates and the maps name is there to be loaded.
#include <fstream>
#include <set>

#include <gmock/gmock.h>

#include "platform/core/sprite_index.h"
#include "platform/core/tile_map.h"
#include "shared/items/game_item_mapper.h"
#include "shared/items/item_texts.h"
#include "shared/items/scripted_items_data.h"
#include "shared/model/game_guild.h"
#include "shared/skills/skills_data.h"
#include "support/test_world.h"

namespace morvane {
namespace {

// For a line such as Play("hit", 1), `before` is everything up to the quote, ending in Play(, and
// `text` is hit.
struct Literal {
  std::string before, text;
};

// The texts between double quotes in a folder's files, each with the part of its line that leads up to it.
std::vector<Literal> LiteralsIn(const std::filesystem::path& folder) {
  std::vector<Literal> literals;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream file(entry.path());
    for (std::string line; std::getline(file, line);) {
      // Takes the quotes of a line in pairs, opening and closing. A quote with no partner ends the
      // line's search, so a text that runs over several lines is not collected.
      for (size_t open = line.find('"'); open != std::string::npos;) {
        const size_t close = line.find('"', open + 1);
        if (close == std::string::npos) break;
        literals.push_back({line.substr(0, open), line.substr(open + 1, close - open - 1)});
        open = line.find('"', close + 1);
      }
    }
  }
  return literals;
}

class Resources : public testing::Test {
 protected:
  // Besides finding the sprite, checks that every cell it refers to is drawn in its sheet. A
  // missing sprite ends only this helper, so the calling test goes on to its next name.
  void ExpectSprite(const std::string& path, size_t leastFrames = 1) {
    const Sprite* sprite = sprites.Find(path);
    ASSERT_TRUE(sprite) << "no sprite " << path;
    EXPECT_GE(sprite->cells.size(), leastFrames) << path;
    for (const int cell : sprite->cells) ExpectCell(*sprite->sheet, cell);
  }

  void ExpectCell(const SpriteSheet& sheet, int cell) {
    // Cells are known by ids made of this prefix and their number.
    constexpr std::string_view kCellId = "id=\"f";
    // Each sheet is read once, on the first question about it, and its set of cells is kept for
    // later calls. The key is the sheet's address, which holds because `sprites` lives as long as
    // the fixture.
    const auto [cells, isNew] = _drawnCells.try_emplace(&sheet);
    if (isNew) {
      const std::string svg = content->ReadFile(sheet.image.lexically_relative(content->Root()).string());
      for (size_t at = svg.find(kCellId); at != std::string::npos; at = svg.find(kCellId, at + 1)) {
        // The digit check passes over ids that merely start with the same letter. Six characters
        // are cut out and stoi stops at the first that is not a digit, so id="f12" gives 12.
        if (std::isdigit(svg[at + kCellId.size()])) cells->second.insert(std::stoi(svg.substr(at + kCellId.size(), 6)));
      }
    }
    EXPECT_TRUE(cells->second.contains(cell)) << sheet.image << " has no cell " << cell;
  }

  void ExpectClip(const std::string& name) {
    const std::string path = "sounds/" + name + ".wav";
    // Returns from this helper before the read below, which needs the file to be there.
    ASSERT_TRUE(content->Exists(path)) << path;
    // In a WAV file the first eight bytes hold the RIFF mark and the size; after them come "WAVE"
    // and the header of the format chunk.
    EXPECT_EQ(content->ReadFile(path).substr(8, 8), "WAVEfmt ") << path;
  }

  void ExpectTemplate(const std::string& name) { EXPECT_TRUE(content->FindTemplate(name)) << "no template " << name; }
  void ExpectEffect(const std::string& name) { ExpectTemplate("Animations/Prefabs/" + name); }

  // Must stay above `sprites`, which is built from its root.
  const std::shared_ptr<Content> content = ShippedContent();
  const SpriteIndex sprites{content->Root() / "art"};

 private:
  std::map<const SpriteSheet*, std::set<int>> _drawnCells;
};

TEST_F(Resources, ThatCodeAndLayoutsSpellOutExist) {
  // The source folder is expected beside the content folder, so this test needs the source tree as
  // well as the content.
  std::vector<Literal> literals = LiteralsIn(content->Root().parent_path() / "src");
  std::ranges::move(LiteralsIn(content->Root() / "ui"), std::back_inserter(literals));
  int pictures = 0, effects = 0, clips = 0;
  for (const auto& [before, text] : literals) {
    const bool isPicture =
        text.starts_with("Sprites/") || text.starts_with("Images/") || text.find("Icons/") != std::string::npos;
    // A text ending in a slash or holding a brace is completed at run time, so it names no single
    // picture that could be looked up.
    const bool isPattern = text.ends_with('/') || text.find('{') != std::string::npos;
    // A text under which further names are found is a folder rather than a sprite, and is passed
    // over.
    if (isPicture && !isPattern && sprites.NamesIn(text).empty()) {
      ExpectSprite(text);
      ++pictures;
    } else if (text.ends_with("Animation")) {
      ExpectEffect(text);
      ++effects;
    } else if (before.ends_with(".Sound(") || before.ends_with("GetAudio().Play(") || before.ends_with("PlayMusic(") ||
               before.ends_with("AudioClipWithDelay(")) {
      ExpectClip(text);
      ++clips;
    }
  }
  // More than five of each kind must turn up. Otherwise a renamed call or folder would leave
  // nothing to check and the test would pass without looking.
  EXPECT_THAT((std::vector{pictures, effects, clips}), testing::Each(testing::Gt(5))) << "the search has gone blind";
}

TEST_F(Resources, EveryItemHasItsIconAndWhatIsSeenOfItInTheWorld) {
  for (const Item* definition : ScriptedItemsData::Instance().GetAll()) {
    const GameItem item = GameItemMapper::Map(*definition);
    const std::string name(item.Name()), icon = ItemIconProvider::Get(item);
    ExpectSprite(icon);
    // Shields are told by the folder of their icon and, like weapons, need twelve frames on the
    // figure that wears them.
    if (item.ItemType() == ItemType::Weapon || icon.starts_with("ItemIcons/Shields/")) {
      ExpectSprite("Paperdolls/" + name, 12);
    } else if (item.ItemType() == ItemType::Wings) {
      for (const char* side : {"/left", "/top", "/right", "/bottom"}) ExpectSprite("Sprites/Wings/" + name + side);
    } else if (item.ItemType() == ItemType::Pet) {
      for (const char* clip : {"/idle", "/walk"}) ExpectSprite("Sprites/Pets/" + name + clip);
    }
  }
}

TEST_F(Resources, EverySkillBuffRankRarityAndLookHasItsPictures) {
  // An int rather than a byte, because a byte would wrap from 255 to 0 and the loop would never
  // end. Ids without a skill are skipped.
  for (int id = 0; id <= UINT8_MAX; ++id) {
    if (const SkillModel* skill = SkillsData::Instance().Find(id)) ExpectSprite(SkillIconPath(*skill));
  }
  for (const BuffType buff : EnumValues<BuffType>()) ExpectSprite("BuffIcons/" + NameOf(buff));
  for (const DebuffType debuff : EnumValues<DebuffType>()) ExpectSprite("DebuffIcons/" + NameOf(debuff));
  for (const GameGuildRank rank : EnumValues<GameGuildRank>()) ExpectSprite("GuildIcons/" + NameOf(rank));
  for (const RarityType rarity : RarityType::GetAll()) {
    ExpectSprite(fmt::format("Images/Loot/Chest{}", rarity.Name));
    // Every rarity needs a chest, but Normal needs no frame.
    if (rarity != RarityType::Normal) ExpectSprite(fmt::format("Images/Frames/{}", rarity.Name));
  }
  const auto looks = sprites.NamesIn("Sprites/Player");
  // Also guards the loop below, which would check nothing if the folder gave no names.
  EXPECT_THAT(looks, testing::IsSupersetOf({"male_3", "female_3"}));
  for (const std::string& look : looks) {
    // Folder and file share one name: male_3 with wings is sought as
    // Animations/Players/male_3_with_wings/male_3_with_wings.
    for (const char* wings : {"", "_with_wings"})
      ExpectSprite(fmt::format("Animations/Players/{0}{1}/{0}{1}", look, wings), 12);
  }
}

TEST_F(Resources, ThatTemplatesNameExist) {
  for (const std::string& name : content->TemplateNames()) {
    SCOPED_TRACE(name);
    const Properties& values = content->Template(name);
    // Returns the values of those keys that the template has. Absent keys are left out, so a
    // template is held only to what it names.
    const auto named = [&](std::initializer_list<const char*> keys) {
      std::vector<std::string> names;
      for (const char* key : keys) {
        if (values.Has(key)) names.push_back(values.Get<std::string>(key));
      }
      return names;
    };
    for (const auto& path : named({"sprite"})) ExpectSprite(path);
    for (const auto& clip : named({"sound", "attackSound", "audioOnStart", "audioOnHit"})) ExpectClip(clip);
    for (const auto& effect : named({"attackEffect", "projectile"})) ExpectEffect(effect);
    for (const auto& other : named({"animationOnHit", "minionPrefab", "pet"})) ExpectTemplate(other);
    for (const auto& look : named({"look"})) {
      ExpectSprite("Sprites/Monsters/" + look + "/idle");
      // Every look needs its idle picture. The moving clips, of two frames or more, are asked only
      // of templates that attack and are not dummies.
      if (!values.Has("attackSpeed") || values.Get("isDummy", false)) continue;
      for (const char* clip : {"/walk", "/attack", "/hurt", "/die"}) ExpectSprite("Sprites/Monsters/" + look + clip, 2);
    }
  }
}

TEST_F(Resources, EveryTileOfEveryMapIsDrawn) {
  const Properties scene = content->ReadJson("scenes/ValleyOfZaverScene.json");
  for (const std::string& path : scene.Get<std::vector<std::string>>("maps")) {
    const auto map = content->Map(path, true);
    // A set, so that a tile used in thousands of cells is looked up once.
    std::set<uint32_t> tiles;
    for (const TileMap::Layer& layer : map->layers) {
      for (const uint32_t tile : layer.cells) {
        if (tile != 0) tiles.insert(tile & TileMap::kTileMask);
      }
    }
    for (const uint32_t tile : tiles) {
      const TileMap::Tileset& tileset = map->TilesetOf(tile);
      const SpriteSheet* sheet = sprites.FindSheet(tileset.sheet);
      ASSERT_TRUE(sheet) << path << " needs " << tileset.sheet;
      // Turns the map's tile number into a cell of the sheet: with firstTile 101, tile 105 is cell
      // 4.
      ExpectCell(*sheet, static_cast<int>(tile - tileset.firstTile));
    }
  }
}

}  // namespace
}  // namespace morvane
