#pragma once
#include <SDL_gamecontroller.h>
#include <SDL_joystick.h>

#include <optional>
#include <vector>

#include "core/pad/pad_keys.h"
#include "platform/platform.h"

union SDL_Event;

namespace veltoro {

// The gamepads on SDL's game-controller API: every pad SDL knows is opened when it comes (also
// while the game runs) and closed when it goes; its button releases and stick steps are handed
// on as pad buttons.
class SdlPads {
 public:
  SdlPads() = default;
  ~SdlPads();
  SdlPads(const SdlPads&) = delete;
  SdlPads& operator=(const SdlPads&) = delete;

  // Starts SDL's game-controller subsystem; the pads already there arrive as events. False, with
  // nothing started, when SDL cannot read pads here. The pads are read by update alone: SDL's own
  // reading makes every wait for an event wake each millisecond while a pad is plugged in.
  bool start();
  // Reads the pads and looks for pads plugged in or out: their events go to SDL's queue.
  void update();
  // How long a wait for events may last before update must run again: a pad plugged in is read
  // often enough to feel immediate, and a new one is noticed within a second; -1 when the pads
  // were not started.
  int longest_wait_ms() const;
  // Whether start succeeded.
  bool started() const { return started_; }
  // Takes a pad event: opens or closes a pad, or hands a release or stick step to events (when
  // not null). False for an event that is not a pad's.
  bool handle(const SDL_Event& event, WindowEvents* events);
  // How many pads are open.
  std::size_t open_count() const { return pads_.size(); }

 private:
  struct open_pad {
    SDL_JoystickID id;
    SDL_GameController* controller;
    stick_axis across;  // the left stick's x axis
    stick_axis along;   // the left stick's y axis
  };
  void open(int device_index);
  void close(SDL_JoystickID id);
  open_pad* find(SDL_JoystickID id);

  bool started_ = false;
  std::vector<open_pad> pads_;
};

// The pad button a game-controller button stands for, or none for the buttons the game does not
// read.
std::optional<pad_button> pad_button_of(SDL_GameControllerButton button);

}  // namespace veltoro
