// Where a server listens: an address of this machine, given as such or by a host name.
#pragma once

#include <string>
#include <string_view>

namespace morvane {

// The address in numbers, once it is known to be this machine's. Otherwise throws, naming `setting` as the one to
// mend. An address written in numbers is never looked up, so a mistyped one is refused at once.
std::string ResolveListeningAddress(const std::string& address, std::string_view setting);

}  // namespace morvane
