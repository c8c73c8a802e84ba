// The texts of the default high-score rows: the people who made the game, their friends, and the
// nicknames of the computer's levels. Every text fits the 30 characters a name may hold.
#include "core/scores/default_rows.h"

#include "core/search/strengths.h"

namespace veltoro {

const std::array<std::string_view, 10> default_credit_names = {
    "The Veltoro creW", "Pixel painteR", "Stone polisheR", "Board carpenteR", "Sound tinkereR",
    "Rule keepeR",      "Move searcheR", "Menu glideR",    "Bug catcheR",     "Tea breweR"};

const std::array<std::string_view, 10> default_joke_names = {
    "A very sore loseR",   "The cat on the keyS", "Grandma's best frienD", "Nobody in particulaR",
    "The kid next dooR",   "Mister RematcH",      "A sleepy owL",          "Lucky next timE",
    "The one who blinkeD", "Almost a winneR"};

const std::array<std::array<std::string_view, 3>, 5> default_level_names = {{
    {"", "", ""},  // table 0 takes its second names from the joke texts
    {player_kinds[1].name, "AmateuR", "Q.Z.K."},
    {player_kinds[2].name, "PseudomasteR", "DummY"},
    {player_kinds[3].name, "BatmaN", "W.X.J."},
    {player_kinds[4].name, "Nearly-of-a-geniuS", "Possibly a masteR"},
}};

void fill_default_tables(score_tables& tables, RandomSource& random) {
  for (int t = 0; t < table_count; ++t) {
    for (int r = 1; r <= table_rows; ++r) {
      tscore_row& row = tables.at(t, r);
      row.styles[+1] = static_cast<uint8_t>(random.below(8) | (r == 1 ? 0x08 : 0));
      row.styles[-1] = static_cast<uint8_t>(random.below(8));
      row.score = static_cast<uint16_t>(1200 - 100 * r);
      row.names[+1].assign(default_credit_names[r - 1]);
      if (t == 0) {
        row.names[-1].assign(default_joke_names[r - 1]);
      } else {
        // 0 and 1 give the level's own name, 2 and 3 its two nicknames.
        const uint32_t draw = random.below(4);
        row.names[-1].assign(default_level_names[t][draw < 2 ? 0 : draw - 1]);
      }
    }
  }
}

}  // namespace veltoro
