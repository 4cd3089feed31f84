/*
 * Checks what one player's client draws of the world: figures, name plates, rising texts, effects
 * and loot. A test changes state on the server, lets it reach the client with Settle or Run, and
 * then reads what was drawn; reading earlier would show the old state. Where position, order, tint
 * or size matters, it first asks the screen for its sprites or texts and then walks through the
 * items of the canvas. Changes are made to the server's objects, while the client's copies of
 * them, found with CopyOf, are what is looked at.
 */
#include <ranges>
#include <set>

#include <gmock/gmock.h>

#include "client/ui/base_ui_controller.h"
#include "client/world/effects.h"
#include "client/world/paper_doll.h"
#include "client/world/player_controller.h"
#include "client/world/town_figure.h"
#include "platform/physics/physics.h"
#include "server/player/player_travel.h"
#include "shared/entities/loot.h"
#include "shared/monsters/monster.h"
#include "shared/skills/damage_skill_model.h"
#include "shared/skills/projectiles.h"
#include "shared/skills/skills_data.h"
#include "support/company.h"
#include "support/gui/watcher.h"
#include "support/log_capture.h"
#include "support/test_state.h"

namespace morvane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

// Ann watches, while Bob stands at x = 4 and the crab at x = -6. The distance between them
// matters: DrawnAt tells figures apart by their x alone, so two on one vertical line would be
// mixed up.
struct Views : testing::Test {
  // The sprites drawn for whoever stands on the vertical line through `x`, back to front.
  std::vector<SpriteDraw> DrawnAt(float x) {
    // The result is dropped on purpose: the call is here so that the canvas items read below show
    // the present state.
    ann.screen.WorldSprites();
    std::vector<SpriteDraw> drawn;
    for (const Canvas::Item& item : Display::Of(ann.GetWorld()).GetCanvas().Items()) {
      const auto* sprite = std::get_if<SpriteDraw>(&item);
      if (sprite && sprite->sprite && std::abs(sprite->position.x - x) < 0.1f) drawn.push_back(*sprite);
    }
    return drawn;
  }
  // Settles first, so a change made to Bob on the server is on Ann's client before the layers are
  // read. A test can therefore change him and compare in the next line.
  std::vector<std::string> BobsLayers() {
    server.Settle();
    std::vector<std::string> paths;
    for (const SpriteDraw& layer : DrawnAt(bob.Position().x)) paths.push_back(layer.sprite->path);
    return paths;
  }

  TestServer server{{.objects = {R"({"base": "Crab", "position": [-6, 0], "isDummy": true})"}}};
  Watcher ann{server, {.name = "Ann"}};
  Player& bob = server.Join({.name = "Bob", .level = 30, .position = {4, 0}}).OnServer();
  Monster& crab = *server.GetWorld().Find<Monster>();
};

TEST_F(Views, AnotherPlayersDollFollowsLookSetStatisticsWingsAndDeath) {
  const std::string sword = "Paperdolls/" + std::string(bob.ActiveWeapon().Name());
  TestState::PlayerSpriteName(bob) = "female_2";
  const std::string body = "Animations/Players/female_2/female_2";
  EXPECT_THAT(BobsLayers(), ElementsAre(body, sword));
  // Looking north turns Bob's back to the viewer, so the weapon moves from in front of the body to
  // behind it, and the two paths change places.
  bob.SetLookDirection({0, 1});
  EXPECT_THAT(BobsLayers(), ElementsAre(sword, body));

  GameItem axe = TestItem("Battle Axe");
  axe.rarity = RarityType::Ids::Legendary;
  bob.ServerWear(CharacterEquipmentType::Ids::SubWeapon, axe);
  TestState::ActiveSet(bob) = EquipmentSet::Two;
  // The axe is worn in the active set, yet not drawn while Bob's statistics fall short of it; with
  // both raised to 500 it appears.
  EXPECT_THAT(BobsLayers(), ElementsAre(body));
  TestState::Attribute(bob, Stat::Strength) = 500;
  TestState::Attribute(bob, Stat::Agility) = 500;
  EXPECT_THAT(BobsLayers(), ElementsAre("Paperdolls/Battle Axe", body));
  // Bob still looks north, so the axe is the rearmost layer and thus front() of the list.
  EXPECT_EQ(DrawnAt(4).front().outline, RarityType::Legendary.GetRarityColor());

  bob.ServerWear(CharacterEquipmentType::Ids::Wings, TestItem("Angel Wings"));
  EXPECT_EQ(BobsLayers().back(), "Sprites/Wings/Angel Wings/top");
  // Bob stands at y = 0, so the top layer of the wings has to lie between about 0.25 and 0.35
  // above his feet; the margin leaves room for movement.
  EXPECT_NEAR(DrawnAt(4).back().position.y, 0.3f, 0.051f);
  bob.ServerSetStatus(Status::DEAD);
  // The grave takes the place of all layers, wings and weapon included.
  EXPECT_THAT(BobsLayers(), ElementsAre("Images/Grave"));
}

