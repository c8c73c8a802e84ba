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

}  // namespace veltoro
