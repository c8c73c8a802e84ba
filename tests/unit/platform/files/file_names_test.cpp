// The names a save gives files beside the table file: made and read back alike in narrow and
// wide characters.
#include "platform/files/file_names.h"

#include <gtest/gtest.h>

#include <string>

namespace veltoro {
namespace {

template <class Char>
std::basic_string<Char> as(const std::string& ascii) {
  return std::basic_string<Char>(ascii.begin(), ascii.end());
}

template <class Char>
void check_names() {
  const std::basic_string<Char> file = as<Char>("veltoro.tab");
  EXPECT_EQ(temporary_name<Char>(file, 4242, 7), as<Char>(".veltoro.tab.4242-7.tmp"));
  EXPECT_EQ(temporary_owner<Char>(temporary_name<Char>(file, 4242, 107), file), 4242u);
  struct Case {
    const char* name;
    uint64_t owner;  // 0: not a temporary name of the file
  };
  const Case cases[] = {
      {".veltoro.tab.17-0.tmp", 17},
      {".veltoro.tab.17-12.tmp", 17},
      {".veltoro.tab.-0.tmp", 0},
      {".veltoro.tab.17-.tmp", 0},
      {".veltoro.tab.17.tmp", 0},
      {".veltoro.tab.1x-0.tmp", 0},
      {".veltoro.tab.17-0x.tmp", 0},
      {".veltoro.tab.17-0-1.tmp", 0},
      {".veltoro.tab.0-0.tmp", 0},
      {".other.tab.17-0.tmp", 0},
      {"veltoro.tab.17-0.tmp", 0},
      {".veltoro.tab.17-0.tmpx", 0},
      {".veltoro.tab.99999999999999999999999-0.tmp", 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(temporary_owner<Char>(as<Char>(c.name), file), c.owner) << c.name;
  EXPECT_EQ(keepsake_name<Char>(file, 0, 1700000000, 42), as<Char>("veltoro.tab.rejected"));
  EXPECT_EQ(keepsake_name<Char>(file, 3, 1700000000, 42), as<Char>("veltoro.tab.rejected.3"));
  EXPECT_EQ(keepsake_name<Char>(file, numbered_keepsakes + 2, 1700000000, 42),
            as<Char>("veltoro.tab.rejected.1700000000-42-2"));
}

TEST(FileNames, TemporaryAndKeepsakeNamesAreMadeAndReadBackInNarrowCharacters) {
  check_names<char>();
}

TEST(FileNames, TemporaryAndKeepsakeNamesAreMadeAndReadBackInWideCharacters) {
  check_names<wchar_t>();
}

}  // namespace
}  // namespace veltoro
