// The one Qt application of the process, made when the first display needs it.
#pragma once

namespace morvane {

// With `offscreen` it needs no screen at all. Otherwise a screen that cannot be reached ends the process.
// Later calls do nothing.
void EnsureApplication(bool offscreen);

}  // namespace morvane
