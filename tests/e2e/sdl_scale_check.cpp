// The SDL platform's enlarged window in a private X server without a window manager: --scale N
// makes the window N times the frame, every frame pixel a solid N x N block, mouse positions
// divided back, and shrinks to what fits the screen; full screen centres the largest whole
// scale on black or fills the screen smoothly, leaves the saved window place alone, and F11 or
// F11 switches it on and off without the game seeing the keys.
#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/sdl_platform.h"
#include "x11_readback.h"

namespace veltoro {
namespace {

// Writes down the mouse positions the game is given.
class MouseRecorder final : public WindowEvents {
 public:
  void mouse_down(MouseButton, int x, int y) override { add("down", x, y); }
  void mouse_move(int x, int y) override { add("move", x, y); }
  void mouse_up(MouseButton, int x, int y) override { add("up", x, y); }
  void key_up(uint16_t key, uint8_t) override { calls.push_back("key " + std::to_string(key)); }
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

// An Xvfb of its own (-displayfd: several may run at once); its display is ":<number>".
class PrivateXServer {
 public:
  PrivateXServer(int width, int height) {
    int fds[2];
    if (pipe(fds) != 0)
      return;
    process_ = fork();
    if (process_ == 0) {
      close(fds[0]);
      // Quiet, and never left behind holding the test's output open: it ends with the test.
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      const int quiet = ::open("/dev/null", O_WRONLY);
      dup2(quiet, STDOUT_FILENO);
      dup2(quiet, STDERR_FILENO);
      const std::string fd = std::to_string(fds[1]);
      const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
      // -noreset: the server stays as it is when the last window of one check goes.
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten",
             "tcp", "-noreset", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    char c = 0;
    while (read(fds[0], &c, 1) == 1 && c != '\n')
      number_ += c;
    close(fds[0]);
  }
  ~PrivateXServer() {
    if (process_ > 0) {
      kill(process_, SIGTERM);
      waitpid(process_, nullptr, 0);
    }
  }
  PrivateXServer(const PrivateXServer&) = delete;
  PrivateXServer& operator=(const PrivateXServer&) = delete;
  // The DISPLAY value, empty when the server did not start.
  std::string display() const { return number_.empty() ? "" : ":" + number_; }

 private:
  pid_t process_ = -1;
  std::string number_;
};

// The screen of the private server: room for the window at four times its size.
constexpr int screen_width = 2600;
constexpr int screen_height = 2000;

class ScaledWindow : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { server = new PrivateXServer(screen_width, screen_height); }
  static void TearDownTestSuite() {
    delete server;
    server = nullptr;
  }