TEST(TallFigures, TurnSeeThroughWhileTheyCoverTheLocalHeroAndItsPlateLiesOverTheirs) {
  TestServer server{{.objects = {R"({"base": "Beholder", "position": [0, 0], "isDummy": true})",
                                 R"({"base": "Beholder", "position": [9, 0], "isDummy": true})",
                                 R"({"base": "Crab", "position": [-4, 0], "isDummy": true})"}}};
  Watcher ann{server, {.name = "Ann", .position = {0.2f, 0.4f}}};
  Player& bob = server.Join({.name = "Bob", .position = {9, 0.4f}}).OnServer();
  // Lets the server's changes arrive, has a frame drawn and gathers all that the expectations
  // compare. Each call is a fresh look, so one made after a move shows the new place.
  const auto drawn = [&] {
    server.Settle();
    ann.screen.WorldSprites();
    struct {
      std::vector<float> opacities;  // Of each beholder, west first.
      float crab = 0;
      int annsPlate = 0, beholdersPlate = 0;
      float beholdersName = 0;  // Its opacity.
    } seen;
    for (const Canvas::Item& item : Display::Of(ann.GetWorld()).GetCanvas().Items()) {
      if (const auto* sprite = std::get_if<SpriteDraw>(&item);
          sprite && sprite->sprite && sprite->sprite->path.starts_with("Sprites/Monsters/Beholder/"))
        seen.opacities.push_back(sprite->tint.a);
      if (const auto* sprite = std::get_if<SpriteDraw>(&item);
          sprite && sprite->sprite && sprite->sprite->path.starts_with("Sprites/Monsters/Crab/"))
        seen.crab = sprite->tint.a;
      if (const auto* text = std::get_if<TextDraw>(&item); text && text->text == "Ann") seen.annsPlate = text->order;
      // Both beholders bear the same name; the limit at x = 5 picks the plate of the one at x = 0
      // and leaves out the one at x = 9.
      if (const auto* text = std::get_if<TextDraw>(&item); text && text->text == "Beholder" && text->position.x < 5) {
        seen.beholdersPlate = text->order;
        seen.beholdersName = text->color.a;
      }
    }
    return seen;
  };
  // Ann stands at its feet, just behind it; Bob the same behind the other, which stays as it is for Ann.
  EXPECT_THAT(drawn().opacities, ElementsAre(testing::Lt(0.5f), 1));
  // The higher order is drawn later, so Ann's name lies on top of the beholder's.
  EXPECT_GT(drawn().annsPlate, drawn().beholdersPlate);
  EXPECT_LT(drawn().beholdersName, 0.5f);
  // The first place is in front of the beholder, the second between the two and clear of both;
  // neither is covered, so both figures are whole again.
  for (const Vec2& place : {Vec2{0.2f, -0.4f}, Vec2{4.5f, 0.4f}}) {
    ann.client.OnServer().SetPosition(place);
    EXPECT_THAT(drawn().opacities, ElementsAre(1, 1)) << place.x << ", " << place.y;
    EXPECT_EQ(drawn().beholdersName, 1);
  }
  // Something small at its feet leaves it in sight and stays as it is.
  ann.client.OnServer().SetPosition({-4, 0.3f});
  EXPECT_EQ(drawn().crab, 1);
  // Bob has stood behind the second beholder all along, so its full opacity above was not owed to
  // an empty place.
  EXPECT_EQ(bob.Position().x, 9);
}

// A tree of the map is drawn like a tall figure: see-through while one's own hero walks behind it, whole otherwise.
TEST(StandingPictures, TurnSeeThroughWhileTheyCoverTheLocalHero) {
  constexpr Vec2 kTree{289.5f, 44.5f};  // A lone pine in the valley, where its trunk stands.
  TestServer server{{.shippedWorld = true}};
  Watcher ann{server, {.name = "Ann", .level = 30}};
  // The share of the pine's crown that looks other than with Ann away, leaving out where Ann stands behind it.
  std::vector<Color> away;
  // The first call sets the picture that later ones are compared with, and so returns 0 by itself.
  // It has to be made with Ann well away from the tree.
  const auto changed = [&](Vec2 standing) {
    ann.OnServer().Teleport(standing);
    server.Run(1);
    const Canvas& canvas = Display::Of(ann.GetWorld()).GetCanvas();
    // The points are fixed in the world and turned into pixels anew on each call, since the view
    // may have moved along with Ann.
    std::vector<Vec2> crown;
    for (float y = 45.1f; y <= 47.4f; y += 0.05f) {
      for (float x = -0.6f; x <= 0.6f; x += 0.05f) {
        // Keeps the sides of the crown and a thin band at its bottom. At y = 46 the point x = 0.55
        // counts and x = 0.3 does not, as Ann herself may show there; at y = 45.15 both count.
        if (std::abs(x) > 0.5f || y < 45.2f) crown.push_back(canvas.ToScreen({kTree.x + x, y}));
      }
    }
    const std::vector<Color> seen = ann.screen.GetRobot().PixelsAt(crown);
    if (away.empty()) away = seen;
    const auto other = std::ranges::count_if(std::views::iota(size_t{0}, seen.size()),
                                             [&](size_t at) { return !(seen[at] == away[at]); });
    return static_cast<float>(other) / static_cast<float>(seen.size());
  };
  // Six units to the side: this call sets the picture to compare with.
  EXPECT_EQ(changed(kTree + Vec2{6, 0.8f}), 0);
  EXPECT_GT(changed(kTree + Vec2{0, 0.8f}), 0.3f);  // just behind its trunk
  EXPECT_EQ(changed(kTree + Vec2{0, -1.7f}), 0);    // in front of it
  EXPECT_EQ(changed(kTree + Vec2{3, 0.8f}), 0);     // beside it
}

