// Numbers of the Intitule messages the windows' commands and choosers added last, kept here so
// that they are renumbered in one place.
#pragma once

namespace lvx {

inline constexpr int kMsgMenuEdition = 915; // the Edit menu
inline constexpr int kMsgAnnuler = 916;     // undo the last edit of the room
inline constexpr int kMsgRetablir = 917;    // redo it

} // namespace lvx
