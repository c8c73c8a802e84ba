#include "core/scores/name_keys.h"

#include <array>
#include <span>

#include "core/keys.h"

namespace veltoro {

namespace {

struct key_character {
  uint16_t key;
  uint8_t character;
};

constexpr key_character unshifted_map[] = {
    {vk::space, ' '},     {vk::multiply, '*'},   {vk::add, '+'},      {vk::subtract, '-'},
    {vk::divide, '/'},    {vk::oem_1, ';'},      {vk::oem_plus, '='}, {vk::oem_comma, ','},
    {vk::oem_minus, '-'}, {vk::oem_period, '.'}, {vk::oem_2, '/'},    {vk::oem_3, '`'},
    {197, '.'},           {vk::oem_4, '['},      {vk::oem_6, ']'},    {vk::oem_7, '\''},
};

constexpr key_character shifted_map[] = {
    {'0', ')'},           {'1', '!'},           {'2', '@'},
    {'3', '#'},           {'4', '$'},           {'5', '%'},
    {'6', '^'},           {'7', '&'},           {'8', '*'},
    {'9', '('},           {vk::oem_1, ':'},     {vk::oem_plus, '+'},
    {vk::oem_comma, '<'}, {vk::oem_minus, '_'}, {vk::oem_period, '>'},
    {vk::oem_2, '?'},     {vk::oem_3, '~'},     {vk::oem_4, '{'},
    {vk::oem_6, '}'},     {vk::oem_7, '"'},
};

uint8_t look_up(const auto& map, uint16_t key) {
  for (const key_character& entry : map) {
    if (entry.key == key)
      return entry.character;
  }
  return 0;
}

struct accented {
  char letter;
  uint8_t lower;
  uint8_t upper;
};

// Windows-1250 codes.
constexpr accented acute_letters[] = {
    {'A', 225, 193}, {'E', 233, 201}, {'I', 237, 205}, {'L', 229, 197},
    {'O', 243, 211}, {'R', 224, 192}, {'U', 250, 218}, {'Y', 253, 221},
};
constexpr accented caron_letters[] = {
    {'A', 228, 196}, {'C', 232, 200}, {'D', 239, 207}, {'E', 236, 204},
    {'L', 190, 188}, {'N', 242, 210}, {'O', 244, 212}, {'R', 248, 216},
    {'S', 154, 138}, {'T', 157, 141}, {'U', 249, 217}, {'Z', 158, 142},
};

// Progress values of the two longer codes in code_state (1 and 2 are the accent states).
constexpr uint8_t tolbina_1 = 10, tolbina_2 = 11, tolbina_3 = 12, tolbina_4 = 13;
constexpr uint8_t martan_1 = 20, martan_2 = 21;

// The four hidden codes: Up alone toggles the emblem; Ctrl+L the ladybird; Ctrl+T, Ctrl+O,
// Ctrl released, L, B the tolbina; Ctrl+M, Ctrl released, A the martan.
constexpr decoration_step decoration_steps[] = {
    {vk::up, 0, any_state, 0, 3},
    {'L', mod_ctrl, any_state, 0, 6},
    {'T', mod_ctrl, any_state, tolbina_1, 0},
    {'O', mod_ctrl, tolbina_1, tolbina_2, 0},
    {vk::control, 0, tolbina_2, tolbina_3, 0},
    {'L', 0, tolbina_3, tolbina_4, 0},
    {'B', 0, tolbina_4, 0, 4},
    {'M', mod_ctrl, any_state, martan_1, 0},
    {vk::control, 0, martan_1, martan_2, 0},
    {'A', 0, martan_2, 0, 5},
};

}  // namespace

uint8_t unshifted_character(uint16_t key) {
  if (key >= '0' && key <= '9')
    return static_cast<uint8_t>(key);
  if (key >= vk::numpad0 && key <= vk::numpad0 + 9)
    return static_cast<uint8_t>('0' + (key - vk::numpad0));
  return look_up(unshifted_map, key);
}

uint8_t shifted_character(uint16_t key) {
  return look_up(shifted_map, key);
}

uint8_t accented_letter(uint8_t accent_state, uint16_t key, bool upper_case) {
  const std::span<const accented> letters =
      accent_state == accent_acute   ? std::span<const accented>(acute_letters)
      : accent_state == accent_caron ? std::span<const accented>(caron_letters)
                                     : std::span<const accented>();
  for (const accented& entry : letters) {
    if (entry.letter == key)
      return upper_case ? entry.upper : entry.lower;
  }
  return 0;
}

const decoration_step* find_decoration_step(uint16_t key, uint8_t modifiers, uint8_t code_state) {
  for (const decoration_step& step : decoration_steps) {
    if (step.key == key && step.modifiers == modifiers &&
        (step.from_state == any_state || step.from_state == code_state))
      return &step;
  }
  return nullptr;
}

}  // namespace veltoro
