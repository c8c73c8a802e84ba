#pragma once
// The names a save gives files beside the one it keeps, made and read back the same way on
// every platform: in narrow characters on Linux, in wide ones on Windows.
#include <cstdint>
#include <string>
#include <string_view>

namespace veltoro {

// A number in the characters of Char.
template <class Char>
std::basic_string<Char> number_text(uint64_t number) {
  std::basic_string<Char> digits;
  do {
    digits.insert(digits.begin(), static_cast<Char>('0' + number % 10));
    number /= 10;
  } while (number != 0);
  return digits;
}

// The text of a narrow literal in the characters of Char.
template <class Char>
std::basic_string<Char> text_of(std::string_view ascii) {
  return std::basic_string<Char>(ascii.begin(), ascii.end());
}

// The n-th temporary name of process pid for a new version of file: ".<file>.<pid>-<n>.tmp".
template <class Char>
std::basic_string<Char> temporary_name(std::basic_string_view<Char> file, uint64_t pid, int n) {
  return text_of<Char>(".") + std::basic_string<Char>(file) + text_of<Char>(".") +
         number_text<Char>(pid) + text_of<Char>("-") + number_text<Char>(static_cast<uint64_t>(n)) +
         text_of<Char>(".tmp");
}

// The process number in a temporary name of file, or 0 when name is not one.
template <class Char>
uint64_t temporary_owner(std::basic_string_view<Char> name, std::basic_string_view<Char> file) {
  const std::basic_string<Char> suffix = text_of<Char>(".tmp");
  if (name.size() <= file.size() + 2 + suffix.size() || name[0] != '.' ||
      name.substr(1, file.size()) != file || name[1 + file.size()] != '.' ||
      !name.ends_with(std::basic_string_view<Char>(suffix)))
    return 0;
  const std::basic_string_view<Char> middle =
      name.substr(file.size() + 2, name.size() - file.size() - 2 - suffix.size());
  const std::size_t dash = middle.find(static_cast<Char>('-'));
  if (dash == std::basic_string_view<Char>::npos || dash == 0 || dash + 1 == middle.size())
    return 0;
  uint64_t pid = 0;
  for (std::size_t i = 0; i < middle.size(); ++i) {
    const Char c = middle[i];
    if (i == dash)
      continue;
    if (c < '0' || c > '9')
      return 0;
    if (i < dash) {
      if (pid > (UINT64_MAX - 9) / 10)
        return 0;
      pid = pid * 10 + static_cast<uint64_t>(c - '0');
    }
  }
  return pid;
}

// How many keepsakes are numbered before their names are made unique by time and process.
inline constexpr int numbered_keepsakes = 1000;

// The n-th name a keepsake of file's rejected bytes may take: "<file>.rejected", then
// ".rejected.1", ".rejected.2"... and past numbered_keepsakes ".rejected.<now>-<pid>-<k>".
template <class Char>
std::basic_string<Char> keepsake_name(std::basic_string_view<Char> file, int n, int64_t now,
                                      uint64_t pid) {
  std::basic_string<Char> name = std::basic_string<Char>(file) + text_of<Char>(".rejected");
  if (n == 0)
    return name;
  if (n < numbered_keepsakes)
    return name + text_of<Char>(".") + number_text<Char>(static_cast<uint64_t>(n));
  return name + text_of<Char>(".") + number_text<Char>(static_cast<uint64_t>(now)) +
         text_of<Char>("-") + number_text<Char>(pid) + text_of<Char>("-") +
         number_text<Char>(static_cast<uint64_t>(n - numbered_keepsakes));
}

}  // namespace veltoro
