// The SDL platform's enlarged window on SDL's off-screen video driver: --scale N makes the window
// N times the frame, every frame pixel a solid N x N block, mouse positions divided back; full
// screen centres the largest whole scale on black and leaves the saved window place alone.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/sdl_platform.h"

namespace veltoro {
namespace {

// Writes down the mouse positions the game is given.
class MouseRecorder final : public WindowEvents {
 public:
  void mouse_down(MouseButton, int x, int y) override { add("down", x, y); }
  void mouse_move(int x, int y) override { add("move", x, y); }
  void mouse_up(MouseButton, int x, int y) override { add("up", x, y); }
  void key_up(uint16_t, uint8_t) override {}
  void timer_tick(TimerId) override {}
  void close_requested() override {}

  std::vector<std::string> calls;

 private:
  void add(const char* what, int x, int y) {
    calls.push_back(std::string(what) + " " + std::to_string(x) + "," + std::to_string(y));
  }
};

// A frame in which no two neighbouring pixels are alike.
Bitmap32 patterned_frame() {
  Bitmap32 frame(frame_width, frame_height);
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x)
      frame.at(x, y) = static_cast<uint32_t>((x * 7919 + y * 104729) & 0xFFFFFF);
  }
  return frame;
}

class ScaledWindow : public ::testing::Test {
 protected:
  void open(const DisplayOptions& display) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    platform = SdlPlatform::open(error, display);
    ASSERT_NE(platform, nullptr) << error;
    platform->set_event_handler(&recorder);
    platform->show();
  }
  void TearDown() override { platform.reset(); }

  SDL_Surface* surface() { return SDL_GetWindowSurface(platform->window()); }
  // The window surface's pixel at (x, y) as 0x00RRGGBB.
  uint32_t shown_pixel(int x, int y) {
    SDL_Surface* s = surface();
    const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
    uint32_t raw = 0;
    std::memcpy(&raw, row + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
    Uint8 r, g, b;
    SDL_GetRGB(raw, s->format, &r, &g, &b);
    return (uint32_t{r} << 16) | (uint32_t{g} << 8) | b;
  }
  // How many window pixels differ from what the view says they show: the frame pixel under
  // them, or black outside the frame.
  int wrong_pixels(const Bitmap32& frame, const FrameView& view) {
    int wrong = 0;
    for (int y = 0; y < surface()->h; ++y) {
      for (int x = 0; x < surface()->w; ++x) {
        const int fx = frame_coordinate(x, view.left, view.scale);
        const int fy = frame_coordinate(y, view.top, view.scale);
        const bool inside = fx >= 0 && fx < frame_width && fy >= 0 && fy < frame_height;
        wrong += shown_pixel(x, y) != (inside ? frame.at(fx, fy) : 0u);
      }
    }
    return wrong;
  }
  void push_mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.windowID = SDL_GetWindowID(platform->window());
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.windowID = SDL_GetWindowID(platform->window());
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }

  MouseRecorder recorder;
  std::unique_ptr<SdlPlatform> platform;
};

TEST_F(ScaledWindow, EachScaleShowsTheFrameInSolidBlocksAndDividesTheMouse) {
  for (int scale = 1; scale <= 4; ++scale) {
    SCOPED_TRACE("scale " + std::to_string(scale));
    open({scale, false});
    int width = 0, height = 0;
    SDL_GetWindowSize(platform->window(), &width, &height);
    EXPECT_EQ(width, frame_width * scale);
    EXPECT_EQ(height, frame_height * scale);
    const WindowRect rect = platform->window_rect();
    EXPECT_GE(rect.outer_width, frame_width * scale) << "centring sees the larger window";

    const Bitmap32 frame = patterned_frame();
    platform->present(frame);
    ASSERT_EQ(surface()->w, frame_width * scale);
    EXPECT_EQ(wrong_pixels(frame, {scale, 0, 0}), 0);

    const int last_x = frame_width * scale - 1, last_y = frame_height * scale - 1;
    push_mouse(SDL_MOUSEMOTION, 0, 0);
    push_mouse(SDL_MOUSEBUTTONDOWN, 480 * scale, 226 * scale);
    push_mouse(SDL_MOUSEBUTTONUP, 480 * scale + scale - 1, 226 * scale + scale - 1);
    push_mouse(SDL_MOUSEMOTION, last_x, last_y);
    push_mouse(SDL_MOUSEMOTION, -1, last_y + 1);  // a drag beyond the window's edge
    platform->process_messages();
    const std::vector<std::string> expected = {"move 0,0", "down 480,226", "up 480,226",
                                               "move 639,479", "move -1,480"};
    EXPECT_EQ(recorder.calls, expected);
    recorder.calls.clear();
    platform.reset();
  }
}

TEST_F(ScaledWindow, FullScreenCentresTheLargestScaleOnBlackAndKeepsTheWindowPlace) {
  open({1, true});
  SDL_Rect screen{};
  ASSERT_EQ(SDL_GetDisplayBounds(0, &screen), 0) << SDL_GetError();
  platform->process_messages();
  const Bitmap32 frame = patterned_frame();
  platform->present(frame);
  ASSERT_EQ(surface()->w, screen.w);
  ASSERT_EQ(surface()->h, screen.h);
  const FrameView view = fitted_view(screen.w, screen.h);
  ASSERT_FALSE(view.plain()) << "the test needs a screen larger than the frame";
  EXPECT_EQ(wrong_pixels(frame, view), 0);

  push_mouse(SDL_MOUSEMOTION, view.left, view.top);
  push_mouse(SDL_MOUSEMOTION, view.left + 480 * view.scale, view.top + 226 * view.scale);
  push_mouse(SDL_MOUSEMOTION, 0, 0);  // on the black border
  platform->process_messages();
  const std::vector<std::string> expected = {
      "move 0,0", "move 480,226",
      "move " + std::to_string(frame_coordinate(0, view.left, view.scale)) + "," +
          std::to_string(frame_coordinate(0, view.top, view.scale))};
  EXPECT_EQ(recorder.calls, expected);

  // The table file's window place goes in and comes back out; the window itself stays put.
  int x_before = 0, y_before = 0;
  SDL_GetWindowPosition(platform->window(), &x_before, &y_before);
  platform->set_window_left(123);
  platform->set_window_top(45);
  const WindowRect rect = platform->window_rect();
  EXPECT_EQ(rect.left, 123);
  EXPECT_EQ(rect.top, 45);
  EXPECT_EQ(rect.outer_width, frame_width) << "a stored place is checked against a plain window";
  EXPECT_EQ(rect.outer_height, frame_height);
  int x_after = 0, y_after = 0;
  SDL_GetWindowPosition(platform->window(), &x_after, &y_after);
  EXPECT_EQ(x_after, x_before);
  EXPECT_EQ(y_after, y_before);
}

}  // namespace
}  // namespace veltoro
