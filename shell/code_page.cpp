#include "shell/code_page.h"

#include "codegen/generate_program.h"
#include "shell/code_view.h"

CodePage::CodePage(DesignDocument& document, CodeView& view) : document_(document), view_(view)
{
    document_.addObserver(*this);
}

CodePage::~CodePage()
{
    document_.removeObserver(*this);
}

void CodePage::show()
{
    shown_ = true;
    if (stale_)
        regenerate();
}

void CodePage::hide()
{
    shown_ = false;
}

void CodePage::changed()
{
    stale_ = true;
    if (!shown_ || queued_)
        return;
    // After the step: an undo or an opened design changes the document many
    // times over, and the program is wanted once, of the design it leaves.
    queued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            queued_ = false;
            if (shown_ && stale_)
                regenerate();
        },
        Qt::QueuedConnection);
}

void CodePage::regenerate()
{
    const int top = view_.firstVisibleLine();
    view_.putProgram(generateProgram(document_));
    view_.setFirstVisibleLine(top);
    stale_ = false;
}
