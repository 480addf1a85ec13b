#pragma once

#include "document/design_document.h"

#include <cstdint>
#include <functional>

// Told after each component copied: how many are done of how many. Making
// the widgets of a large design takes seconds, and this is where a progress
// display can follow.
using CopyProgress = std::function<void(std::int32_t copied, std::int32_t total)>;

// Makes `to` the same design as `from` through its mutators, so its
// observers hear of every step: cleared, each component added and set in
// number order (deleted ones included, so numbering goes on alike), then
// the window.
void copyDesign(const DesignDocument& from, DesignDocument& to, const CopyProgress& progress = {});
