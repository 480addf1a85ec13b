#pragma once

#include "document/choice_text.h"
#include "document/component_kind.h"
#include "document/event_flags.h"
#include "base/component_kind.h"
#include "base/geometry.h"

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Everything the design holds of one component, deleted ones included: what
// the design window shows of it and what the generated program needs.
struct ComponentRecord {
    ComponentKind kind = ComponentKind::Label;
    bool deleted = false;
    // Creation ordinal over all kinds, 1, 2, 3...; never reused.
    std::int32_t number = 0;
    // The container it lies in, 0 for the window. Its bounds are in that
    // container's pixels, measured from its top-left corner as Tk's place
    // measures inside a master: the design window's client pixels for the
    // window.
    std::int32_t parent = 0;
    Rect bounds;
    std::int32_t fontSize = 0;
    EventFlags events;
    std::string name;
    std::string caption;  // an edit box's content
    std::string fontName;
    // Stored texts; a kind leaves the ones it does not use empty.
    ChoiceText alignment;
    ChoiceText scrollBars;
    ChoiceText multiline;
    ChoiceText inputMode;
    ChoiceText disabled;
    ChoiceText checked;
    ChoiceText orientation;
    ChoiceText relief;
    ChoiceText readonly;
    ChoiceText multiple;
    // A Tk colour as typed: a colour name or #RRGGBB.
    std::string background;
    // A list box's or combo box's entries, one a line.
    std::vector<std::string> items;
    // The ranges of a spin box, a scale and a progress bar; a spin box's
    // step and a progress bar's value.
    std::int32_t minimum = 0;
    std::int32_t maximum = 0;
    std::int32_t step = 0;
    std::int32_t value = 0;

    friend bool operator==(const ComponentRecord&, const ComponentRecord&) = default;
};

// The designed window itself.
struct WindowRecord {
    std::string name;
    std::string caption;
    Size clientSize;
    // Where the generated window goes on the screen.
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::string resizable;
    EventFlags events;  // row 0, the left click, is never ticked
    // Where the program was last exported: its file, relative to the design
    // file's folder; empty when it never was.
    std::string exportPath;

    friend bool operator==(const WindowRecord&, const WindowRecord&) = default;
};

// Told of every change to the design, after it is made.
class DesignObserver {
public:
    virtual ~DesignObserver() = default;
    virtual void componentAdded(const ComponentRecord& record) = 0;
    // Any change of a component, deletion and its undoing included.
    virtual void componentChanged(const ComponentRecord& before, const ComponentRecord& after) = 0;
    virtual void windowChanged(const WindowRecord& before, const WindowRecord& after) = 0;
    // The design was replaced by an empty one; components are gone for good.
    virtual void designCleared() = 0;
};

// The one design of the tool, and the only way to change it. Each change is
// clamped to what the design window can show and reported to the observers
// in the order they were added; a change that changes nothing is not one.
class DesignDocument {
public:
    // The design every start shows: the window alone.
    DesignDocument();
    DesignDocument(const DesignDocument&) = delete;
    DesignDocument& operator=(const DesignDocument&) = delete;

    const WindowRecord& window() const { return window_; }
    // Components ever created, deleted ones included: the next number less one.
    std::int32_t createdCount() const { return static_cast<std::int32_t>(components_.size()); }
    std::int32_t deletedCount() const { return deletedCount_; }
    // Null when no component has the number.
    const ComponentRecord* component(std::int32_t number) const;
    // Every component in creation order; number k is element k - 1.
    const std::deque<ComponentRecord>& components() const { return components_; }
    // The numbers of the kind's components in creation order, deleted ones included.
    const std::vector<std::int32_t>& numbersOf(ComponentKind kind) const
    {
        return kindNumbers_[static_cast<std::size_t>(kindIndex(kind))];
    }

    // What a new component of the kind would be: the next number, the
    // kind's next default name, the caption, size and font of a fresh widget
    // of its kind, at 0, 0.
    ComponentRecord freshComponent(ComponentKind kind) const;
    // Adds the record as the next component, whatever number it carries;
    // returns that number. A checked radio button unchecks the others.
    std::int32_t addComponent(ComponentRecord record);
    // A fresh component of the kind, added.
    std::int32_t addComponent(ComponentKind kind) { return addComponent(freshComponent(kind)); }
    // Replaces the component of record.number; its kind stays. False when
    // there is no such component. A radio button that is checked and shown
    // by it unchecks every other one, deleted ones included: the design's
    // radio buttons are one group, and one shown at most is checked.
    bool setComponent(ComponentRecord record);
    bool setDeleted(std::int32_t number, bool deleted);
    void setWindow(WindowRecord window);
    // Ticks or unticks a row of the window (entry 0) or a component.
    // The window's left click stays unticked.
    bool setEventFlag(std::int32_t entry, int row, bool ticked);
    // An empty design again, as at start; numbering starts over.
    void clear();

    void addObserver(DesignObserver& observer);
    void removeObserver(DesignObserver& observer);

private:
    void keepOneRadioChecked(const ComponentRecord& checked);

    std::deque<ComponentRecord> components_;
    std::array<std::vector<std::int32_t>, componentKindCount> kindNumbers_;
    std::int32_t deletedCount_ = 0;
    WindowRecord window_;
    std::vector<DesignObserver*> observers_;
};

// The window record every design starts with.
WindowRecord initialWindow();

// The selector text of an entry: its name and its kind word, "按钮2 (按钮)".
std::string entryText(std::string_view name, std::optional<ComponentKind> kind);

// Whether an edit box shows several lines: asked for, or needed by its
// scroll bars.
bool showsSeveralLines(const ComponentRecord& record);
