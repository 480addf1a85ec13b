#pragma once

#include "base/component_kind.h"

#include <QColor>
#include <QWidget>

// The design controls of the kinds Qt has no plain widget for that looks
// like its Tk counterpart: frame, group box, list box, combo box, spin box,
// scale, progress bar and canvas. Each is one widget drawn the way Linux
// Tk's classic look draws the widget it becomes (flat grey, thin 3D
// borders); it takes no focus of its own and ignores input, which passes on
// to the design page as a press on a label does. What it shows is read from
// what the host gave the control (QtDesignControls' accessors).
class DesignTkControl final : public QWidget {
public:
    DesignTkControl(ComponentKind kind, QWidget* parent);

    ComponentKind kind() const { return kind_; }

    // Whether the kind is drawn by this class.
    static bool draws(ComponentKind kind);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ComponentKind kind_;
};

// Tk's classic colours on Linux.
namespace tk_look {
inline const QColor background{0xd9, 0xd9, 0xd9};
inline const QColor trough{0xc3, 0xc3, 0xc3};
inline const QColor disabledText{0xa3, 0xa3, 0xa3};
inline const QColor lightShadow{0xff, 0xff, 0xff};
inline const QColor darkShadow{0x82, 0x82, 0x82};
inline const QColor progressBar{0x4a, 0x69, 0x84};
}  // namespace tk_look
