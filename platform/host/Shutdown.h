// Closing every window normally at the end of a run (script end, quit, the desktop close button).
#pragma once

namespace plat::host {

// One round, run while the program idles: cancels a stylus operation in progress (WM_CANCELMODE to
// the capture window), posts WM_CLOSE to the front-most non-shell top-level window (so a modal dialog
// or message box ends before its owner), and once no such window is left posts WM_QUIT. Returns false
// when the program still runs after many rounds (it refuses to close).
bool CloseRound();
void ResetCloseRounds();

}  // namespace plat::host
