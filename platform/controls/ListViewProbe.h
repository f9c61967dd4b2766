// List view contributions to the automation dump: its line and row lines, cell texts as tap targets,
// and cell rectangles for tapcell.
#pragma once

namespace plat::controls {

// Lists every row up to this count; longer lists dump the rows in view only.
constexpr int kDumpAllRowsLimit = 1000;

void RegisterListViewProbe();

}  // namespace plat::controls
