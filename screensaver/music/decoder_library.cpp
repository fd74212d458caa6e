/*
 * Opens the decoder library with dlopen and binds each of its calls into a DecoderApi. An owner is
 * handed back only when every call was found, and that owner closes the library when destroyed.
 */
#include "screensaver/music/decoder_library.h"

#include <dlfcn.h>

namespace glimmo {

namespace {

template <typename Fn>
bool Bind(void* handle, const char* name, Fn& fn) {
  fn = reinterpret_cast<Fn>(dlsym(handle, name));
  return fn != nullptr;
}

}  // namespace

std::unique_ptr<DecoderLibrary> DecoderLibrary::Load(const std::string& file, Status* status) {
  // RTLD_NOW resolves the library's own symbols before returning, so an unresolved one fails here
  // instead of on a later call.
  void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    *status = Status::kNotFound;
    return nullptr;
  }
  std::unique_ptr<DecoderLibrary> lib(new DecoderLibrary(handle));
  DecoderApi& a = lib->api_;
  // Bitwise & rather than && so every Bind runs even after one fails.
  bool all = Bind(handle, "init", a.init) & Bind(handle, "Open", a.Open) & Bind(handle, "Play", a.Play) &
             Bind(handle, "Stop", a.Stop) & Bind(handle, "Restart", a.Restart) & Bind(handle, "Close", a.Close) &
             Bind(handle, "Pause", a.Pause) & Bind(handle, "SetPriority", a.SetPriority) &
             Bind(handle, "SetOutputDevice", a.SetOutputDevice) & Bind(handle, "GetPlayerMode", a.GetPlayerMode) &
             Bind(handle, "GetCurrentPos", a.GetCurrentPos) & Bind(handle, "GetLength", a.GetLength) &
             Bind(handle, "LastError", a.LastError) & Bind(handle, "deinit", a.deinit) &
             Bind(handle, "GetFrequency", a.GetFrequency) & Bind(handle, "GetBitrate", a.GetBitrate) &
             Bind(handle, "GetLayer", a.GetLayer) & Bind(handle, "ResetPlayerMode", a.ResetPlayerMode) &
             Bind(handle, "Seek", a.Seek);
  // The owner is dropped on return, and its destructor closes the handle.
  if (!all) {
    *status = Status::kMissingCall;
    return nullptr;
  }
  *status = Status::kLoaded;
  return lib;
}

DecoderLibrary::~DecoderLibrary() { dlclose(handle_); }

}  // namespace glimmo
