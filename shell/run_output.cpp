/*
 * Collects run output into pending pieces, each tagged as output, error or mark. A single-shot
 * tick shows them every tickMs, so a stream of small writes lands in one edit block. runStarted,
 * runWrote and runEnded write marks and track which run wrote last, so runs that write in turns
 * are labelled. add limits what waits and trimShown limits what is shown, both by keptCharacters.
 * clear empties both and resets the tracking.
 */
#include "shell/run_output.h"

#include "shell/run_output_texts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTime>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Often enough to look live, seldom enough that each show is one layout of
// many lines rather than many of one.
constexpr int tickMs = 60;

QString now()
{
    return QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
}

QString runName(int run)
{
    return fromUtf8(runWord) + QString::number(run);
}

QString markLine(const QString& words)
{
    const QString mark = fromUtf8(runSectionMark);
    return mark + QLatin1Char(' ') + words + QLatin1Char(' ') + mark;
}

}  // namespace

RunOutputPanel::RunOutputPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(fromUtf8(runOutputTitle));
    setAccessibleName(fromUtf8(runOutputTitle));
    // Placed over the lower part of the page control: nothing may show through.
    setAutoFillBackground(true);

    auto* title = new QLabel(fromUtf8(runOutputTitle), this);
    title->setAccessibleName(title->text());
    auto* clearButton = new QToolButton(this);
    clearButton->setText(fromUtf8(clearRunOutputText));
    clearButton->setAccessibleName(clearButton->text());
    clearButton->setObjectName(QStringLiteral("清空运行输出按钮"));
    clearButton->setAutoRaise(true);
    connect(clearButton, &QAbstractButton::clicked, this, &RunOutputPanel::clear);

    view_ = new QPlainTextEdit(this);
    view_->setObjectName(QStringLiteral("运行输出编辑框"));
    view_->setAccessibleName(fromUtf8(runOutputTitle));
    view_->setReadOnly(true);
    view_->setUndoRedoEnabled(false);
    view_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    view_->setFont(QFont(QStringLiteral("Monospace")));

    auto* head = new QHBoxLayout;
    head->setContentsMargins(4, 0, 4, 0);
    head->addWidget(title);
    head->addStretch();
    head->addWidget(clearButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(head);
    layout->addWidget(view_);

    // The tick is single-shot, and add starts it only when it is idle. The first write after a
    // show therefore waits at most tickMs, and later writes join it instead of pushing it back.
    tick_.setSingleShot(true);
    tick_.setInterval(tickMs);
    connect(&tick_, &QTimer::timeout, this, &RunOutputPanel::showPending);
}

RunOutputPanel::~RunOutputPanel() = default;

void RunOutputPanel::runStarted(int run, const QString& what)
{
    addMark(runName(run) + fromUtf8(startedAtWords) + now() + QStringLiteral(":") + what);
    // Output that follows right after the start mark needs no mark saying the run continues.
    lastWriter_ = run;
}

void RunOutputPanel::runWrote(int run, const QString& text, bool standardError)
{
    // Two runs open at once write in turns: each turn says whose it is.
    if (run != lastWriter_) {
        addMark(runName(run) + fromUtf8(continuedWords));
        lastWriter_ = run;
    }
    add(standardError ? Kind::Error : Kind::Output, text);
}

void RunOutputPanel::runEnded(int run, const QString& how)
{
    addMark(runName(run) + fromUtf8(endedAtWords) + now() + QStringLiteral(":") + how);
    // The next output, of whichever run, is not this run's.
    lastWriter_ = 0;
}

void RunOutputPanel::addMark(const QString& text)
{
    // A mark starts on a fresh line: when the last text added ended mid-line, a line break goes
    // first.
    add(Kind::Mark, (atLineStart_ ? QString() : QStringLiteral("\n")) + markLine(text) + QLatin1Char('\n'));
}

