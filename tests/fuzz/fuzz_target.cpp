#include "fuzz/fuzz_target.h"

#include <filesystem>
#include <fstream>

#include "platform/net/channel.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace morvane::Fuzz {
namespace {

constexpr size_t kFrameGrowth = 64;

// The whole frames at the start of the stream, each from its kind on.
std::vector<Bytes> SplitFrames(Input stream) {
  std::vector<Bytes> frames;
  try {
    for (Reader reader(stream); reader.Remaining() > 0;) {
      const Input frame = reader.ReadRaw(reader.ReadVarint());
      frames.emplace_back(frame.begin(), frame.end());
    }
  } catch (const WireError&) {
    // The rest is no frame.
  }
  return frames;
}

// The variations depend on nothing but the seeds, whereas a search follows coverage, which shifts with the addresses.
void WriteCorpus(const std::filesystem::path& folder, int variations) {
  std::vector<Bytes> inputs = Seeds();
  Random random(1);
  for (; variations > 0; --variations) inputs.push_back(Mutate(inputs[AnyIndex(random, inputs.size())], random));
  for (int number = 0; const Bytes& input : inputs) {
    std::ofstream(folder / fmt::format("seed-{}", ++number), std::ios::binary)
        .write(reinterpret_cast<const char*>(input.data()), std::ssize(input));
  }
}

// libFuzzer's mutation is there only once it runs.
bool isSearching = false;

}  // namespace

Bytes MutateBytes(Bytes bytes, size_t growth, Random& random) {
  if (bytes.empty()) return {0};
  const size_t size = bytes.size();
  if (!isSearching) {
    bytes[AnyIndex(random, size)] ^= 1 << random.Range(0, 8);
    return bytes;
  }
  bytes.resize(size + growth);
  bytes.resize(LLVMFuzzerMutate(bytes.data(), size, bytes.size()));
  return bytes;
}

Bytes MutateFrames(Bytes stream, Random& random) {
  std::vector<Bytes> frames = SplitFrames(stream);
  if (frames.empty()) return MutateBytes(std::move(stream), kFrameGrowth, random);

  const auto chosen = frames.begin() + AnyIndex(random, frames.size());
  switch (random.Range(0, 10)) {
    case 0: return MutateBytes(std::move(stream), kFrameGrowth, random);
    case 1: frames.erase(chosen); break;
    case 2: frames.insert(chosen, Bytes(frames[AnyIndex(random, frames.size())])); break;
    case 3:
    case 4: *chosen = MutateBytes(*chosen, kFrameGrowth, random); break;
    default: {
      // A frame of another length is seldom read to its end.
      const size_t size = chosen->size();
      *chosen = MutateBytes(*chosen, 0, random);
      chosen->resize(size);
    }
  }

  Writer joined;
  for (const Bytes& frame : frames) {
    joined.WriteVarint(frame.size());
    joined.WriteRaw(frame.data(), frame.size());
  }
  return joined.Data();
}

void Fail(std::string_view finding) {
  fmt::print(stderr, "Finding: {}\n", finding);
  std::abort();
}

void FailOnException(LogType type, std::string_view message) {
  if (type == LogType::Exception) Fail(message);
}

}  // namespace morvane::Fuzz

// A folder as the first argument is the corpus, and gets the seeds and as many variations of them as
// MORVANE_FUZZ_VARIATIONS says. A file is one input to run again.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  morvane::Log::UseConsole(std::getenv("MORVANE_TEST_LOG") != nullptr);
  const char* variations = std::getenv("MORVANE_FUZZ_VARIATIONS");
  if (*argc > 1 && std::filesystem::is_directory((*argv)[1])) {
    morvane::Fuzz::WriteCorpus((*argv)[1], variations ? std::stoi(variations) : 0);
  }
  morvane::Fuzz::isSearching = true;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  morvane::Fuzz::Consume({data, size});
  return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
  morvane::Random random(seed);
  const morvane::Bytes mutated = morvane::Fuzz::Mutate({data, data + size}, random);
  return std::copy_n(mutated.begin(), std::min(mutated.size(), maxSize), data) - data;
}
