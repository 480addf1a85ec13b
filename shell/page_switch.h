#pragma once

#include "document/status_texts.h"
#include "shell/page_button.h"

class MainWindow;

// The button of the page shown, and the other two.
PageButton::Colours shownButtonColours();
PageButton::Colours otherButtonColours();

// Shows page 1 (design), 2 (code, generated afresh every time) or 3 (about).
void switchPage(MainWindow& window, int page);

void showDefaultHint(MainWindow& window);
