#pragma once
#include <cstdint>

namespace veltoro {

// Indexes of the 28 sprites in the sprite store, in load order.
namespace spr {
inline constexpr uint8_t stone_large = 0;  // F0V..F7V: 0 + colour
inline constexpr uint8_t stone_small = 8;  // F0M..F7M: 8 + colour
inline constexpr uint8_t poz_rozm = 16;    // background 640x480
inline constexpr uint8_t omrel = 17;       // maker logo 250x31
inline constexpr uint8_t doska = 18;       // board 525x446
inline constexpr uint8_t kurzor1 = 19;     // board cursor 52x38
inline constexpr uint8_t kurzor2 = 20;     // menu marker 47x51
inline constexpr uint8_t martan = 21;      // decoration 34x25
inline constexpr uint8_t menu = 22;        // menu frame 315x286
inline constexpr uint8_t tolbina = 23;     // decoration 31x25
inline constexpr uint8_t veltoro = 24;     // title 354x107
inline constexpr uint8_t znacka = 25;      // emblem 173x168
inline constexpr uint8_t znacka_m = 26;    // decoration 25x25
inline constexpr uint8_t lienka = 27;      // decoration 30x30
inline constexpr int count = 28;
}  // namespace spr

// Resource names of the sprites in index order (lower case, looked up without regard to case).
inline constexpr const char* sprite_names[spr::count] = {
    "f0v",    "f1v",  "f2v",      "f3v",     "f4v",    "f5v",      "f6v",
    "f7v",    "f0m",  "f1m",      "f2m",     "f3m",    "f4m",      "f5m",
    "f6m",    "f7m",  "poz_rozm", "omrel",   "doska",  "kurzor1",  "kurzor2",
    "martan", "menu", "tolbina",  "veltoro", "znacka", "znacka_m", "lienka"};

// Exact width and height of each sprite.
struct SpriteSize {
  int width;
  int height;
};
inline constexpr SpriteSize sprite_sizes[spr::count] = {
    {44, 32}, {44, 32},   {44, 32},   {44, 32},   {44, 32},   {44, 32}, {45, 33},
    {44, 32}, {26, 20},   {26, 20},   {26, 20},   {26, 20},   {26, 20}, {26, 20},
    {26, 20}, {26, 20},   {640, 480}, {250, 31},  {525, 446}, {52, 38}, {47, 51},
    {34, 25}, {315, 286}, {31, 25},   {354, 107}, {173, 168}, {25, 25}, {30, 30}};

// The transparent key colour of every sprite.
inline constexpr uint32_t transparent_white = 0x00FFFFFFu;

}  // namespace veltoro
