// The commands of players who are in the world. An input is a script, played on a stage of its own.
#include <cstring>

#include "fuzz/actions.h"
#include "fuzz/stage.h"
#include "shared/model/collections.h"

namespace morvane::Fuzz {
namespace {

constexpr size_t kLongestScript = 200;
// Setting the stage costs as much as many steps, so one run tries several changes.
constexpr int kMostChanges = 12;

Script ToScript(Input input) {
  Script script(std::min(input.size() / sizeof(Step), kLongestScript));
  if (!script.empty()) std::memcpy(script.data(), input.data(), script.size() * sizeof(Step));
  return script;
}

Bytes ToInput(const Script& script) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(script.data());
  return {bytes, bytes + script.size() * sizeof(Step)};
}

const std::vector<Script>& Honest() {
  static const std::vector<Script> kScripts = HonestScripts();
  return kScripts;
}

// Names, places and kinds are mostly small numbers.
uint8_t AnyArgument(Random& random) {
  constexpr int kBounds[] = {4, 24, 128, 256};
  return random.Range(0, kBounds[AnyIndex(random, std::size(kBounds))]);
}

void Change(Script& script, Random& random) {
  const auto place = script.begin() + AnyIndex(random, script.size());
  switch (random.Range(0, 8)) {
    case 0: place->actor = AnyIndex(random, Stage::kNames.size()); break;
    case 1: std::swap(*place, script[AnyIndex(random, script.size())]); break;
    case 2: script.erase(place); break;
    case 3: {
      const Script& other = Honest()[AnyIndex(random, Honest().size())];
      script.insert(place, other.begin(), other.begin() + 1 + AnyIndex(random, other.size()));
      break;
    }
    case 4:
    case 5: place->arguments[random.Range(0, 3)] = AnyArgument(random); break;
    default: {
      Step step{AnyArgument(random), static_cast<uint8_t>(AnyIndex(random, Actions().size()))};
      std::ranges::generate(step.arguments, [&] { return AnyArgument(random); });
      script.insert(place, step);
    }
  }
}

// Every frame here is well formed. A connection that is closed for an offence was made to offend by somebody's command.
void FailOnTrouble(LogType type, std::string_view message) {
  FailOnException(type, message);
  if (message.starts_with("Closing the connection")) Fail(message);
  // An enchantment without its orb is logged as an error, and refused.
  if (type == LogType::Error && message.find("CmdEnchanceItem") == message.npos) Fail(message);
}

}  // namespace

std::vector<Bytes> Seeds() { return Select(Honest(), ToInput); }

Bytes Mutate(Bytes input, Random& random) {
  Script script = ToScript(input);
  for (int changes = random.Range(1, kMostChanges); changes > 0; --changes) {
    if (script.empty()) script.emplace_back();
    Change(script, random);
  }
  return ToInput(script);
}

void Consume(Input input) {
  const Log::Listener strict(FailOnTrouble);
  Stage stage;
  for (const Step& step : ToScript(input)) stage.Play(step);
  stage.server.Settle();

  // Whatever the players have become can be saved and read again.
  stage.server.Restart();
  for (const char* name : Stage::kNames) stage.server.Stored(name), stage.server.StoredStorage(name);
}

}  // namespace morvane::Fuzz
