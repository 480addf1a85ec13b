#pragma once

#include "document/design_document.h"

// Makes `to` the same design as `from` through its mutators, so its
// observers hear of every step: cleared, each component added and set in
// number order (deleted ones included, so numbering goes on alike), then
// the window.
void copyDesign(const DesignDocument& from, DesignDocument& to);
