#pragma once

#include "shell/program_runs.h"

#include <QString>
#include <QTimer>
#include <QWidget>

#include <vector>

class QLabel;
class QPlainTextEdit;

// The 运行输出 panel: what the runs write, one section per run from its
// start to its end, standard error in red. Text is gathered as it comes and
// put on show a few times a second, in one go, so a program that prints
// without end neither blocks the tool nor fills its memory: the panel keeps
// the last keptCharacters characters.
class RunOutputPanel final : public QWidget, public RunOutputView {
public:
    explicit RunOutputPanel(QWidget* parent);
    ~RunOutputPanel() override;

    static constexpr qsizetype keptCharacters = 300'000;

    void runStarted(int run, const QString& what) override;
    void runWrote(int run, const QString& text, bool standardError) override;
    void runEnded(int run, const QString& how) override;

    // The text on show, once what has come is put there.
    QString shownText();
    // Puts what has come on show now rather than at the next tick.
    void showPending();
    void clear();

private:
    enum class Kind { Mark, Output, Error };
    struct Piece {
        Kind kind;
        QString text;
    };

    void add(Kind kind, const QString& text);
    void addMark(const QString& text);
    void trimShown();

    QPlainTextEdit* view_;
    QTimer tick_;
    std::vector<Piece> pending_;
    qsizetype pendingCharacters_ = 0;
    bool droppedPending_ = false;
    // The run whose output was added last, and whether a line was left open.
    int lastWriter_ = 0;
    bool atLineStart_ = true;
};
