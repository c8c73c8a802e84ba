#pragma once
#include <string>

namespace make_data {

// Each generator writes its files into the folder dir (which exists) and returns false on the
// first file that could not be written.

// F0V..F7V and F0M..F7M: the large and the small stones in the eight colours.
bool make_stones(const std::string& dir);

// DOSKA: the wooden board seen obliquely, with its 64 hollows.
bool make_board(const std::string& dir);

// POZ_ROZM: the light grey background of every frame.
bool make_background(const std::string& dir);

// MENU: the bevelled wooden frame of every menu window.
bool make_menu(const std::string& dir);

// KURZOR1 and KURZOR2: the board's keyboard cursor and the menu marker.
bool make_cursors(const std::string& dir);

// VELTORO: the title lettering.
bool make_title(const std::string& dir);

// ZNACKA and ZNACKA_M: the emblem and its small copy for the high-score names.
bool make_emblems(const std::string& dir);

// OMREL: the maker's logo.
bool make_logo(const std::string& dir);

// MARTAN, TOLBINA and LIENKA: decorations of high-score names.
bool make_decorations(const std::string& dir);

// PONAD, KAMEN, STLAC, POHYB and AKTIV: the five sound cues.
bool make_sounds(const std::string& dir);

// ICON and icons/NxN/veltoro.png: the program icon (RGBA) in every installed size.
bool make_icons(const std::string& dir);

}  // namespace make_data
