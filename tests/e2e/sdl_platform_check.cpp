// The SDL platform itself, on SDL's off-screen video driver: what the pump hands to the game for
// each kind of SDL event, pumping from inside a handler, frames in the window surface, the
// timers in the pump, the window's place and the end of the process.
#include <SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/sdl_sound.h"
#include "platform/sdl/window_setup.h"

namespace veltoro {
namespace {

// Writes down every call as a line of text.
class Recorder final : public WindowEvents {
 public:
  void mouse_down(MouseButton button, int x, int y) override {
    add("down " + name(button) + " " + std::to_string(x) + "," + std::to_string(y));
  }
  void mouse_move(int x, int y) override {
    add("move " + std::to_string(x) + "," + std::to_string(y));
  }
  void mouse_up(MouseButton button, int x, int y) override {
    add("up " + name(button) + " " + std::to_string(x) + "," + std::to_string(y));
  }
  void key_up(uint16_t key, uint8_t modifiers) override {
    add("key " + std::to_string(key) + " " + std::to_string(modifiers));
  }
  void timer_tick(TimerId timer) override {
    add(timer == TimerId::polozka ? "tick polozka" : "tick uvodhry");
  }
  void close_requested() override { add("close"); }

  std::vector<std::string> calls;
  std::function<void(const std::string&)> after_call;  // runs after each call is written down

 private:
  static std::string name(MouseButton button) {
    switch (button) {
      case MouseButton::left:
        return "left";
      case MouseButton::right:
        return "right";
      case MouseButton::middle:
        return "middle";
      default:
        return "other";
    }
  }
  void add(const std::string& call) {
    calls.push_back(call);
    if (after_call)
      after_call(call);
  }
};

class SdlPlatformCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    platform = SdlPlatform::open(error);
    ASSERT_NE(platform, nullptr) << error;
    platform->set_event_handler(&recorder);
    window_id = SDL_GetWindowID(platform->window());
  }
  void TearDown() override { platform.reset(); }

  void push(SDL_Event event) {
    event.common.timestamp = SDL_GetTicks();
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
  }
  void push_button(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = window_id;
    e.button.button = button;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    push(e);
  }
  void push_motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = window_id;
    e.motion.x = x;
    e.motion.y = y;
    push(e);
  }
  void push_key(Uint32 type, SDL_Keycode sym, SDL_Scancode scancode, Uint16 mod) {
    SDL_Event e{};
    e.type = type;
    e.key.windowID = window_id;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = scancode;
    e.key.keysym.mod = mod;
    push(e);
  }
  void push_window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = window_id;
    e.window.event = what;
    push(e);
  }
  void push_quit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    push(e);
  }
  // The window surface's pixel at (x, y) as 0x00RRGGBB.
  uint32_t shown_pixel(int x, int y) {
    SDL_Surface* surface = SDL_GetWindowSurface(platform->window());
    const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
    uint32_t raw = 0;
    std::memcpy(&raw, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
    Uint8 r, g, b;
    SDL_GetRGB(raw, surface->format, &r, &g, &b);
    return (uint32_t{r} << 16) | (uint32_t{g} << 8) | b;
  }

  Recorder recorder;
  std::unique_ptr<SdlPlatform> platform;
  Uint32 window_id = 0;
};

// In a child process (the noted signal stays for the rest of the process): each ending signal
// becomes one close request at the next pump, and the process goes on until the game ends it.
TEST_F(SdlPlatformCheck, AnEndingSignalBecomesACloseRequestAtTheNextPump) {
  for (const int number : {SIGHUP, SIGTERM, SIGINT, SIGQUIT, SIGUSR1, SIGXFSZ}) {
    SCOPED_TRACE(strsignal(number));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      recorder.calls.clear();
      raise(number);
      raise(SIGPIPE);  // ignored: a reader of stderr going away is no reason to end
      if (!recorder.calls.empty())
        _exit(10);  // nothing happens inside the handler itself
      platform->process_messages();
      _exit(recorder.calls == std::vector<std::string>{"close"} ? 0 : 11);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
  }
}

