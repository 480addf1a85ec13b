#pragma once

#include "surface/grid_settings.h"

// The grid's preference (显示网格, 吸附到网格, the spacing) in the user's
// settings, $XDG_CONFIG_HOME/Quillform/Quillform.conf: the same for every
// design, and kept across starts. A value missing or unreadable there is the
// default: no grid, no snapping, spacing 8.
GridSettings loadGridPreference();
void saveGridPreference(const GridSettings& grid);