// The town's lamp posts and its people are drawn over one's own hero as a tree is: see-through while they cover it.
TEST(StandingPictures, ALampPostAndTheGuildMasterTurnSeeThroughOverTheLocalHero) {
  constexpr Vec2 kPost{71.5f, -62.5f};  // The lamp post by the sacks beside the Mage's Outfitter.
  constexpr Vec2 kMaster{95.5f, -74};   // The Guild Master, before the Guild Hall.
  TestServer server{{.shippedWorld = true}};
  Watcher ann{server, {.name = "Ann", .level = 30}};
  // A spot that no hero could walk to would prove nothing, so each place is first checked against
  // the physics with the radius of Ann's own body.
  const auto standAt = [&](Vec2 place) {
    EXPECT_FALSE(server.GetWorld().GetPhysics().IsBlocked(place, ann.OnServer().BodyRadius()))
        << place.x << ", " << place.y;
    ann.OnServer().Teleport(place);
    server.Run(1);
    ann.screen.WorldSprites();
  };
  // The post's foot, below where Ann stands behind it, shows nothing but the post and the road under it.
  std::vector<Vec2> foot;
  for (float y = -0.25f; y <= 0.2f; y += 0.05f) {
    for (float x = -0.05f; x <= 0.05f; x += 0.025f) foot.push_back(kPost + Vec2{x, y});
  }
  std::vector<Color> footAway;
  // The share of the post's foot that looks other than with Ann away; the lamp's flicker may touch a pixel or two.
  const auto footChanged = [&](Vec2 standing) {
    standAt(standing);
    const Canvas& canvas = Display::Of(ann.GetWorld()).GetCanvas();
    std::vector<Vec2> pixels;
    for (const Vec2& point : foot) pixels.push_back(canvas.ToScreen(point));
    const std::vector<Color> colors = ann.screen.GetRobot().PixelsAt(pixels);
    // As with the pine, the first call keeps its colours for comparison and returns 0, so the
    // order of the expectations below matters.
    if (footAway.empty()) footAway = colors;
    const auto other = std::ranges::count_if(std::views::iota(size_t{0}, colors.size()),
                                             [&](size_t at) { return !(colors[at] == footAway[at]); });
    return static_cast<float>(other) / static_cast<float>(colors.size());
  };
  // Returns 0 if no such sprite is drawn, which would also pass as see-through; the places below
  // where exactly 1 is expected prove that he is found.
  const auto mastersOpacity = [&](Vec2 standing) {
    standAt(standing);
    float opacity = 0;
    for (const Canvas::Item& item : Display::Of(ann.GetWorld()).GetCanvas().Items()) {
      if (const auto* sprite = std::get_if<SpriteDraw>(&item);
          sprite && sprite->sprite && sprite->sprite->path.starts_with("Sprites/Town/GuildMaster"))
        opacity = sprite->tint.a;
    }
    return opacity;
  };
  EXPECT_EQ(footChanged(kPost + Vec2{3, -2}), 0);
  EXPECT_GT(footChanged(kPost + Vec2{0, 0.85f}), 0.5f) << "just behind the post";
  EXPECT_LT(footChanged(kPost + Vec2{1.5f, 0.85f}), 0.1f) << "beside it";

  // From just behind him to the last spot before the hall, he hides all of Ann but her head.
  for (const float behind : {0.3f, 0.7f})
    EXPECT_LT(mastersOpacity(kMaster + Vec2{0, behind}), 0.5f) << "just behind the Guild Master, by " << behind;
  for (const Vec2& place : {kMaster + Vec2{0, -1.2f}, kMaster + Vec2{1.5f, 0.4f}})
    EXPECT_EQ(mastersOpacity(place), 1) << place.x << ", " << place.y;
}

TEST(PaperDollRules, OrderAndMirrorTheLayers) {
  // One part of a diagonal look of length 1, about 0.707.
  const float d = Normalized({1, 1}).x;
  const struct {
    Vec2 look;
    int weapon, bow, offhand;
  } cases[] = {{{0, -1}, 1, 1, 1},   {{0, 1}, -1, -1, -1},  {{1, 0}, 1, -1, -1}, {{-1, 0}, -1, 1, 1},
               {{d, d}, -1, -1, -1}, {{-d, d}, -1, -1, -1}, {{d, -d}, 1, 1, 1},  {{-d, -d}, 1, 1, 1}};
  // 1 lies in front of the body and -1 behind it. Looking east, a weapon is in front while a bow
  // and the off hand are behind; looking west it is the other way round. On a diagonal the
  // vertical part decides, so north-east gives the same as north.
  for (const auto& [look, weapon, bow, offhand] : cases) {
    EXPECT_EQ(std::tuple(WeaponSubAnimation::GetOrder(look, false), WeaponSubAnimation::GetOrder(look, true),
                         OffhandSubAnimation::GetOrder(look)),
              std::tuple(weapon, bow, offhand))
        << look.x << ", " << look.y;
  }
  using enum Direction;
  // In the sideways cases the number and its mirror add up to 11: 8 to the right becomes 3, and 3
  // to the left becomes 8. In the top cases they add up to 20, so 10 stays 10. For the bottom, 2
  // becomes 0 while 9 is kept.
  for (const auto& [number, direction, mirrored] : std::vector<std::tuple<int, Direction, int>>{
           {8, right, 3}, {3, left, 8}, {4, left, 7}, {9, top, 11}, {10, top, 10}, {2, bottom, 0}, {9, bottom, 9}}) {
    EXPECT_EQ(OffhandSubAnimation::GetSpriteNumber(number, direction), mirrored);
  }
  // A hundred steps to a unit, with the sign turned: 1.234 gives -123. Whoever stands further
  // north gets a lower order and is drawn earlier, behind those to the south.
  EXPECT_EQ(DepthOrder(1.234f), -123);
}

TEST_F(Views, APlayersPlateShowsGuildBuffsCastingAndTheLastFourLinesForTenSeconds) {
  TestState::Guild(bob) = GameGuild("1", "Wolves", "2", "Bob", 30);
  bob.AddBuff({.buffType = BuffType::ManaShield, .start = bob.NetworkTime(), .duration = 5});
  bob.ServerSetCasting("Heal", 5);
  // Five lines are said and four are kept, so "one" is gone. The space at the end of the last is
  // trimmed, and its tags are shown as plain letters.
  for (const char* line : {"one", "two", "three", "four", "<b>five</b> "}) bob.RpcShowLocalChatMessage("Bob", line);
  server.Settle();
  EXPECT_THAT(ann.screen.WorldTexts(), IsSupersetOf({"Bob", "30", "Wolves", "Heal", "two\nthree\nfour\n<b>five</b>"}));
  EXPECT_THAT(ann.screen.WorldSprites(), IsSupersetOf({"BuffIcons/ManaShield", "Sprites/Effects/ManaShield"}));
  ann.screen.Screenshot("name-plates");

  // Ten seconds outlast both the cast and the buff, which take five each, and are as long as a
  // spoken line stays.
  server.Run(10);
  EXPECT_THAT(ann.screen.WorldTexts(), Not(Contains(testing::AnyOf("Heal", testing::HasSubstr("five")))));
  EXPECT_THAT(ann.screen.WorldSprites(), Not(Contains("BuffIcons/ManaShield")));
}