TEST(SdlPlatformSignals, ASignalIgnoredAtTheStartStaysIgnored) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    signal(SIGHUP, SIG_IGN);  // as nohup starts a program
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    auto platform = SdlPlatform::open(error);
    if (platform == nullptr)
      _exit(12);
    struct sigaction hup {
    }, term{};
    sigaction(SIGHUP, nullptr, &hup);
    sigaction(SIGTERM, nullptr, &term);
    _exit(hup.sa_handler == SIG_IGN && term.sa_handler != SIG_DFL ? 0 : 13);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(SdlPlatformCheck, EachEventReachesTheGameAsTheWindowsViewOfIt) {
  push_motion(10, 20);
  push_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 11, 21);
  push_button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 12, 22);
  push_button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 0, 479);
  push_button(SDL_MOUSEBUTTONUP, SDL_BUTTON_X1, 639, 0);
  push_key(SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_A, KMOD_LSHIFT);  // presses are not the game's
  push_key(SDL_KEYUP, SDLK_a, SDL_SCANCODE_A, KMOD_LSHIFT);
  push_key(SDL_KEYUP, SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, KMOD_LSHIFT);
  push_key(SDL_KEYUP, SDLK_AUDIOPLAY, SDL_SCANCODE_AUDIOPLAY, KMOD_NONE);  // no code: dropped
  push_key(SDL_KEYUP, SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, KMOD_LCTRL | KMOD_RALT);
  push_window(SDL_WINDOWEVENT_EXPOSED);  // a repaint, nothing for the game
  push_window(SDL_WINDOWEVENT_CLOSE);
  push_quit();  // the last window closed, or the Wayland compositor gone
  platform->process_messages();
  const std::vector<std::string> expected = {"move 10,20",     "down right 11,21",
                                             "up right 12,22", "down middle 0,479",
                                             "up other 639,0", "key 65 1",
                                             "key 16 0",       "key 13 6",
                                             "close",          "close"};
  EXPECT_EQ(recorder.calls, expected);
}

TEST_F(SdlPlatformCheck, AHandlerPumpingFromInsideGetsTheRestOnce) {
  recorder.after_call = [this](const std::string& call) {
    if (call == "move 1,1")
      platform->process_messages();  // as the glide loop does between frames
  };
  push_motion(1, 1);
  push_motion(2, 2);
  push_motion(3, 3);
  platform->process_messages();
  push_motion(4, 4);
  platform->process_messages();
  const std::vector<std::string> expected = {"move 1,1", "move 2,2", "move 3,3", "move 4,4"};
  EXPECT_EQ(recorder.calls, expected);
}

TEST_F(SdlPlatformCheck, TheWindowShowsTheLastPresentedFrame) {
  platform->show();
  EXPECT_EQ(shown_pixel(0, 0), empty_background);
  EXPECT_EQ(shown_pixel(639, 479), empty_background);

  Bitmap32 frame(frame_width, frame_height);
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x)
      frame.at(x, y) = static_cast<uint32_t>((x * 7 + y * 13) & 0xFFFFFF) ^ 0x00A05010u;
  }
  platform->present(frame);
  for (const auto& [x, y] : {std::pair{0, 0}, {639, 0}, {0, 479}, {639, 479}, {321, 240}})
    EXPECT_EQ(shown_pixel(x, y), frame.at(x, y)) << x << "," << y;

  // The window lost its picture (as when uncovered): an expose shows the frame again, also after
  // the game changed its own buffer without presenting it.
  SDL_Surface* surface = SDL_GetWindowSurface(platform->window());
  SDL_FillRect(surface, nullptr, 0);
  const uint32_t presented = frame.at(5, 5);
  frame.at(5, 5) = ~presented & 0xFFFFFF;
  push_window(SDL_WINDOWEVENT_EXPOSED);
  platform->process_messages();
  EXPECT_EQ(shown_pixel(321, 240), frame.at(321, 240));
  EXPECT_EQ(shown_pixel(5, 5), presented);
  SDL_FillRect(surface, nullptr, 0);
  platform->repaint();
  EXPECT_EQ(shown_pixel(639, 479), frame.at(639, 479));
}

TEST_F(SdlPlatformCheck, TimersTickFromThePumpOncePerPass) {
  EXPECT_FALSE(platform->timer_enabled(TimerId::polozka));
  platform->set_timer(TimerId::polozka, true);
  platform->set_timer(TimerId::uvodhry, true);
  platform->set_timer(TimerId::uvodhry, false);
  EXPECT_TRUE(platform->timer_enabled(TimerId::polozka));
  EXPECT_FALSE(platform->timer_enabled(TimerId::uvodhry));
  platform->process_messages();
  EXPECT_TRUE(recorder.calls.empty()) << "a timer just switched on is not due yet";

  // Blocked for several intervals: one tick, not one per missed interval.
  std::this_thread::sleep_for(std::chrono::milliseconds(350));
  platform->process_messages();
  platform->process_messages();
  EXPECT_EQ(recorder.calls, std::vector<std::string>{"tick polozka"});
}

