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

void WriteSeeds(const std::filesystem::path& folder) {
  for (int number = 0; const Bytes& seed : Seeds()) {
    std::ofstream(folder / fmt::format("seed-{}", ++number), std::ios::binary)
        .write(reinterpret_cast<const char*>(seed.data()), std::ssize(seed));
  }
}

}  // namespace

Bytes MutateBytes(Bytes bytes, size_t growth) {
  if (bytes.empty()) return {0};
  const size_t size = bytes.size();
  bytes.resize(size + growth);
  bytes.resize(LLVMFuzzerMutate(bytes.data(), size, bytes.size()));
  return bytes;
}

Bytes MutateFrames(Bytes stream, Random& random) {
  std::vector<Bytes> frames = SplitFrames(stream);
  if (frames.empty()) return MutateBytes(std::move(stream), kFrameGrowth);

  const auto chosen = frames.begin() + AnyIndex(random, frames.size());
  switch (random.Range(0, 10)) {
    case 0: return MutateBytes(std::move(stream), kFrameGrowth);
    case 1: frames.erase(chosen); break;
    case 2: frames.insert(chosen, Bytes(frames[AnyIndex(random, frames.size())])); break;
    case 3:
    case 4: *chosen = MutateBytes(*chosen, kFrameGrowth); break;
    default: {
      // A frame of another length is seldom read to its end.
      const size_t size = chosen->size();
      *chosen = MutateBytes(*chosen, 0);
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

// A folder as the first argument is the corpus, and gets the seeds. A file is one input to run again.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  morvane::Log::UseConsole(std::getenv("MORVANE_TEST_LOG") != nullptr);
  if (*argc > 1 && std::filesystem::is_directory((*argv)[1])) morvane::Fuzz::WriteSeeds((*argv)[1]);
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
