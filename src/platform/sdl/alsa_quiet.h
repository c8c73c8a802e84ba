#pragma once

namespace veltoro {

// While one lives, the ALSA library's own error printer is silenced, so opening a sound device
// that fails prints nothing to stderr; it does nothing when the library is not installed.
class AlsaErrorsSilenced {
 public:
  // Loads the library, if it is there, and silences its errors.
  AlsaErrorsSilenced();
  // Gives the library its default error printer back.
  ~AlsaErrorsSilenced();
  AlsaErrorsSilenced(const AlsaErrorsSilenced&) = delete;
  AlsaErrorsSilenced& operator=(const AlsaErrorsSilenced&) = delete;

  // Whether ALSA sees at least one sound card (false also without the library).
  bool has_sound_card() const;

 private:
  void* library_ = nullptr;
};

}  // namespace veltoro
