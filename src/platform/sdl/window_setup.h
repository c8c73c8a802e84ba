#pragma once
#include <SDL_video.h>

#include <cstdint>
#include <string>

namespace veltoro {

// The window's caption, and the application title the task bar shows.
inline constexpr const char* window_caption = "veltoro";
inline constexpr const char* application_title = "Veltoro 2.0";
// The desktop entry's name without ".desktop", which Wayland takes as the application's id.
inline constexpr const char* desktop_id = "net.veltoro.veltoro";
// What the client area shows before the first frame: the desktop's button-face grey.
inline constexpr uint32_t empty_background = 0x00F0F0F0;

// Starts SDL's video with the game's hints; false, with the reason in error, without a display.
bool start_video(std::string& error);

// Creates the hidden, fixed 640x480 window with caption and icon; nullptr, with the reason in
// error, when it cannot be made.
SDL_Window* create_game_window(std::string& error);

}  // namespace veltoro