TEST_F(SdlPlatformCheck, TheWindowMovesWhereTheGameSays) {
  platform->set_window_left(123);
  platform->set_window_top(45);
  const WindowRect rect = platform->window_rect();
  EXPECT_EQ(rect.left, 123);
  EXPECT_EQ(rect.top, 45);
  EXPECT_GE(rect.outer_width, frame_width);
  EXPECT_GE(rect.outer_height, frame_height);
  const ScreenSize screen = platform->screen_size();
  EXPECT_GT(screen.width, 0);
  EXPECT_GT(screen.height, 0);
}

TEST_F(SdlPlatformCheck, SoundsPlayWithAndWithoutWaiting) {
  const std::vector<int16_t> clip(2 * 4410, 1000);  // 100 ms of stereo
  const auto start = std::chrono::steady_clock::now();
  platform->play_sound(1, clip, false);
  platform->play_sound(2, {}, true);
  platform->play_sound(3, clip, true);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100))
      << "a waiting sound lasts at least its own length";
}

// The names of this process's threads.
std::vector<std::string> thread_names() {
  std::vector<std::string> names;
  std::filesystem::path tasks = "/proc/self/task";
  for (const auto& task : std::filesystem::directory_iterator(tasks)) {
    std::ifstream comm(task.path() / "comm");
    std::string name;
    if (std::getline(comm, name))
      names.push_back(name);
  }
  return names;
}

bool an_audio_thread_runs() {
  for (const std::string& name : thread_names())
    if (name.rfind("SDLAudio", 0) == 0)
      return true;
  return false;
}

TEST(SdlSoundRest, TheDeviceRestsClosedAfterTheLastCueAndOpensAgainForTheNext) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_EQ(SDL_Init(0), 0);
  {
    SdlSound sound(std::chrono::milliseconds(50));
    EXPECT_STREQ(sound.driver(), "dummy");
    const std::vector<int16_t> clip(2 * 441, 1000);  // 10 ms of stereo
    sound.play(clip, false);
    sound.rest_when_idle();
    EXPECT_TRUE(sound.is_open()) << "the device stays open right after a cue";
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    sound.rest_when_idle();
    EXPECT_FALSE(sound.is_open()) << "the device rests after 10 ms of cue and 50 ms of quiet";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (an_audio_thread_runs() && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(an_audio_thread_runs()) << "SDL's audio thread ends with the device";

    // The next cue opens the device again, and it plays.
    sound.play(clip, false);
    EXPECT_TRUE(sound.is_open());
    while (sound.queued_bytes() > 0 && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(sound.queued_bytes(), 0u) << "the cue after the rest is taken by the device";
  }
  SDL_Quit();
}

TEST(SdlSoundRest, AWaitingCueAfterARestStillLastsItsLength) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_EQ(SDL_Init(0), 0);
  {
    SdlSound sound(std::chrono::milliseconds(0));
    sound.rest_when_idle();
    ASSERT_FALSE(sound.is_open());
    const std::vector<int16_t> clip(2 * 4410, 1000);  // 100 ms of stereo
    const auto start = std::chrono::steady_clock::now();
    sound.play(clip, true);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
    EXPECT_EQ(sound.queued_bytes(), 0u) << "a waiting cue returns when its samples are taken";
  }
  SDL_Quit();
}

TEST_F(SdlPlatformCheck, EndingTheProcessFromANestedPumpExitsWithStatus0) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        recorder.after_call = [this](const std::string& call) {
          if (call == "move 1,1")
            platform->process_messages();
          if (call == "close")
            platform->end_process(0);
        };
        push_motion(1, 1);
        push_window(SDL_WINDOWEVENT_CLOSE);
        push_motion(2, 2);
        platform->process_messages();
        std::fprintf(stderr, "still running\n");
        std::exit(3);
      },
      ::testing::ExitedWithCode(0), "^$");
}

}  // namespace
}  // namespace veltoro
