// The gamepad on the SDL platform, driven by SDL's virtual joystick of the game-controller type
// (no display, no device): hot-plug, the buttons' releases, the stick's steps and what the pump
// hands to the game.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/sdl_pads.h"
#include "platform/sdl/sdl_platform.h"

namespace veltoro {
namespace {

// Writes down the pad releases (and, as "key", any key release) it is given.
class PadRecorder final : public WindowEvents {
 public:
  void mouse_down(MouseButton, int, int) override {}
  void mouse_move(int, int) override {}
  void mouse_up(MouseButton, int, int) override {}
  void key_up(uint16_t key, uint8_t) override { calls.push_back("key " + std::to_string(key)); }
  void pad_released(pad_button button) override {
    static const char* const names[] = {"up", "down", "left", "right", "a", "b", "start", "back"};
    calls.push_back(names[static_cast<int>(button)]);
  }
  void timer_tick(TimerId) override {}
  void close_requested() override { calls.push_back("close"); }

  std::vector<std::string> calls;
};

// A virtual pad with every button and axis of SDL's game controller.
class VirtualPad {
 public:
  VirtualPad() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Veltoro test pad";
    device_index_ = SDL_JoystickAttachVirtualEx(&desc);
    if (device_index_ >= 0)
      joystick_ = SDL_JoystickOpen(device_index_);
  }
  ~VirtualPad() { detach(); }
  VirtualPad(const VirtualPad&) = delete;
  VirtualPad& operator=(const VirtualPad&) = delete;

  bool attached() const { return joystick_ != nullptr; }
  void detach() {
    if (joystick_ == nullptr)
      return;
    const int index = device_index_;
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    SDL_JoystickDetachVirtual(index);
  }
  void set_button(SDL_GameControllerButton button, bool down) {
    SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0);
  }
  void set_axis(SDL_GameControllerAxis axis, int value) {
    SDL_JoystickSetVirtualAxis(joystick_, axis, static_cast<Sint16>(value));
  }

 private:
  int device_index_ = -1;
  SDL_Joystick* joystick_ = nullptr;
};

// The pads alone, on SDL with no video at all.
class SdlPadsCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
    pads = std::make_unique<SdlPads>();
    ASSERT_TRUE(pads->start()) << SDL_GetError();
  }
  void TearDown() override {
    pad.reset();
    pads.reset();
    SDL_Quit();
  }
  // Pumps SDL and hands every waiting event to the pads, as the platform's pump does.
  void pump() {
    pads->update();
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0)
      pads->handle(event, &recorder);
  }
  void attach() {
    pad = std::make_unique<VirtualPad>();
    ASSERT_TRUE(pad->attached()) << SDL_GetError();
    pump();
  }
  // Presses and releases a button, a pump after each.
  void click(SDL_GameControllerButton button) {
    pad->set_button(button, true);
    pump();
    pad->set_button(button, false);
    pump();
  }
  void tilt(SDL_GameControllerAxis axis, int value) {
    pad->set_axis(axis, value);
    pump();
  }

  PadRecorder recorder;
  std::unique_ptr<SdlPads> pads;
  std::unique_ptr<VirtualPad> pad;
};

TEST_F(SdlPadsCheck, APadPluggedInIsOpenedAndOneUnpluggedClosed) {
  EXPECT_EQ(pads->open_count(), 0u);
  EXPECT_EQ(pads->longest_wait_ms(), 1000) << "a new pad is looked for once a second";
  attach();
  EXPECT_EQ(pads->open_count(), 1u);
  EXPECT_EQ(pads->longest_wait_ms(), 10) << "an open pad is read every 10 ms";
  click(SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"a"}));
  pad->detach();
  pump();
  EXPECT_EQ(pads->open_count(), 0u);
  // Plugged in again while running: read again.
  attach();
  EXPECT_EQ(pads->open_count(), 1u);
  click(SDL_CONTROLLER_BUTTON_B);
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"a", "b"}));
}

TEST_F(SdlPadsCheck, APadIsReadByUpdateAloneNotBySdlsOwnPump) {
  attach();
  pad->set_button(SDL_CONTROLLER_BUTTON_A, true);
  pump();
  pad->set_button(SDL_CONTROLLER_BUTTON_A, false);
  SDL_PumpEvents();  // SDL's pump would wake every millisecond to read pads itself
  SDL_Event event;
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0)
    pads->handle(event, &recorder);
  EXPECT_TRUE(recorder.calls.empty());
  pump();
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"a"}));
}

TEST_F(SdlPadsCheck, EachButtonActsOnItsReleaseAndOthersAreNotRead) {
  attach();
  pad->set_button(SDL_CONTROLLER_BUTTON_START, true);
  pump();
  EXPECT_TRUE(recorder.calls.empty()) << "a press gives nothing";
  pad->set_button(SDL_CONTROLLER_BUTTON_START, false);
  pump();
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"start"}));
  recorder.calls.clear();
  for (const auto button :
       {SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_DOWN,
        SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_CONTROLLER_BUTTON_A,
        SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_BACK, SDL_CONTROLLER_BUTTON_X,
        SDL_CONTROLLER_BUTTON_Y, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_CONTROLLER_BUTTON_GUIDE})
    click(button);
  EXPECT_EQ(recorder.calls,
            (std::vector<std::string>{"up", "down", "left", "right", "a", "b", "back"}));
}

TEST_F(SdlPadsCheck, TheLeftStickStepsPastHalfWayAndAgainOnlyAfterComingBack) {
  attach();
  tilt(SDL_CONTROLLER_AXIS_LEFTX, 20000);
  tilt(SDL_CONTROLLER_AXIS_LEFTX, 32767);  // held over: no second step
  tilt(SDL_CONTROLLER_AXIS_LEFTX, 12000);  // not yet inside a quarter
  tilt(SDL_CONTROLLER_AXIS_LEFTX, 20000);
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"right"}));
  tilt(SDL_CONTROLLER_AXIS_LEFTX, 0);
  tilt(SDL_CONTROLLER_AXIS_LEFTX, -30000);
  tilt(SDL_CONTROLLER_AXIS_LEFTX, 0);
  tilt(SDL_CONTROLLER_AXIS_LEFTY, -30000);  // up is negative
  tilt(SDL_CONTROLLER_AXIS_LEFTY, 0);
  tilt(SDL_CONTROLLER_AXIS_LEFTY, 30000);
  tilt(SDL_CONTROLLER_AXIS_RIGHTX, 30000);  // the right stick is not read
  tilt(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 30000);
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"right", "left", "up", "down"}));
}

// The whole platform on SDL's off-screen video: the pads start with the shown window, and the
// pump hands their releases to the game beside its other events.
TEST(SdlPlatformPads, ThePumpHandsAPadPluggedInAfterTheStartToTheGame) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // SDL hands a pad's input only to a window with the keyboard focus, which an off-screen window
  // never gets.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  std::string error;
  std::unique_ptr<SdlPlatform> platform = SdlPlatform::open(error);
  ASSERT_NE(platform, nullptr) << error;
  PadRecorder recorder;
  platform->set_event_handler(&recorder);
  platform->show();
  platform->process_messages();
  {
    VirtualPad pad;
    ASSERT_TRUE(pad.attached()) << SDL_GetError();
    platform->process_messages();
    pad.set_button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    platform->process_messages();
    pad.set_button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
    platform->process_messages();
    pad.set_axis(SDL_CONTROLLER_AXIS_LEFTY, -32768);
    platform->process_messages();
  }
  platform->process_messages();
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"down", "up"}));
  platform.reset();
  SDL_ResetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS);
}

}  // namespace
}  // namespace veltoro
