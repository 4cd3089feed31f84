// What each fuzz target provides, and how it reports a finding. scripts/fuzz runs the targets.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/net/wire.h"

namespace morvane::Fuzz {

using Input = std::span<const uint8_t>;

// Honest inputs, from which the search starts.
std::vector<Bytes> Seeds();
// A variation of the input that keeps enough of its form to get past the first checks.
Bytes Mutate(Bytes input, Random& random);
void Consume(Input input);

// A mutation that knows no form. The result is at most `growth` bytes longer.
Bytes MutateBytes(Bytes bytes, size_t growth, Random& random);
// Mutates a stream of frames, mostly within one frame, so that the lengths stay true.
Bytes MutateFrames(Bytes stream, Random& random);

[[noreturn]] void Fail(std::string_view finding);
// A log listener. The server survives a handler that throws, but hostile input is to be refused before it does.
void FailOnException(LogType type, std::string_view message);

inline size_t AnyIndex(Random& random, size_t count) { return random.Range(0, static_cast<int>(count)); }

}  // namespace morvane::Fuzz
