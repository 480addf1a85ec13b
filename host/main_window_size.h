#pragma once

#include "host/host_types.h"

// The main window's outer size as it is built, before the start-up sequence
// sets its height.
inline constexpr Size mainWindowStartSize{1089, 630};
