#pragma once
#include <array>
#include <cstdint>
#include <string_view>

namespace veltoro {

// One kind of player: a person, or the computer at one of its four strengths, with the name the
// menus and the high-score rows give it and the search settings the computer plays with.
struct player_kind {
  std::string_view name;
  uint8_t level;  // which terms a move's value has (0, 10, 20, 30)
  uint8_t depth;  // plies searched below the root
};

// The player kinds by number: 0 a person, 1..4 the computer from "RookiE" to "ExperT".
inline constexpr std::array<player_kind, 5> player_kinds = {{
    {"HumaN", 0, 0},
    {"RookiE", 0, 0},
    {"BeginneR", 10, 2},
    {"IntermediatE", 20, 3},
    {"ExperT", 30, 4},
}};

// The kind number of a person.
inline constexpr uint8_t person_kind = 0;
// The largest kind number ("ExperT").
inline constexpr uint8_t last_kind = player_kinds.size() - 1;
// The kind both seats play with in the demonstration match behind the menus ("RookiE").
inline constexpr uint8_t demonstration_kind = 1;

// True when a seat of kind is played by a person; every other kind is the computer.
constexpr bool is_person(uint8_t kind) {
  return kind == person_kind;
}

// The kind kind, or the person for a number out of range.
constexpr const player_kind& kind_of(uint8_t kind) {
  return player_kinds[kind <= last_kind ? kind : person_kind];
}

}  // namespace veltoro
