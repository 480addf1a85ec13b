/*
 * Holds the design as a deque of component records, with number k at element k - 1, beside a list
 * of numbers for each kind and a count of deleted records. Changes go through addComponent,
 * setComponent and setWindow, which setDeleted and setEventFlag also use. Each clamps bounds or
 * client size, unticks event rows that cannot apply, stores the record and tells each observer in
 * the order they were added. When a radio button becomes checked and shown, keepOneRadioChecked
 * unchecks the others through setComponent, so observers hear each unchecking as its own change
 * after the change that caused it.
 */
#include "document/design_document.h"

#include "document/vocabulary.h"
#include "base/design_frame.h"

#include <algorithm>
#include <utility>

namespace {

// Builds the defaults of a new component at 0, 0, named by the kind word and the ordinal: with two
// labels already made, the next gets ordinal 3. Frames, scales, progress bars and canvases clear
// the font name and size; a group box keeps only the shared defaults.
ComponentRecord freshRecord(ComponentKind kind, std::int32_t number, std::size_t ordinal)
{
    using namespace vocabulary;
    ComponentRecord record;
    record.kind = kind;
    record.number = number;
    record.name = std::string(kindWord(kind)) + std::to_string(ordinal);
    const Size size = freshSize(kind);
    record.bounds = {0, 0, size.width, size.height};
    record.caption = freshCaption(kind);
    record.fontName = freshFontName;
    record.fontSize = freshFontSize;
    switch (kind) {
    case ComponentKind::Label:
        record.alignment = alignLeft;
        break;
    case ComponentKind::EditBox:
        record.inputMode = inputNormal;
        record.multiline = no;
        record.alignment = alignLeft;
        record.scrollBars = scrollNone;
        record.disabled = no;
        break;
    case ComponentKind::Button:
        record.disabled = no;
        break;
    case ComponentKind::RadioButton:
    case ComponentKind::CheckBox:
        record.disabled = no;
        record.checked = no;
        break;
    case ComponentKind::Frame:
        record.relief = reliefGroove;
        record.fontName.clear();
        record.fontSize = 0;
        break;
    case ComponentKind::GroupBox:
        break;
    case ComponentKind::ListBox:
        record.disabled = no;
        record.multiple = no;
        record.scrollBars = scrollNone;
        break;
    case ComponentKind::ComboBox:
        record.disabled = no;
        record.readonly = no;
        break;
    case ComponentKind::SpinBox:
        record.disabled = no;
        record.maximum = 100;
        record.step = 1;
        break;
    case ComponentKind::Scale:
        record.disabled = no;
        record.maximum = 100;
        record.orientation = horizontal;
        record.fontName.clear();
        record.fontSize = 0;
        break;
    case ComponentKind::ProgressBar:
        record.maximum = 100;
        record.orientation = horizontal;
        record.fontName.clear();
        record.fontSize = 0;
        break;
    case ComponentKind::Canvas:
        record.background = "white";
        record.fontName.clear();
        record.fontSize = 0;
        break;
    }
    return record;
}

}  // namespace

WindowRecord initialWindow()
{
    WindowRecord window;
    window.name = "启动窗口";
    window.caption = initialDesignCaption;
    window.clientSize = initialDesignClientSize;
    window.left = 100;
    window.top = 100;
    window.resizable = vocabulary::no;
    return window;
}

std::string entryText(std::string_view name, std::optional<ComponentKind> kind)
{
    return std::string(name) + selectorSuffix(kind);
}

bool showsSeveralLines(const ComponentRecord& record)
{
    return vocabulary::isYes(record.multiline) ||
           vocabulary::scrollBarControl(record.scrollBars) != ScrollBarSetting::None;
}

DesignDocument::DesignDocument() : window_(initialWindow()) {}

const ComponentRecord* DesignDocument::component(std::int32_t number) const
{
    // Numbers start at 1, so 0, negatives and anything past createdCount give null: with 3
    // created, number 3 is element 2 and number 4 is null.
    if (number < 1 || number > createdCount())
        return nullptr;
    return &components_[static_cast<std::size_t>(number - 1)];
}

ComponentRecord DesignDocument::freshComponent(ComponentKind kind) const
{
    // The ordinal counts deleted components of the kind too, so deleting one does not free its
    // ordinal for the next default name.
    return freshRecord(kind, createdCount() + 1, numbersOf(kind).size() + 1);
}

