#pragma once

#include <vector>

class QWidget;

// Buttons at the right end of the page strip, side by side in the order they
// were added, the last one against the main window's right edge. The page
// buttons hold the strip's left end; these follow its right end as the
// window is resized.
class StripEnd {
public:
    void add(QWidget* button);
    void place(int clientWidth) const;

private:
    std::vector<QWidget*> buttons_;
};
