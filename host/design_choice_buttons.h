#pragma once

#include <QCheckBox>
#include <QRadioButton>

// A design radio button or check box shows the mark the design gives it:
// a click selects it on the design page but never toggles it, and radio
// buttons form no group of the toolkit's (the design's group is kept by the
// property edits).
class DesignRadioButton final : public QRadioButton {
public:
    explicit DesignRadioButton(QWidget* parent) : QRadioButton(parent) { setAutoExclusive(false); }

protected:
    void nextCheckState() override {}
};

class DesignCheckBox final : public QCheckBox {
public:
    explicit DesignCheckBox(QWidget* parent) : QCheckBox(parent) {}

protected:
    void nextCheckState() override {}
};