std::int32_t DesignDocument::addComponent(ComponentRecord record)
{
    // Any number the record carries is replaced by the next one, so a copied or pasted record
    // cannot take another's place.
    const std::int32_t number = createdCount() + 1;
    record.number = number;
    record.bounds = clampedBounds(record.bounds);
    if (!changesValue(record.kind))
        record.events.set(valueChangedRow, false);
    kindNumbers_[static_cast<std::size_t>(kindIndex(record.kind))].push_back(number);
    if (record.deleted)
        ++deletedCount_;
    components_.push_back(std::move(record));
    // Observers hear of the addition before keepOneRadioChecked reports the uncheckings it causes.
    for (DesignObserver* observer : observers_)
        observer->componentAdded(components_.back());
    keepOneRadioChecked(components_.back());
    return number;
}

bool DesignDocument::setComponent(ComponentRecord record)
{
    if (!component(record.number))
        return false;
    ComponentRecord& held = components_[static_cast<std::size_t>(record.number - 1)];
    // The record is normalized as in addComponent before comparing, so a change that clamping or
    // unticking cancels reports nothing and still returns true.
    record.kind = held.kind;
    record.bounds = clampedBounds(record.bounds);
    if (!changesValue(record.kind))
        record.events.set(valueChangedRow, false);
    if (record == held)
        return true;
    if (record.deleted != held.deleted)
        deletedCount_ += record.deleted ? 1 : -1;
    ComponentRecord before = std::exchange(held, std::move(record));
    for (DesignObserver* observer : observers_)
        observer->componentChanged(before, held);
    // Only a radio button that was unchecked or deleted before needs the sweep; the uncheckings
    // sent from keepOneRadioChecked come back here with nothing left to check, so they start no
    // further sweep.
    if (!vocabulary::isYes(before.checked) || before.deleted)
        keepOneRadioChecked(held);
    return true;
}

void DesignDocument::keepOneRadioChecked(const ComponentRecord& checked)
{
    if (checked.kind != ComponentKind::RadioButton || checked.deleted || !vocabulary::isYes(checked.checked))
        return;
    const std::int32_t keep = checked.number;
    for (const std::int32_t number : numbersOf(ComponentKind::RadioButton)) {
        // setComponent replaces records in place and adds none, so this reference into the deque
        // and the kind's list stay valid through the loop; deleted radio buttons are unchecked
        // too.
        const ComponentRecord& other = components_[static_cast<std::size_t>(number - 1)];
        if (number == keep || !vocabulary::isYes(other.checked))
            continue;
        ComponentRecord unchecked = other;
        unchecked.checked = vocabulary::no;
        setComponent(std::move(unchecked));
    }
}

bool DesignDocument::setDeleted(std::int32_t number, bool deleted)
{
    const ComponentRecord* held = component(number);
    if (!held)
        return false;
    ComponentRecord record = *held;
    record.deleted = deleted;
    return setComponent(std::move(record));
}

void DesignDocument::setWindow(WindowRecord window)
{
    window.clientSize = clampedClientSize(window.clientSize);
    // Row 0, the left click, and the value-changed row are always unticked on the window, so
    // ticking them through setEventFlag changes nothing.
    window.events.set(0, false);
    window.events.set(valueChangedRow, false);
    if (window == window_)
        return;
    WindowRecord before = std::exchange(window_, std::move(window));
    for (DesignObserver* observer : observers_)
        observer->windowChanged(before, window_);
}

bool DesignDocument::setEventFlag(std::int32_t entry, int row, bool ticked)
{
    // Entry 0 reports success even when setWindow drops the row.
    if (entry == 0) {
        WindowRecord window = window_;
        window.events.set(row, ticked);
        setWindow(std::move(window));
        return true;
    }
    const ComponentRecord* held = component(entry);
    if (!held)
        return false;
    ComponentRecord record = *held;
    record.events.set(row, ticked);
    return setComponent(std::move(record));
}

void DesignDocument::clear()
{
    // Records are dropped without a report each, and the window is reset without windowChanged;
    // observers hear only designCleared.
    components_.clear();
    for (std::vector<std::int32_t>& numbers : kindNumbers_)
        numbers.clear();
    deletedCount_ = 0;
    window_ = initialWindow();
    for (DesignObserver* observer : observers_)
        observer->designCleared();
}

void DesignDocument::addObserver(DesignObserver& observer)
{
    observers_.push_back(&observer);
}

void DesignDocument::removeObserver(DesignObserver& observer)
{
    // Erases every copy of the pointer, so an observer added twice, and told twice, is removed at
    // once.
    std::erase(observers_, &observer);
}
