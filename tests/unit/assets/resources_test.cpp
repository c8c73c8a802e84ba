#include "assets/resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "assets/resource_table.h"

namespace veltoro {
namespace {

namespace fs = std::filesystem;

const fs::path data_dir = fs::path(VELTORO_SOURCE_DIR) / "data";

std::vector<uint8_t> read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The resource name of a data file: its path below data/ without extension.
std::string name_of(const fs::path& file) {
  fs::path relative = fs::relative(file, data_dir);
  return (relative.parent_path() / relative.stem()).generic_string();
}

TEST(Resources, EveryDataFileIsCarriedWithItsExactBytes) {
  int files = 0;
  for (const auto& item : fs::recursive_directory_iterator(data_dir)) {
    if (!item.is_regular_file() || item.path().filename().string().starts_with("."))
      continue;
    ++files;
    const std::string name = name_of(item.path());
    SCOPED_TRACE(name);
    const std::vector<uint8_t> expected = read_file(item.path());
    const std::span<const uint8_t> carried = find_resource(name);
    ASSERT_EQ(carried.size(), expected.size());
    EXPECT_TRUE(std::equal(carried.begin(), carried.end(), expected.begin()));
  }
  EXPECT_EQ(static_cast<size_t>(files), resource_table().size());
}

TEST(Resources, NamesAreFoundWithoutRegardToCase) {
  const std::span<const uint8_t> reference = find_resource("POZ_ROZM");
  ASSERT_FALSE(reference.empty());
  for (const char* spelling : {"poz_rozm", "Poz_Rozm", "pOZ_rOZM"}) {
    const std::span<const uint8_t> found = find_resource(spelling);
    EXPECT_EQ(found.data(), reference.data()) << spelling;
    EXPECT_EQ(found.size(), reference.size()) << spelling;
  }
  EXPECT_FALSE(find_resource("icons/48x48/VELTORO").empty());
  EXPECT_NE(find_resource("icons/48x48/veltoro").data(), find_resource("veltoro").data());
}

TEST(Resources, UnknownOrPartialNamesFindNothing) {
  for (const char* name :
       {"", "poz_rozm.png", "poz_roz", "poz_rozmx", "48x48/veltoro", "icons", "nothing"}) {
    EXPECT_TRUE(find_resource(name).empty()) << name;
  }
}

}  // namespace
}  // namespace veltoro
