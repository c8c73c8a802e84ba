// The gamepad: each release goes to the keyboard's handler as the key releases it stands for.
#include <string>

#include "core/pad/pad_keys.h"
#include "core/scores/name_editor.h"
#include "core/scores/name_pad.h"
#include "game/tvel.h"

namespace veltoro {

void Tvel::pad_release(pad_button button) {
  if (starting() || screen_state != screen::name_entry) {
    const KeyRelease key = pad_menu_key(button);
    FormFormKeyUp(key.code, key.modifiers);
    return;
  }
  const name_editor editor{std::string(edit_entry.names[edit_field].view()), edit_cursor,
                           code_state};
  for (const KeyRelease& key : name_pad_keys(editor, button)) {
    FormFormKeyUp(key.code, key.modifiers);
    if (screen_state != screen::name_entry)
      break;
  }
}

}  // namespace veltoro
