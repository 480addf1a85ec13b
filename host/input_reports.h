#pragma once

#include "host/control_ref.h"
#include "host/host_types.h"

// What the toolkit reports back into the logic. The host calls these on the
// user-interface thread; the logic implements them.

// The keyboard-and-mouse input device: device key values and states.
class InputReports {
public:
    virtual ~InputReports() = default;
    virtual void pointerMoved() = 0;
    virtual void buttonChanged(int button, int state) = 0;
    virtual void keyChanged(int key, int state) = 0;
};

// Events of the design window, the grey frame around it and the controls on it.
class DesignEvents {
public:
    virtual ~DesignEvents() = default;
    // Left button pressed on a free spot of the design window's client area.
    virtual void designWindowPressed(Point client) = 0;
    virtual void shapeBoxPressed() = 0;
    // A label or edit box pressed with the left button, or a button, radio
    // button or check box clicked (after the toolkit toggled its mark).
    virtual void controlActivated(ControlRef control) = 0;
    virtual void controlFocusChanged(ControlRef control, bool focused) = 0;
    // Any key reaching a focused edit box, button, radio button or check box.
    virtual void controlKeyPressed(ControlRef control) = 0;
    virtual void designWindowResized() = 0;
};
