#pragma once
// SIGTERM (how screensaver frameworks end their hack) and SIGINT leave the
// Qt event loop with status 0 instead of killing the process, so the
// program ends as after a normal close: music stopped, windows released.

namespace glimmo {

// Call once, after the application object exists.
void QuitOnTerminateSignal();

}  // namespace glimmo