void RunOutputPanel::add(Kind kind, const QString& text)
{
    // Empty text returns before atLineStart_ is touched, so it can neither mark a line as ended
    // nor start the tick.
    if (text.isEmpty())
        return;
    atLineStart_ = text.endsWith(QLatin1Char('\n'));
    // Consecutive text of one kind merges into one piece, so the show changes format as seldom as
    // it can.
    if (!pending_.empty() && pending_.back().kind == kind)
        pending_.back().text += text;
    else
        pending_.push_back({kind, text});
    pendingCharacters_ += text.size();
    // More than the panel keeps: the oldest waiting output goes, the marks
    // of the runs' starts and ends stay.
    if (pendingCharacters_ > 2 * keptCharacters) {
        qsizetype excess = pendingCharacters_ - keptCharacters;
        for (Piece& piece : pending_) {
            if (excess <= 0)
                break;
            if (piece.kind == Kind::Mark)
                continue;
            const qsizetype cut = std::min(excess, piece.text.size());
            piece.text.remove(0, cut);
            excess -= cut;
            pendingCharacters_ -= cut;
        }
        // Pieces cut to nothing are removed. droppedPending_ makes the next show announce the
        // loss.
        std::erase_if(pending_, [](const Piece& piece) { return piece.text.isEmpty(); });
        droppedPending_ = true;
    }
    if (!tick_.isActive())
        tick_.start();
}

void RunOutputPanel::showPending()
{
    tick_.stop();
    if (pending_.empty())
        return;
    QScrollBar* scroll = view_->verticalScrollBar();
    // This is read before inserting. Only a view already at its end follows new output; a view the
    // user scrolled up stays where it is.
    const bool followEnd = scroll->value() == scroll->maximum();

    QTextCharFormat plain;
    QTextCharFormat error;
    error.setForeground(QColor(0xB0, 0x00, 0x20));
    QTextCharFormat mark;
    mark.setForeground(QColor(0x40, 0x60, 0x90));

    QTextCursor cursor(view_->document());
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    if (droppedPending_) {
        // The dropped-output notice starts on its own line when the shown text ended mid-line.
        if (!view_->document()->isEmpty() && cursor.positionInBlock() > 0)
            cursor.insertText(QStringLiteral("\n"), mark);
        cursor.insertText(fromUtf8(droppedOutputWords) + QLatin1Char('\n'), mark);
        droppedPending_ = false;
    }
    for (const Piece& piece : pending_)
        cursor.insertText(piece.text, piece.kind == Kind::Mark ? mark : piece.kind == Kind::Error ? error : plain);
    cursor.endEditBlock();
    pending_.clear();
    pendingCharacters_ = 0;
    trimShown();
    if (followEnd)
        scroll->setValue(scroll->maximum());
}

void RunOutputPanel::trimShown()
{
    QTextDocument* document = view_->document();
    // Trimmed by a quarter at a time, so that a steady stream trims seldom.
    if (document->characterCount() <= keptCharacters)
        return;
    QTextCursor cursor(document);
    // Keeps the last three quarters of keptCharacters. With 1,000 kept and 1,300 characters in the
    // document, the cut falls at 550 and then moves to the next line's start, leaving at most 750.
    cursor.setPosition(static_cast<int>(document->characterCount() - keptCharacters * 3 / 4));
    // Whole lines go, so the first one shown is not cut.
    if (cursor.block().next().isValid())
        cursor.movePosition(QTextCursor::NextBlock);
    cursor.movePosition(QTextCursor::Start, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

QString RunOutputPanel::shownText()
{
    // Anything waiting is shown first, so the returned text includes output still waiting for the
    // tick.
    showPending();
    return view_->toPlainText();
}

void RunOutputPanel::clear()
{
    pending_.clear();
    pendingCharacters_ = 0;
    droppedPending_ = false;
    view_->clear();
    atLineStart_ = true;
    // With lastWriter_ at 0, the next write of any run begins with that run's mark, since the
    // cleared panel no longer shows whose output it is.
    lastWriter_ = 0;
}
