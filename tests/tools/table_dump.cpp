// Prints the rows of a table file, one line per row: "table rank score first-name|second-name"
// (names as their Windows-1250 bytes), or "rejected" when the game would not accept the file.
// Used by the end-to-end tests to look into the files the real game writes.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "core/scores/table_merge.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: table_dump FILE\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  const auto tables = veltoro::accepted_tables(bytes);
  if (!tables) {
    std::printf("rejected\n");
    return 1;
  }
  for (int t = 0; t < veltoro::table_count; ++t) {
    for (int r = 1; r <= veltoro::table_rows; ++r) {
      const veltoro::tscore_row& row = tables->at(t, r);
      const auto first = row.names[+1].view();
      const auto second = row.names[-1].view();
      std::printf("%d %d %u %.*s|%.*s\n", t, r, row.score, static_cast<int>(first.size()),
                  first.data(), static_cast<int>(second.size()), second.data());
    }
  }
  return 0;
}
