#pragma once

#include "host/host_types.h"

#include <cstdint>

// What the toolkit reports back into the logic: the one source of input of
// the design page. The host calls these on the user-interface thread, each
// input once, after the toolkit has moved the keyboard focus for it; the
// logic implements them.

// What lies under the pointer.
struct PointerHit {
    enum class Place {
        Elsewhere,     // not on the design page's design area
        DesignClient,  // a free spot of the design window's client area
        Control,       // a design control
        WindowFrame,   // the design window's frame or title bar
        ShapeBox,      // the grey frame around the design window
    };
    Place place = Place::Elsewhere;
    // The control's component number, for Control.
    std::int32_t number = 0;
    // For Control, the pointer within the control; for DesignClient, within
    // the client area; for WindowFrame, within the window, frame included.
    Point local;
    // For WindowFrame: the frame edges that resize the window from there.
    bool rightEdge = false;
    bool bottomEdge = false;
    friend bool operator==(const PointerHit&, const PointerHit&) = default;
};

// The modifier keys held at an input.
struct Modifiers {
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
    bool any() const { return ctrl || shift || alt; }
    friend bool operator==(const Modifiers&, const Modifiers&) = default;
};

struct PointerReport {
    Point screen;  // where the pointer was at this input, in screen pixels
    PointerHit hit;
    Modifiers modifiers;
    friend bool operator==(const PointerReport&, const PointerReport&) = default;
};

enum class KeyState { Pressed, Held, Released };

struct KeyReport {
    bool isDelete = false;  // the Delete key; any other key alike otherwise
    KeyState state = KeyState::Pressed;
    // A bare modifier (Shift, Ctrl, Alt, Meta, Caps Lock) or a chord with
    // Ctrl or Alt: such keys belong to the shortcuts.
    bool modifierOrChord = false;
    // The component number of the design control holding the focus, 0 for none.
    std::int32_t focusedControl = 0;
    // Whether the focus is in a text the user is editing (an open sheet cell,
    // or a text input of the main window); keys then belong to that text.
    bool editingText = false;
    friend bool operator==(const KeyReport&, const KeyReport&) = default;
};

class DesignInput {
public:
    virtual ~DesignInput() = default;
    // The left button.
    virtual void pointerPressed(const PointerReport& report) = 0;
    virtual void pointerMoved(const PointerReport& report) = 0;
    // Every 10 ms while the left button is held down.
    virtual void pointerHeld() = 0;
    virtual void pointerReleased(const PointerReport& report) = 0;
    virtual void keyChanged(const KeyReport& report) = 0;
    // A design control gained or lost the keyboard focus.
    virtual void focusChanged(std::int32_t number, bool focused) = 0;
    // The right button pressed on the design window or a control on it.
    virtual void contextMenuRequested(const PointerReport& report) = 0;
};