TEST_F(Views, NamesAreColouredByOutlawryAndMarksByParty) {
  const auto& view = ann.CopyOf(bob).Get<PlayerController>();
  EXPECT_EQ(view.NameColor(), Color::FromBytes(131, 255, 255));
  EXPECT_EQ(view.MinimapColor(), Color::FromBytes(255, 235, 4));
  // Outlawry and party are both kept in Ann's own state, so they change how Bob looks to her and
  // not what he is.
  TestState::Outlaws(ann.client.OnServer()).Add(bob.GetNetId());
  TestState::Party(ann.client.OnServer()) = Party(1, "Ann", "Bob");
  server.Settle();
  EXPECT_EQ(view.NameColor(), Color::FromBytes(255, 203, 204));
  EXPECT_EQ(view.MinimapColor(), (Color{0, 0, 1}));
  EXPECT_EQ(ann.client.Local().Get<PlayerController>().MinimapColor(), (Color{0, 1, 0}));
  // Bob's own outlaw level now wins over the colour he had from Ann's list.
  TestState::OutlawLevel(bob) = 2;
  server.Settle();
  EXPECT_EQ(view.NameColor(), (Color{1, 0, 0}));
}

TEST_F(Views, QueuedTextsAreSpacedWhileAnImmediateOneIsNot) {
  crab.RpcShowPopupMessage("120", FloatingValueType::Critical);
  crab.RpcShowPopupMessage("7", FloatingValueType::Parry);
  crab.RpcShowInstaPopupMessage("9", FloatingValueType::Poison);
  server.Run(0.1);
  EXPECT_THAT(ann.screen.WorldTexts(), IsSupersetOf({"120 Crit!", "9 poison!"}));
  // The second queued text waits for the first, while the immediate one is already up beside it. A
  // parry shows its word in place of the number 7.
  EXPECT_THAT(ann.screen.WorldTexts(), Not(Contains("Parry")));
  // 1.34 seconds after the start the first text has ended and the second has taken its turn.
  server.Run(1.24);
  EXPECT_THAT(ann.screen.WorldTexts(), Contains("Parry"));
  EXPECT_THAT(ann.screen.WorldTexts(), Not(Contains("120 Crit!")));
}

// A skill's name, the experience and the damage, or "Level UP!!!" and the experience, once lay on one spot.
TEST_F(Views, TextsOfOneEntityInTheAirTogetherDoNotOverlapAndKeepTheirTime) {
  // Keyed by the text itself, so the texts of a test must differ from each other. The copies stay
  // valid after later frames, which lets the test compare positions over time.
  const auto rising = [this] {
    ann.screen.WorldTexts();
    std::map<std::string, TextDraw> texts;
    for (const Canvas::Item& item : Display::Of(ann.GetWorld()).GetCanvas().Items()) {
      const auto* text = std::get_if<TextDraw>(&item);
      if (text && text->layer == DrawLayer::Texts) texts[text->text] = *text;
    }
    return texts;
  };
  crab.RpcShowInstaPopupMessage("Mighty Slash", FloatingValueType::Skill);
  crab.RpcShowInstaPopupMessage("11 experience", FloatingValueType::Experience);
  crab.RpcShowInstaPopupMessage("Level UP!!!", FloatingValueType::LevelUp);
  crab.RpcShowPopupMessage("35", FloatingValueType::Normal);
  server.Run(0.1);
  const auto first = rising();
  ASSERT_EQ(first.size(), 4u);
  std::vector<TextDraw> upwards;
  for (const auto& [text, drawn] : first) upwards.push_back(drawn);
  std::ranges::sort(upwards, {}, [](const TextDraw& text) { return text.position.y; });
  // Sorted from the lowest up, each text must begin at least one line height above the one below
  // it. The size is in pixels, hence the division by the pixels of a unit.
  for (size_t above = 1; above < upwards.size(); ++above) {
    const TextDraw& below = upwards[above - 1];
    EXPECT_GE(upwards[above].position.y - below.position.y, below.size / kPixelsPerUnit)
        << upwards[above].text << " lies over " << below.text;
  }

  server.Run(0.5);
  // Every text rises 0.75 in half a second, 1.5 units a second. At one common speed the gaps
  // measured above are kept on the way up.
  for (const auto& [text, drawn] : rising()) EXPECT_NEAR(drawn.position.y - first.at(text).position.y, 0.75, 0.05);
  // 1.25 seconds in all: texts that were moved apart must not live longer for it.
  server.Run(0.65);
  EXPECT_THAT(rising(), IsEmpty());
}

