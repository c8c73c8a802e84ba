#include "platform/sdl/sdl_pads.h"

#include <SDL.h>

#include <algorithm>

namespace veltoro {

std::optional<pad_button> pad_button_of(SDL_GameControllerButton button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return pad_button::up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return pad_button::down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return pad_button::left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return pad_button::right;
    case SDL_CONTROLLER_BUTTON_A:
      return pad_button::a;
    case SDL_CONTROLLER_BUTTON_B:
      return pad_button::b;
    case SDL_CONTROLLER_BUTTON_START:
      return pad_button::start;
    case SDL_CONTROLLER_BUTTON_BACK:
      return pad_button::back;
    default:
      return std::nullopt;
  }
}

SdlPads::~SdlPads() {
  for (const open_pad& pad : pads_)
    SDL_GameControllerClose(pad.controller);
  if (started_)
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

namespace {

// A pad's input is read this often while one is plugged in, and SDL looks for a new pad this
// often while none is.
constexpr int pad_read_ms = 10;
constexpr int pad_search_ms = 1000;

}  // namespace

bool SdlPads::start() {
  if (!started_) {
    SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, "0");
    started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  }
  return started_;
}

void SdlPads::update() {
  if (started_)
    SDL_GameControllerUpdate();
}

int SdlPads::longest_wait_ms() const {
  if (!started_)
    return -1;
  return pads_.empty() ? pad_search_ms : pad_read_ms;
}

SdlPads::open_pad* SdlPads::find(SDL_JoystickID id) {
  const auto at =
      std::find_if(pads_.begin(), pads_.end(), [id](const open_pad& pad) { return pad.id == id; });
  return at == pads_.end() ? nullptr : &*at;
}

void SdlPads::open(int device_index) {
  if (find(SDL_JoystickGetDeviceInstanceID(device_index)) != nullptr)
    return;
  SDL_GameController* controller = SDL_GameControllerOpen(device_index);
  if (controller == nullptr)
    return;
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  pads_.push_back({id, controller, {}, {}});
}

void SdlPads::close(SDL_JoystickID id) {
  const auto at =
      std::find_if(pads_.begin(), pads_.end(), [id](const open_pad& pad) { return pad.id == id; });
  if (at == pads_.end())
    return;
  SDL_GameControllerClose(at->controller);
  pads_.erase(at);
}

bool SdlPads::handle(const SDL_Event& event, WindowEvents* events) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      open(event.cdevice.which);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      close(event.cdevice.which);
      return true;
    case SDL_CONTROLLERBUTTONUP: {
      const auto button =
          pad_button_of(static_cast<SDL_GameControllerButton>(event.cbutton.button));
      if (button && events != nullptr && find(event.cbutton.which) != nullptr)
        events->pad_released(*button);
      return true;
    }
    case SDL_CONTROLLERAXISMOTION: {
      open_pad* pad = find(event.caxis.which);
      if (pad == nullptr)
        return true;
      int step = 0;
      pad_button negative = pad_button::left;
      pad_button positive = pad_button::right;
      if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
        step = pad->across.move(event.caxis.value);
      } else if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
        step = pad->along.move(event.caxis.value);  // negative is up
        negative = pad_button::up;
        positive = pad_button::down;
      }
      if (step != 0 && events != nullptr)
        events->pad_released(step < 0 ? negative : positive);
      return true;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERDEVICEREMAPPED:
    case SDL_JOYAXISMOTION:
    case SDL_JOYBALLMOTION:
    case SDL_JOYHATMOTION:
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
    case SDL_JOYDEVICEADDED:
    case SDL_JOYDEVICEREMOVED:
    case SDL_JOYBATTERYUPDATED:
    case SDL_CONTROLLERTOUCHPADDOWN:
    case SDL_CONTROLLERTOUCHPADMOTION:
    case SDL_CONTROLLERTOUCHPADUP:
    case SDL_CONTROLLERSENSORUPDATE:
      return true;
    default:
      return false;
  }
}

}  // namespace veltoro
