// Prints the rows of a table file, one line per row: "table rank score first-name|second-name"
// (names as their Windows-1250 bytes), or "rejected" when the game would not accept the file.
// With --settings first, prints instead the stored settings of an accepted file, one line:
// "kinds K1 K2 colours C1 C2 table T window TOP LEFT".
// Used by the end-to-end tests to look into the files the real game writes.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <span>
#include <vector>

#include "core/scores/table_image.h"
#include "core/scores/table_merge.h"

int main(int argc, char** argv) {
  const bool settings = argc == 3 && std::strcmp(argv[1], "--settings") == 0;
  if (argc != 2 && !settings) {
    std::fprintf(stderr, "usage: table_dump [--settings] FILE\n");
    return 2;
  }
  std::ifstream in(argv[argc - 1], std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  const auto tables = veltoro::accepted_tables(bytes);
  if (!tables) {
    std::printf("rejected\n");
    return 1;
  }
  if (settings) {
    const veltoro::table_trailer trailer =
        veltoro::decode_trailer(std::span<const uint8_t, veltoro::table_trailer_size>(
            bytes.data() + veltoro::table_image_size, veltoro::table_trailer_size));
    std::printf("kinds %d %d colours %d %d table %d window %d %d\n", trailer.player1_kind,
                trailer.player2_kind, trailer.player1_colour, trailer.player2_colour,
                trailer.shown_table, trailer.window_top, trailer.window_left);
    return 0;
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