// An octopus's plate once lay on a crab's, a crab's "Miss" on the "Mighty Slash" of the hero beside it, and the
// damage the hero took on its own plate.
TEST(CrowdedPlates, NeighboursPlatesAndTextsLieClearOfEachOther) {
  TestServer server{{.objects = {R"({"base": "Crab", "position": [0.3, 0.1], "isDummy": true})",
                                 R"({"base": "Octopus", "position": [-0.3, 0], "isDummy": true})"}}};
  Watcher ann{server, {.name = "Ann", .position = {0, -0.2f}}};
  Player& hero = ann.client.OnServer();
  std::vector<Monster*> monsters = server.GetWorld().FindAll<Monster>();
  ASSERT_EQ(monsters.size(), 2u);
  server.Settle();
  // What each plate's name, each bar and each floating text covers; a level stands beside its bar by design.
  const auto drawn = [&] {
    ann.screen.WorldTexts();
    std::vector<std::pair<std::string, Rect>> boxes;
    for (const Canvas::Item& item : Display::Of(ann.GetWorld()).GetCanvas().Items()) {
      if (const auto* bar = std::get_if<BarDraw>(&item))
        boxes.emplace_back("bar", Rect::Around(bar->position, bar->size));
      const auto* text = std::get_if<TextDraw>(&item);
      // A text on a plate that begins with a digit is taken for a level. The layer has to be
      // checked too, or the rising "64" and "12" would be left out as well.
      const bool level =
          text && text->layer == DrawLayer::Plates && std::isdigit(static_cast<unsigned char>(text->text[0]));
      if (!text || level) continue;
      const Vec2 extent = TextExtent(text->text, text->size);
      // A text's position is the middle of its lower edge: one 2 wide and 0.5 high at (1, 3)
      // covers x from 0 to 2 and y from 3 to 3.5.
      boxes.emplace_back(text->text, Rect{text->position.x - extent.x / 2, text->position.y, extent.x, extent.y});
    }
    return boxes;
  };
  const auto expectClear = [](const std::vector<std::pair<std::string, Rect>>& boxes) {
    for (size_t one = 0; one < boxes.size(); ++one) {
      for (size_t other = one + 1; other < boxes.size(); ++other) {
        const Rect& a = boxes[one].second;
        const Rect& b = boxes[other].second;
        // The comparisons are strict, so boxes that share just an edge do not count as lying on
        // each other.
        EXPECT_FALSE(a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height)
            << boxes[one].first << " lies on " << boxes[other].first;
      }
    }
  };
  const auto names = drawn();
  EXPECT_THAT(names, testing::Contains(testing::Key("Octopus")));
  expectClear(names);

  monsters[0]->RpcShowInstaPopupMessage("Miss", FloatingValueType::Miss);
  hero.RpcShowInstaPopupMessage("Mighty Slash", FloatingValueType::Skill);
  hero.RpcShowInstaPopupMessage("64", FloatingValueType::Monster);
  monsters[1]->RpcShowInstaPopupMessage("12", FloatingValueType::Normal);
  server.Run(0.1);
  const auto texts = drawn();
  EXPECT_THAT(texts, IsSupersetOf({testing::Key("Miss"), testing::Key("Mighty Slash"), testing::Key("64")}));
  expectClear(texts);
  ann.screen.Screenshot("crowded-plates");
}

// The Storage keeper's plate once lay on the hero's, and the Enchanter's under a guild's tag.
TEST(CrowdedPlates, TownspeoplesPlatesLieClearOfTheHerosAndAGuildsTag) {
  TestServer server{{.shippedWorld = true}};
  Watcher ann{server, {.name = "Ann"}};
  TestClient& gil = server.Join({.name = "Gil", .coins = 1000000});
  const auto at = [&](std::string_view role) { return TownFigure::OfRole(ann.GetWorld(), role)->Position(); };
  // Gil has to stand near the Guild Master, with the coins already in hand, before the guild can
  // be founded.
  gil.OnServer().SetPosition(at("GuildMaster") - Vec2{0, 1.5f});
  server.Settle();
  FoundGuild(server, gil.Local(), "Wardens");
  ASSERT_TRUE(gil.OnServer().InGuild());

  for (const char* figure : {"Storage1", "Enchanter"}) {
    SCOPED_TRACE(figure);
    // Puts Ann 0.2 to the left and 0.5 below the figure, and Gil 0.3 to the right and 0.3 below,
    // since subtracting -0.3 adds it. All three plates would thus fall nearly on one spot.
    ann.OnServer().SetPosition(at(figure) - Vec2{0.2f, 0.5f});
    gil.OnServer().SetPosition(at(figure) - Vec2{-0.3f, 0.3f});
    server.Run(0.5);
    ann.screen.WorldTexts();
    EXPECT_THAT(ann.screen.WorldTexts(), IsSupersetOf({"Ann", "Gil", "Wardens"}));
    const std::vector<Rect> plates = Display::Of(ann.GetWorld()).GetCanvas().PlateBoxes();
    // Ann, Gil and the figure each need a plate; with fewer, the pairs below would be clear for
    // want of anything to compare.
    ASSERT_GE(plates.size(), 3u);
    for (size_t one = 0; one < plates.size(); ++one) {
      for (size_t other = one + 1; other < plates.size(); ++other) {
        const Rect& a = plates[one];
        const Rect& b = plates[other];
        EXPECT_FALSE(a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height)
            << "plates " << one << " and " << other;
      }
    }
    ann.screen.Screenshot(fmt::format("plates-{}", figure));
  }
}

// Where the plates' letters, bars and icons lie, and where each rising text lies, as the last frame drew them.
struct DrawnBoxes {
  // Kept apart because the rules differ: a rising text must be clear of plates and of other texts,
  // while the parts of one plate are not held against each other.
  std::vector<std::pair<std::string, Rect>> plates, rising;
};

// Has a frame drawn, then sorts each item by its kind and layer. Speech bubbles are left out, and
// a sprite counts just when it lies on the plates' layer, as a buff's icon does.
DrawnBoxes Drawn(Screen& screen, World& world) {
  screen.WorldTexts();
  DrawnBoxes drawn;
  for (const Canvas::Item& item : Display::Of(world).GetCanvas().Items()) {
    if (const auto* bar = std::get_if<BarDraw>(&item))
      drawn.plates.emplace_back("bar", Rect::Around(bar->position, bar->size));
    const auto* sprite = std::get_if<SpriteDraw>(&item);
    if (sprite && sprite->layer == DrawLayer::Plates && sprite->sprite)
      drawn.plates.emplace_back(sprite->sprite->path, CellBounds(*sprite));
    const auto* text = std::get_if<TextDraw>(&item);
    if (!text || text->style == TextDraw::Style::Bubble) continue;
    const Vec2 extent = TextExtent(text->text, text->size);
    (text->layer == DrawLayer::Texts ? drawn.rising : drawn.plates)
        .emplace_back(text->text, Rect{text->position.x - extent.x / 2, text->position.y, extent.x, extent.y});
  }
  return drawn;
}

