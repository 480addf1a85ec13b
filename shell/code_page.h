#pragma once

#include "document/design_document.h"

#include <QObject>

class CodeView;

// The code page's program: the design's, generated into the code view when
// the page is shown and again after every change while it stays shown,
// whatever made the change (a key that deletes, an undo, an opened file). A
// step that changes many components regenerates once, after it ends; a
// change while the page is hidden only marks the program stale.
class CodePage final : public QObject, private DesignObserver {
public:
    CodePage(DesignDocument& document, CodeView& view);
    ~CodePage() override;
    CodePage(const CodePage&) = delete;
    CodePage& operator=(const CodePage&) = delete;

    // Shown: the view holds the program of the design as it stands.
    void show();
    void hide();

private:
    void componentAdded(const ComponentRecord&) override { changed(); }
    void componentChanged(const ComponentRecord&, const ComponentRecord&) override { changed(); }
    void windowChanged(const WindowRecord&, const WindowRecord&) override { changed(); }
    void designCleared() override { changed(); }

    void changed();
    // Generates the program into the view, keeping the lines the user looks at.
    void regenerate();

    DesignDocument& document_;
    CodeView& view_;
    bool shown_ = false;
    bool stale_ = true;
    bool queued_ = false;
};
