// The exported C calls: each forwards to the one engine.

#include "screensaver/music/mpegdll/engine.h"
#include "screensaver/music/mpegdll/mpegdll.h"

using mpegdll::TheEngine;

extern "C" {

// Answers 1 when the decoder and output handles exist, and otherwise 0 with LastError set.
int init(void) { return TheEngine().Init() ? 1 : 0; }
void deinit(void) { TheEngine().Deinit(); }

void Open(const char* name, int stream, MpegStreamOpenFn onOpen, MpegStreamCloseFn onClose,
          MpegStreamRestartFn onRestart, MpegStreamSizeFn onSize, MpegStreamSeekFn onSeek, MpegStreamReadFn onRead,
          void* ctx) {
  // The callbacks and ctx are packed into one StreamSource; they are used only when stream is
  // nonzero.
  TheEngine().Open(name, stream, {onOpen, onClose, onRestart, onSize, onSeek, onRead, ctx});
}

// Answers 0 on success and 1 on failure, with the reason in LastError.
int Play(int startPos, int endPos, unsigned char* endOfTrack) { return TheEngine().Play(startPos, endPos, endOfTrack); }
void Stop(void) { TheEngine().Stop(); }
void Restart(void) { TheEngine().Restart(); }
void Close(void) { TheEngine().Close(); }
// Any nonzero resume continues playback, and 0 pauses it.
void Pause(int resume) { TheEngine().Pause(resume != 0); }
void SetPriority(int priority) { TheEngine().SetPriority(priority); }
void SetOutputDevice(int device, const char* fileName) { TheEngine().SetOutputDevice(device, fileName); }
int GetPlayerMode(void) { return TheEngine().Mode(); }
// Milliseconds of audio handed to the output, counted from the start of the track.
int GetCurrentPos(void) { return TheEngine().CurrentPos(); }
// Milliseconds; 0 when no file is open or the length is unknown.
int GetLength(void) { return TheEngine().Length(); }
int LastError(void) { return TheEngine().LastError(); }
int GetFrequency(void) { return TheEngine().Frequency(); }
int GetBitrate(void) { return TheEngine().Bitrate(); }
int GetLayer(void) { return TheEngine().Layer(); }
// Turns Ended back into Stopped.
void ResetPlayerMode(void) { TheEngine().ResetMode(); }
void Seek(int pos) { TheEngine().Seek(pos); }

}  // extern "C"