// True if the boxes share some area. With a from x = 0 to 1 and b from x = 1 to 2, b.x < a.x +
// a.width is 1 < 1, so boxes side by side are clear.
bool Overlaps(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// A "Miss" once rose through the hero's own name, and the damage of a neighbour through a Panther's plate and a
// board's label: a text placed clear of the plates where it began rose across those above it.
TEST(CrowdedPlates, EveryKindOfTextRisesClearOfEveryPlateAndTextAroundItAtEverySize) {
  // The layout is tried at three window sizes, the smallest with touch controls, because the size
  // of texts and plates on the screen may depend on them.
  struct Size {
    int width, height;
    bool touch;
  };
  for (const Size size : {Size{1280, 720, false}, Size{1920, 1080, false}, Size{960, 540, true}}) {
    SCOPED_TRACE(fmt::format("{}x{}{}", size.width, size.height, size.touch ? " touch" : ""));
    TestServer server{{.objects = {R"({"base": "Crab", "position": [0.3, 0.1], "isDummy": true})",
                                   R"({"base": "Octopus", "position": [-0.4, 0.3], "isDummy": true})",
                                   R"({"base": "Tutor", "position": [0.5, 1.2]})"}}};
    Watcher ann{server,
                {.name = "Brack", .position = {0, -0.2f}},
                {.touch = size.touch, .width = size.width, .height = size.height}};
    TestClient& bob = server.Join({.name = "Bob", .position = {-0.6f, -0.5f}});
    server.Settle();
    Drawn(ann.screen, ann.GetWorld());
    std::vector<GameEntity*> speakers{&ann.client.OnServer(), &bob.OnServer()};
    for (Monster* monster : server.GetWorld().FindAll<Monster>()) speakers.push_back(monster);
    for (const FloatingValueType kind : EnumValues<FloatingValueType>()) {
      for (GameEntity* speaker : speakers) {
        // Adding 10 gives each kind a number of its own, so where the number is shown, a failure's
        // message tells which kind lay in the way.
        const std::string value = std::to_string(static_cast<int>(kind) + 10);
        speaker->RpcShowPopupMessage(value, kind);
        // One immediate text for each speaker goes up beside the queued ones, so both ways of
        // showing a text are mixed in the same air.
        if (kind == FloatingValueType::Miss) speaker->RpcShowInstaPopupMessage(value, FloatingValueType::Critical);
      }
    }
    size_t seen = 0;
    // Looks at a hundred frames, 0.05 seconds apart. A single look would miss a text that starts
    // clear and later rises through a plate above it.
    for (double elapsed = 0; elapsed < 5; elapsed += 0.05) {
      server.Run(0.05);
      const DrawnBoxes drawn = Drawn(ann.screen, ann.GetWorld());
      seen = std::max(seen, drawn.rising.size());
      for (size_t one = 0; one < drawn.rising.size(); ++one) {
        const auto& [text, box] = drawn.rising[one];
        for (const auto& [plate, under] : drawn.plates) {
          // An assertion and not an expectation: the first overlap ends the test, as the same pair
          // would otherwise be reported frame after frame.
          ASSERT_FALSE(Overlaps(box, under)) << text << " lies on " << plate << " at " << elapsed << " s";
        }
        for (size_t other = one + 1; other < drawn.rising.size(); ++other) {
          ASSERT_FALSE(Overlaps(box, drawn.rising[other].second))
              << text << " lies on " << drawn.rising[other].first << " at " << elapsed << " s";
        }
      }
    }
    // Proves that the check had something to bite on: at least 20 texts were in the air at one
    // moment.
    EXPECT_GE(seen, 20u);
  }
}

TEST(CrowdedPlates, TextsThatWaitedTheirTurnAreDroppedWhenTheHeroArrivesElsewhere) {
  TestServer server;
  Watcher ann{server, {.name = "Ann", .level = 20}};
  server.Settle();
  Player& hero = ann.client.OnServer();
  // Far more hits than can be shown in 0.3 seconds, so many are still waiting when the hero is
  // moved.
  for (int hit = 0; hit < 20; ++hit) hero.RpcShowPopupMessage(std::to_string(hit), FloatingValueType::Monster);
  server.Run(0.3);
  hero.Get<PlayerTravel>().ServerWarp({20, 20}, CharacterMapRegion::ValleyOfZaver);
  // Longer than a text stays in the air, so those already rising before the journey have ended.
  // Any number seen now would be one that had waited.
  server.Run(1.5);
  ann.screen.WorldTexts();
  size_t rising = 0;
  for (const Canvas::Item& item : Display::Of(ann.GetWorld()).GetCanvas().Items()) {
    const auto* text = std::get_if<TextDraw>(&item);
    // The layer leaves out Ann's level, which is also a number but stands on her plate.
    if (text && text->layer == DrawLayer::Texts && std::isdigit(static_cast<unsigned char>(text->text[0]))) ++rising;
  }
  EXPECT_EQ(rising, 0u);
}

// Ten characters on one spot once stacked their plates into a tower ten high over the hero.
TEST(CrowdedPlates, ACrowdsPlatesStayNearTheirFiguresAndTheHerosIsAlwaysShown) {
  TestServer server;
  Watcher ann{server, {.name = "Ann"}};
  std::vector<TestClient*> crowd;
  for (int one = 0; one < 9; ++one) {
    // Three columns 0.1 apart, each walker 0.08 further north than the last: x runs from -0.1 to
    // 0.1 and y from -0.3 to 0.34, with Ann in their midst.
    crowd.push_back(&server.Join(
        {.name = fmt::format("Walker{}", one),
         .position = {0.1f * static_cast<float>(one % 3) - 0.1f, 0.08f * static_cast<float>(one) - 0.3f}}));
  }
  server.Settle();
  const DrawnBoxes drawn = Drawn(ann.screen, ann.GetWorld());
  EXPECT_THAT(ann.screen.WorldTexts(), Contains("Ann"));
  float highest = 0;
  for (const auto& [what, box] : drawn.plates) highest = std::max(highest, box.y + box.height);
  EXPECT_LT(highest, 4.0f);
  const std::vector<Rect> plates = Display::Of(ann.GetWorld()).GetCanvas().PlateBoxes();
  // Not all ten plates need to be shown. Some may give way, but those that stay must be clear of
  // each other, and Ann's name has to be among the texts.
  EXPECT_GE(plates.size(), 3u);
  for (size_t one = 0; one < plates.size(); ++one) {
    for (size_t other = one + 1; other < plates.size(); ++other) EXPECT_FALSE(Overlaps(plates[one], plates[other]));
  }
  ann.screen.Screenshot("crowd-of-ten");
}

// The kind is a byte from the server that nothing checks on the way.
TEST_F(Views, ATextOfAKindThatDoesNotExistIsLoggedAndTheNextStillRises) {
  const LogCapture log;
  // The cast makes a value outside the enumeration, as a byte off the wire could be. The text is
  // dropped with a line in the log, and the valid one sent after it must still appear.
  crab.RpcShowInstaPopupMessage("5", static_cast<FloatingValueType>(200));
  crab.RpcShowInstaPopupMessage("6", FloatingValueType::Heal);
  server.Run(0.1);
  EXPECT_TRUE(log.Has("No floating text has the kind 200"));
  EXPECT_THAT(ann.screen.WorldTexts(), Contains("6"));
  EXPECT_THAT(ann.screen.WorldTexts(), Not(Contains("5")));
}

TEST_F(Views, AProjectileOutlivesItsTargetAndItsHitSoundOutlivesIt) {
  std::vector<std::string> sounds;
  Display::Of(ann.GetWorld()).GetAudio().Played.Connect([&](const std::string& clip, float) {
    sounds.push_back(clip);
  });
  // Taken now, because the crab is gone by the time the place is compared.
  const Vec2 aim = crab.TargetPoint();
  bob.RpcSpawnProjectile(crab.GetNetId(), "ArrowAnimation", 0, 0);
  // This id belongs to nobody, and the name in the next line to no effect. Neither adds anything,
  // so two effects are counted below, not four.
  bob.RpcSpawnProjectile(crab.GetNetId() + 1000, "ArrowAnimation", 0, 0);
  bob.RpcPlaySkillAnimation({}, 0, "NoSuchAnimation");
  bob.RpcPlaySkillAnimationWithFollowTarget(crab.GetNetId(), 0, "WhirlwindAnimation");
  server.Settle();
  EXPECT_EQ(ann.GetWorld().FindAll<Effect>().size(), 2u);
  crab.Unspawn();
  server.Run(0.76);

  // The first two are heard at the start; the hit comes last, after the target has left, so the
  // projectile must have flown on to where the crab was.
  ASSERT_THAT(sounds, ElementsAre("BowShot", "Wind", "ArrowHit"));
  const auto left = ann.GetWorld().FindAll<Effect>();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_LT(Distance(left[0]->Position(), aim), 0.1f);
}

TEST_F(Views, EveryShippedEffectIsDrawnAndComesToAnEnd) {
  const LogCapture log;
  constexpr std::string_view kFolder = "Animations/Prefabs/";
  for (const std::string& name : server.content->TemplateNames()) {
    if (!name.starts_with(kFolder)) continue;
    const std::string effect = name.substr(kFolder.size());
    // A projectile needs a place to fly to, any other effect something to follow and a duration.
    // Reading the type from the template means that a newly shipped effect is covered without a
    // change here.
    if (server.content->Template(name).Get<std::string>("type") == "ProjectileScript") {
      bob.RpcSpawnProjectileWithTargetPosition(effect, {-3, 2}, 0, 0);
    } else {
      bob.RpcPlaySkillAnimationWithFollowTargetAndDuration(crab.GetNetId(), effect, 1);
    }
  }
  server.Settle();
  ann.screen.Screenshot("all-effects");
  server.Run(4);
  // One second was asked for and four have passed, so an effect still present would be one that
  // does not end by itself.
  EXPECT_THAT(ann.GetWorld().FindAll<Effect>(), IsEmpty());
  EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(Views, TheFlamesOfAnInfernoStandAmongTheFiguresAndNoTwoAreAlike) {
  // As a caster's and the Phoenix's Inferno set them down: on every whole offset within four units of the caster.
  for (int x = -4; x <= 4; ++x) {
    for (int y = -4; y <= 4; ++y) {
      // 49 whole offsets lie within four units; without the middle, where the caster stands, 48
      // flames remain.
      if ((x != 0 || y != 0) && x * x + y * y <= 16)
        bob.RpcPlaySkillAnimationWithDelay(Vec3(bob.Position() + Vec2(x, y), 0), 0, "InfernoAnimation", 0);
    }
  }
  server.Run(0.2);
  ann.screen.WorldSprites();
  std::set<float> scales, shifts;
  std::set<int> frames;
  int flames = 0;
  for (const Canvas::Item& item : Display::Of(ann.GetWorld()).GetCanvas().Items()) {
    const auto* flame = std::get_if<SpriteDraw>(&item);
    if (!flame || !flame->sprite || flame->sprite->path != "Sprites/Effects/Inferno") continue;
    ++flames;
    EXPECT_EQ(flame->layer, DrawLayer::Figures);
    // A flame gets its order from its own y, as a figure does, so one at y = 3 has -300 and is
    // drawn behind anyone standing south of it.
    EXPECT_EQ(flame->order, DepthOrder(flame->position.y));
    scales.insert(flame->scale);
    frames.insert(flame->frame);
    // Bob stands on a whole x, so what is left after rounding is the flame's own shift. It is
    // counted in twentieths of a unit: 0.13 becomes 2.6 and then 3, so shifts that nearly agree
    // count as one.
    shifts.insert(std::round((flame->position.x - std::round(flame->position.x)) * 20));
  }
  EXPECT_EQ(flames, 48);
  // More than half of the 48 flames must differ in size; a few equal ones are allowed, as chance
  // may bring them about.
  EXPECT_GT(scales.size(), 24u);
  EXPECT_GT(shifts.size(), 6u);
  EXPECT_GT(frames.size(), 1u);
  ann.screen.Screenshot("inferno");
}

TEST_F(Views, ASlainMonsterDiesVisiblyAndThenFades) {
  auto& victim = server.GetWorld().Instantiate<Monster>("Boar", {0, -3});
  victim.Spawn();
  server.Settle();
  victim.DealDamage(100000, DamageType::Normal, &bob, 0, 0, HitKind::Blow);
  server.Settle();
  EXPECT_THAT(ann.screen.WorldSprites(), Contains("Sprites/Monsters/Boar/die"));
  // The name goes at the moment of death, while the figure stays to play its dying animation;
  // three seconds later that is gone too.
  EXPECT_THAT(ann.screen.WorldTexts(), Not(Contains("Boar")));
  server.Run(3);
  EXPECT_THAT(ann.screen.WorldSprites(), Not(Contains("Sprites/Monsters/Boar/die")));
}

TEST_F(Views, LootIsFaintWhileItIsAnothersAndAClickOnItIsPassedOn) {
  GameItem rare = TestItem("Battle Axe");
  rare.rarity = RarityType::Ids::Rare;
  auto& chest = server.GetWorld().Instantiate<Loot>("LootChest", {2, -3});
  chest.lootType = Loot::kChest;
  chest.spawnTime = server.GetWorld().NetworkTime();
  chest.Spawn();
  chest.drop.Add({1, rare});
  chest.lootOwners.Add("Bob");
  server.Settle();
  // The picture follows the rarity of what is inside, here a rare axe.
  EXPECT_EQ(DrawnAt(2).at(0).sprite->path, "Images/Loot/ChestRare");
  // Bob is the one owner, so for Ann the chest is half see-through. Once the list of owners is
  // empty, it belongs to everyone and is drawn whole.
  EXPECT_EQ(DrawnAt(2).at(0).tint.a, 0.5f);
  chest.lootOwners.Clear();
  server.Settle();
  EXPECT_EQ(DrawnAt(2).at(0).tint.a, 1);

  const Loot* clicked = nullptr;
  ann.Own().LootClicked.Connect([&](Loot& loot) { clicked = &loot; });
  ann.screen.ClickWorld({2, -3});
  // The signal hands over the client's copy of the chest, not the server's object, so the two must
  // be matched through CopyOf.
  EXPECT_EQ(clicked, &ann.CopyOf(chest));
}

TEST_F(Views, APetAndANetworkedProjectileAreDrawn) {
  bob.ServerWear(CharacterEquipmentType::Ids::Pet, TestItem("Winging"));
  server.Run(2);
  EXPECT_THAT(ann.screen.WorldSprites(), Contains("Sprites/Pets/Winging/idle"));

  const auto& skill = *SkillsData::Instance().Find<DamageSkillModel>(CharacterSkillType::Ids::DoubleSlash);
  // Aimed from (4, 0) at (4, -8), straight down, so the beam turns by -90 degrees and stays on the
  // line x = 4, where DrawnAt looks for it.
  SpawnNetworkProjectile(bob, skill, {"PowerBeamProjectile", {4, -8}, 5});
  server.Settle();
  const SpriteDraw beam = DrawnAt(4).back();
  EXPECT_EQ(beam.sprite->path, "Sprites/Effects/PowerBeamProjectile");
  EXPECT_NEAR(beam.degrees, -90, 0.1);
}

TEST_F(Views, AMissingSpriteDrawsNothingAndIsLoggedOnce) {
  const LogCapture log;
  TestState::PlayerSpriteName(bob) = "nobody";
  // The body cannot be found, so the weapon alone is left of the two layers.
  EXPECT_EQ(BobsLayers().size(), 1u);
  ann.screen.Screenshot("missing-sprite");
  // Several frames were drawn with the same missing name, but a line for each of them would flood
  // the log.
  EXPECT_EQ(log.Count("nobody"), 1);
}

// The window counts how often it is given a player. Created but not shown, it has none, though the
// player already exists; once shown, it gets the local one, a single time.
TEST_F(Views, AWindowBindsThePlayerOnceAndOnlyWhenShown) {
  struct Page : BaseUIController {
    // Borrows the layout of an existing window, as the test is about the binding and not about
    // what the page looks like.
    Page() : BaseUIController("world/loading_screen") {}
    void SetupPlayer(Player&) override { ++bindings; }
    int bindings = 0;
  };
  Page& page = ann.GetWorld().Create<Page>();
  server.Settle();
  EXPECT_EQ(page.GetPlayer(), nullptr);
  page.Show();
  server.Settle();
  EXPECT_EQ(page.GetPlayer(), &ann.client.Local());
  EXPECT_EQ(page.bindings, 1);
}

}  // namespace
}  // namespace morvane
