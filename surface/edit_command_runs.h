#pragma once

#include "surface/edit_commands.h"
#include "surface/tool_context.h"

#include <optional>

// The edit commands on the selection, each one undo step: the clipboard's,
// deleting and selecting, lining up, and nudging by the keys. The grid's
// commands are the design page's own preferences, not these.

// Whether the command can act now: greyed in the menu otherwise.
bool canRunCommand(const ToolContext& context, const ClipboardRole& clipboard, EditCommand command);

// Runs it; a paste from the context menu goes to the point of the client
// area where the menu was asked for.
void runCommand(ToolContext& context, ClipboardRole& clipboard, StatusRole& status, EditCommand command,
                std::optional<Point> at);
