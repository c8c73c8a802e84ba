#pragma once
#include <SDL_audio.h>

#include <chrono>
#include <cstdint>
#include <span>
#include <thread>

namespace veltoro {

// The one sound device: 44 100 Hz, signed 16-bit, stereo, fed through SDL's audio queue. When no
// device opens, not even with SDL's dummy driver, sounds are silent; never an error. At rest the
// device is closed, so SDL's audio thread does not wake the machine to feed it silence; the next
// cue opens it again.
class SdlSound {
 public:
  // How long the device stays open after the end of the last cue.
  static constexpr std::chrono::milliseconds default_rest_after{1500};

  // Chooses the sound driver and opens the device (after SDL itself is initialised): the
  // player's SDL_AUDIODRIVER, or the sound servers, then ALSA when there is a sound card; the
  // dummy driver when none of them opens a device.
  explicit SdlSound(std::chrono::milliseconds rest_after = default_rest_after);
  ~SdlSound();
  SdlSound(const SdlSound&) = delete;
  SdlSound& operator=(const SdlSound&) = delete;

  // Stops what is playing and starts samples (interleaved stereo), opening the device first when
  // it rests; with wait, returns when the queue has run dry and the clip's own length has passed.
  void play(std::span<const int16_t> samples, bool wait);

  // Closes the device when the last cue ended at least rest_after ago; for the idle loop. The
  // closing, which waits for SDL's audio thread to finish its buffer, runs on a thread of its own.
  void rest_when_idle();

  // Milliseconds until rest_when_idle will close the device (0 when it is due), or -1 when the
  // device is closed already: how long the idle loop may sleep before it must close it.
  int64_t rest_in_ms() const;

  // The driver that plays the cues ("" when they are silent).
  const char* driver() const { return started_ ? SDL_GetCurrentAudioDriver() : ""; }

  // Whether the device is open now (it rests closed between cues).
  bool is_open() const { return device_ != 0; }

  // Bytes of the cue not yet taken by the device (0 when it is closed).
  uint32_t queued_bytes() const { return device_ != 0 ? SDL_GetQueuedAudioSize(device_) : 0; }

 private:
  bool start_driver(const char* name);
  bool open_device();

  std::chrono::milliseconds rest_after_;
  bool started_ = false;  // SDL's audio runs with a driver that opened a device
  SDL_AudioDeviceID device_ = 0;
  std::thread closing_;  // closes the device that went to rest
  std::chrono::steady_clock::time_point rest_from_{};
};

}  // namespace veltoro
