// The shell's part of the automation dump and of the text targets (soft keys, title-bar OK button,
// input-panel keys), and the "sip up|down" words of the screen line.
#pragma once

namespace plat::shell {

// Registers the shell's dump sections, targets and screen words (once per process).
void RegisterShellProbe();

}  // namespace plat::shell
