/*
 * DecoderApi holds one function pointer per decoder call, typed from the declarations in mpegdll.h
 * so each bound pointer matches its call. DecoderLibrary owns the open handle together with its
 * filled DecoderApi.
 */
#pragma once
// libmpegdll.so opened with dlopen and its 19 calls bound by name.

#include <memory>
#include <string>

#include "screensaver/music/mpegdll/mpegdll.h"

namespace glimmo {

// Every pointer starts null and is set by DecoderLibrary::Load; in a library returned by Load none
// is null.
struct DecoderApi {
  decltype(&::init) init = nullptr;
  decltype(&::Open) Open = nullptr;
  decltype(&::Play) Play = nullptr;
  decltype(&::Stop) Stop = nullptr;
  decltype(&::Restart) Restart = nullptr;
  decltype(&::Close) Close = nullptr;
  decltype(&::Pause) Pause = nullptr;
  decltype(&::SetPriority) SetPriority = nullptr;
  decltype(&::SetOutputDevice) SetOutputDevice = nullptr;
  decltype(&::GetPlayerMode) GetPlayerMode = nullptr;
  decltype(&::GetCurrentPos) GetCurrentPos = nullptr;
  decltype(&::GetLength) GetLength = nullptr;
  decltype(&::LastError) LastError = nullptr;
  decltype(&::deinit) deinit = nullptr;
  decltype(&::GetFrequency) GetFrequency = nullptr;
  decltype(&::GetBitrate) GetBitrate = nullptr;
  decltype(&::GetLayer) GetLayer = nullptr;
  decltype(&::ResetPlayerMode) ResetPlayerMode = nullptr;
  decltype(&::Seek) Seek = nullptr;
};

class DecoderLibrary {
 public:
  // kNotFound: dlopen failed. kMissingCall: the library opened but at least one call was absent.
  enum class Status { kLoaded, kNotFound, kMissingCall };

  // A bare file name goes through the system's library search.
  static std::unique_ptr<DecoderLibrary> Load(const std::string& file, Status* status);
  ~DecoderLibrary();
  // Copying is deleted so the handle is closed exactly once.
  DecoderLibrary(const DecoderLibrary&) = delete;
  DecoderLibrary& operator=(const DecoderLibrary&) = delete;

  const DecoderApi& Api() const { return api_; }

 private:
  // Private, so Load is the only way to get one, and it fills api_ before handing it out.
  explicit DecoderLibrary(void* handle) : handle_(handle) {}
  void* handle_;
  DecoderApi api_;
};

}  // namespace glimmo
