#pragma once

namespace veltoro {

// Whether the page asked for the table file to be saved since the last call (the browser: the
// page was hidden, which may be the last turn the game gets); always false on the desktop,
// whose close request saves.
bool page_asks_for_save();

// Whether the game must save the table file as soon as it changes for good (a finished name, a
// changed setting), since the close may never reach it: in the browser, not on the desktop.
bool saves_as_it_goes();

}  // namespace veltoro
