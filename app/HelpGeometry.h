#pragma once
// Where the help window opens. Set at every launch; the help window keeps it up to date
// while the program runs, and nothing stores it.
namespace RuvEvazGlobals {

inline int UHelpLeft = 250;
inline int UHelpTop = 90;
inline int UHelpWidth = 735;
inline int UHelpHeight = 600;

}  // namespace RuvEvazGlobals
