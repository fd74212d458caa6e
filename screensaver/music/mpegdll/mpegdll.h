#pragma once
// C interface of libmpegdll.so, the MP3 decoder library the screensaver
// loads at run time. One decoder per process; every call but init comes
// from one thread (the caller's), playback runs on the library's own thread.
//
// Units: positions and lengths are milliseconds from the start of the
// track. Play's end position 0 means "to the end". GetFrequency is in Hz,
// GetBitrate in kbit/s (0 when unknown), GetLayer 1..3.
//
// Player modes (GetPlayerMode): 0 no file, 1 opened and stopped, 2 paused,
// 3 playing, 4 played to the end.
//
// LastError codes: 0 none, 1 decoder error (not MPEG audio, decoder could
// not start), 2 call not allowed in this mode, 3 input cannot be opened or
// read (missing file, name too long, stream without a read callback), 4 seek
// on a non-seekable input, 5 output device failure (unknown device code, bad
// or too long output file name, no sound device), 254 empty file name.
//
// Output devices: 0 the desktop's audio output (PulseAudio, else ALSA),
// 2 raw PCM, signed 16-bit native endian, interleaved, to the named file.

#ifdef __cplusplus
extern "C" {
#endif

#define MPEGDLL_API __attribute__((visibility("default")))

enum {
  kMpegNameMax = 511,       // characters of a file name for Open
  kMpegOutNameMax = 259,    // characters of an output file name
  kMpegModePlaying = 3,
};

// Stream mode (Open with stream 1 and no name): the data comes from these
// callbacks, ctx being the context passed to Open. Each answers -1 when the
// caller has nothing to offer; a stream whose seek answers -1 is read once,
// front to back. Read, seek and close are called on the playback thread too.
// Seek takes and answers a byte offset from the start, size is in bytes.
typedef int (*MpegStreamOpenFn)(void* ctx);
typedef int (*MpegStreamCloseFn)(void* ctx);
typedef int (*MpegStreamRestartFn)(void* ctx);
typedef int (*MpegStreamSizeFn)(void* ctx);
typedef int (*MpegStreamSeekFn)(void* ctx, int pos);
typedef int (*MpegStreamReadFn)(void* ctx, void* buffer, int size);

MPEGDLL_API int init(void);
MPEGDLL_API void deinit(void);
MPEGDLL_API void Open(const char* name, int stream, MpegStreamOpenFn onOpen, MpegStreamCloseFn onClose,
                      MpegStreamRestartFn onRestart, MpegStreamSizeFn onSize, MpegStreamSeekFn onSeek,
                      MpegStreamReadFn onRead, void* ctx);
MPEGDLL_API int Play(int startPos, int endPos, unsigned char* endOfTrack);
MPEGDLL_API void Stop(void);
MPEGDLL_API void Restart(void);
MPEGDLL_API void Close(void);
MPEGDLL_API void Pause(int resume);
MPEGDLL_API void SetPriority(int priority);
MPEGDLL_API void SetOutputDevice(int device, const char* fileName);
MPEGDLL_API int GetPlayerMode(void);
MPEGDLL_API int GetCurrentPos(void);
MPEGDLL_API int GetLength(void);
MPEGDLL_API int LastError(void);
MPEGDLL_API int GetFrequency(void);
MPEGDLL_API int GetBitrate(void);
MPEGDLL_API int GetLayer(void);
MPEGDLL_API void ResetPlayerMode(void);
MPEGDLL_API void Seek(int pos);

#ifdef __cplusplus
}
#endif