  void open(const DisplayOptions& display) {
    ASSERT_FALSE(server->display().empty()) << "Xvfb did not start";
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("DISPLAY", server->display().c_str(), 1);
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
        const int fx = frame_coordinate(x, view.left, view.width, frame_width);
        const int fy = frame_coordinate(y, view.top, view.height, frame_height);
        const bool inside = fx >= 0 && fx < frame_width && fy >= 0 && fy < frame_height;
        wrong += shown_pixel(x, y) != (inside ? frame.at(fx, fy) : 0u);
      }
    }
    return wrong;
  }
  // How many pixels of the window as the X server has them differ from what the view says they
  // show; -1 when the server gives no picture.
  int wrong_on_screen(const Bitmap32& frame, const FrameView& view) {
    const int width = surface()->w, height = surface()->h;
    const std::vector<uint32_t> screen = pixels_on_x_server(platform->window(), width, height);
    if (screen.empty())
      return -1;
    int wrong = 0;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const int fx = frame_coordinate(x, view.left, view.width, frame_width);
        const int fy = frame_coordinate(y, view.top, view.height, frame_height);
        const bool inside = fx >= 0 && fx < frame_width && fy >= 0 && fy < frame_height;
        wrong +=
            screen[static_cast<std::size_t>(y) * width + x] != (inside ? frame.at(fx, fy) : 0u);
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

  void push_key(Uint32 type, SDL_Keycode sym, SDL_Scancode scancode, Uint16 mod) {
    SDL_Event e{};
    e.type = type;
    e.key.windowID = SDL_GetWindowID(platform->window());
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = scancode;
    e.key.keysym.mod = mod;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }
  // Presses and releases a key with the modifiers held.
  void tap_key(SDL_Keycode sym, SDL_Scancode scancode, Uint16 mod = KMOD_NONE) {
    push_key(SDL_KEYDOWN, sym, scancode, mod);
    push_key(SDL_KEYUP, sym, scancode, mod);
  }
  // The game's key releases only: the real pointer of the X server also moves over the window.
  std::vector<std::string> keys() const {
    std::vector<std::string> found;
    for (const std::string& call : recorder.calls) {
      if (call.starts_with("key "))
        found.push_back(call);
    }
    return found;
  }
  // Lets the window settle and forgets what the X server's own pointer did meanwhile.
  void settle() {
    settled_size();
    recorder.calls.clear();
  }
  // The window surface's size once SDL has caught up with the window.
  std::pair<int, int> settled_size() {
    for (int i = 0; i < 50; ++i) {
      platform->process_messages();
      SDL_Delay(10);
    }
    platform->repaint();
    return {surface()->w, surface()->h};
  }

  static PrivateXServer* server;
  MouseRecorder recorder;
  std::unique_ptr<SdlPlatform> platform;
};

PrivateXServer* ScaledWindow::server = nullptr;

TEST_F(ScaledWindow, EachScaleShowsTheFrameInSolidBlocksAndDividesTheMouse) {
  for (int scale = 1; scale <= 4; ++scale) {
    SCOPED_TRACE("scale " + std::to_string(scale));
    ASSERT_NO_FATAL_FAILURE(open({scale, false}));
    int width = 0, height = 0;
    SDL_GetWindowSize(platform->window(), &width, &height);
    EXPECT_EQ(width, frame_width * scale);
    EXPECT_EQ(height, frame_height * scale);
    const WindowRect rect = platform->window_rect();
    EXPECT_GE(rect.outer_width, frame_width * scale) << "centring sees the larger window";

    const Bitmap32 frame = patterned_frame();
    platform->present(frame);
    ASSERT_EQ(surface()->w, frame_width * scale);
    EXPECT_EQ(wrong_pixels(frame, whole_view(scale)), 0);

    const int last_x = frame_width * scale - 1, last_y = frame_height * scale - 1;
    settle();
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
  ASSERT_NO_FATAL_FAILURE(open({1, true, FullScreenFit::sharp}));
  SDL_Rect screen{};
  ASSERT_EQ(SDL_GetDisplayBounds(0, &screen), 0) << SDL_GetError();
  platform->process_messages();
  const Bitmap32 frame = patterned_frame();
  platform->present(frame);
  ASSERT_EQ(surface()->w, screen.w);
  ASSERT_EQ(surface()->h, screen.h);
  const FrameView view = fitted_view(screen.w, screen.h);
  ASSERT_EQ(view.scale, 4) << "2600x2000 holds the frame four times";
  EXPECT_EQ(wrong_pixels(frame, view), 0);

  settle();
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

TEST_F(ScaledWindow, FullScreenToFitFillsTheScreenSmoothlyAndMapsTheMouseBack) {
  ASSERT_NO_FATAL_FAILURE(open({1, true, FullScreenFit::fit}));
  platform->process_messages();
  // Left half red, right half blue: away from the seam the reduction keeps the colours exact.
  Bitmap32 frame(frame_width, frame_height);
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x)
      frame.at(x, y) = x < frame_width / 2 ? 0xFF0000u : 0x0000FFu;
  }
  platform->present(frame);
  ASSERT_EQ(surface()->w, screen_width);
  ASSERT_EQ(surface()->h, screen_height);
  const FrameView view = platform->view();
  EXPECT_TRUE(view.smooth());
  EXPECT_EQ(view.scale, 5) << "enlarged by the next whole scale up, then reduced";
  EXPECT_EQ(view.width, screen_width);
  EXPECT_EQ(view.height, screen_width * 3 / 4) << "the frame's shape is kept";
  EXPECT_EQ(view.top, (screen_height - view.height) / 2);
  EXPECT_EQ(shown_pixel(view.width / 4, screen_height / 2), 0xFF0000u);
  EXPECT_EQ(shown_pixel(view.width * 3 / 4, screen_height / 2), 0x0000FFu);
  EXPECT_EQ(shown_pixel(screen_width / 2, view.top - 1), 0u) << "black above the frame";
  EXPECT_EQ(shown_pixel(screen_width / 2, view.top + view.height), 0u) << "black below it";

  settle();
  // The first window pixel of frame pixel (480, 226), the last one of the frame, and the black
  // border above the frame's top-left corner.
  push_mouse(SDL_MOUSEMOTION, view.left + (480 * view.width + frame_width - 1) / frame_width,
             view.top + (226 * view.height + frame_height - 1) / frame_height);
  push_mouse(SDL_MOUSEMOTION, view.width - 1, view.top + view.height - 1);
  push_mouse(SDL_MOUSEMOTION, 0, view.top - 5);
  platform->process_messages();
  const std::vector<std::string> expected = {"move 480,226", "move 639,479", "move 0,-2"};
  EXPECT_EQ(recorder.calls, expected);
}

TEST_F(ScaledWindow, F11SwitchesFullScreenAndNeverReachesTheGame) {
  ASSERT_NO_FATAL_FAILURE(open({2, false}));
  platform->set_window_left(100);
  platform->set_window_top(70);
  EXPECT_EQ(settled_size(), std::make_pair(2 * frame_width, 2 * frame_height));

  tap_key(SDLK_F11, SDL_SCANCODE_F11);
  platform->process_messages();
  EXPECT_TRUE(platform->full_screen());
  EXPECT_EQ(settled_size(), std::make_pair(screen_width, screen_height));

  tap_key(SDLK_F11, SDL_SCANCODE_F11);
  platform->process_messages();
  EXPECT_FALSE(platform->full_screen());
  EXPECT_EQ(settled_size(), std::make_pair(2 * frame_width, 2 * frame_height))
      << "back at the window's own scale";
  const WindowRect rect = platform->window_rect();
  EXPECT_EQ(rect.left, 100) << "and at its place";
  EXPECT_EQ(rect.top, 70);

  tap_key(SDLK_F11, SDL_SCANCODE_F11);
  platform->process_messages();
  EXPECT_TRUE(platform->full_screen());
  // A held key's repeats switch nothing more; its release is the platform's too.
  push_key(SDL_KEYDOWN, SDLK_F11, SDL_SCANCODE_F11, KMOD_NONE);
  SDL_Event repeat{};
  repeat.type = SDL_KEYDOWN;
  repeat.key.windowID = SDL_GetWindowID(platform->window());
  repeat.key.repeat = 1;
  repeat.key.keysym.sym = SDLK_F11;
  repeat.key.keysym.scancode = SDL_SCANCODE_F11;
  ASSERT_EQ(SDL_PushEvent(&repeat), 1);
  push_key(SDL_KEYUP, SDLK_F11, SDL_SCANCODE_F11, KMOD_NONE);
  platform->process_messages();
  EXPECT_FALSE(platform->full_screen());
  EXPECT_TRUE(keys().empty()) << keys().front();

  // Enter is the game's with any modifier, Alt included, as before.
  tap_key(SDLK_RETURN, SDL_SCANCODE_RETURN);
  tap_key(SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT);
  tap_key(SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, KMOD_RALT);
  platform->process_messages();
  EXPECT_FALSE(platform->full_screen());
  EXPECT_EQ(keys().size(), 3u);
}

// A frame that changes in a few places is sent without SDL's upload, which waits for the X
// server; the screen shows each frame all the same, whether it changed a little or all over.
TEST_F(ScaledWindow, TheScreenShowsEveryFrameWhetherItChangedALittleOrAllOver) {
  struct Case {
    const char* what;
    DisplayOptions display;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"a window", {1, false}},
           {"a window at scale 3", {3, false}},
           {"full screen, centred on black", {1, true, FullScreenFit::sharp}},
       }) {
    SCOPED_TRACE(c.what);
    ASSERT_NO_FATAL_FAILURE(open(c.display));
    settled_size();
    const FrameView view = c.display.fullscreen
                               ? full_screen_view(surface()->w, surface()->h, c.display.fit)
                               : whole_view(c.display.scale);
    Bitmap32 frame = patterned_frame();
    platform->present(frame);
    EXPECT_EQ(wrong_on_screen(frame, view), 0) << "the first frame";

    // A stone's worth in one place and one pixel in the far corner.
    for (int y = 100; y < 132; ++y)
      for (int x = 200; x < 244; ++x)
        frame.at(x, y) ^= 0x00FFFFFFu;
    frame.at(639, 479) ^= 0x0000FF00u;
    platform->present(frame);
    EXPECT_EQ(wrong_on_screen(frame, view), 0) << "a frame changed in two places";

    platform->present(frame);
    EXPECT_EQ(wrong_on_screen(frame, view), 0) << "the same frame again";

    for (uint32_t& pixel : frame.pixels)
      pixel ^= 0x00102030u;
    platform->present(frame);
    EXPECT_EQ(wrong_on_screen(frame, view), 0) << "a frame changed all over";
    platform.reset();
  }
}

}  // namespace
}  // namespace veltoro
