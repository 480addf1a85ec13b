#pragma once

#include "shell/page_button.h"

// The button of the page shown, and the other two.
PageButton::Colours shownButtonColours();
PageButton::Colours otherButtonColours();

