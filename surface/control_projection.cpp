/*
 * Keeps one toolkit control for each component record, stored at the component number minus one,
 * and keeps it matching the document as additions, changes, window edits and clears are reported.
 * rebuild and designCleared first remove every control through destroyAll. componentAdded creates
 * and tags a control, then calls show with no earlier record, so every property is written.
 * componentChanged passes the earlier record, so show writes only the fields that differ. place
 * keeps containers_ matching the toolkit parent of each control, and parks children in waiting_
 * until their container's component is added.
 */
#include "surface/control_projection.h"

#include "document/component_kind.h"
#include "document/tk_colours.h"
#include "document/vocabulary.h"

#include <algorithm>
#include <optional>
#include <utility>

using namespace vocabulary;

ControlProjection::~ControlProjection() = default;

void ControlProjection::rebuild(const DesignDocument& document)
{
    // Controls of the earlier design go first, and the components are then replayed in document
    // order, which gives componentAdded the numbers 1, 2, 3 it requires.
    destroyAll();
    controls_.setDesignWindowCaption(document.window().caption);
    controls_.setDesignWindowClientSize(document.window().clientSize);
    for (const ComponentRecord& record : document.components())
        componentAdded(record);
}

ControlRef ControlProjection::control(std::int32_t number) const
{
    // Numbers start at 1: 0 (the window) and anything past the last control made give an empty
    // ControlRef, which is what place hands to setContainer for the window.
    if (number < 1 || number > static_cast<std::int64_t>(byNumber_.size()))
        return {};
    return byNumber_[static_cast<std::size_t>(number - 1)];
}

void ControlProjection::componentAdded(const ComponentRecord& record)
{
    // Numbers come one after another; a gap would be a broken document.
    if (record.number != static_cast<std::int64_t>(byNumber_.size()) + 1)
        return;
    const ControlRef made = controls_.createControl(record.kind);
    controls_.setTag(made, record.number);
    byNumber_.push_back(made);
    kinds_.push_back(record.kind);
    // A new control starts as on the window, so a record whose parent is 0 makes place return
    // early without calling setContainer.
    containers_.push_back(0);
    show(made, nullptr, record);
    if (const auto waiting = waiting_.find(record.number); waiting != waiting_.end()) {
        // The list is moved out and its entry erased before placing, since place may insert into
        // waiting_ and a rehash would invalidate the iterator.
        const std::vector<std::int32_t> children = std::move(waiting->second);
        waiting_.erase(waiting);
        for (const std::int32_t child : children)
            place(child, record.number);
    }
}

void ControlProjection::place(std::int32_t number, std::int32_t parent)
{
    const auto index = static_cast<std::size_t>(number - 1);
    // A component named as its own container, or a made parent whose kind holds nothing, falls
    // back to the window; a parent not yet made is handled next.
    if (parent == number || (parent != 0 && parent <= static_cast<std::int64_t>(kinds_.size()) &&
                             !isContainerKind(kinds_[static_cast<std::size_t>(parent - 1)])))
        parent = 0;
    // Example: child 3 with parent 5 while four controls exist gives waiting_[5] = {3} and the
    // child shown on the window, until componentAdded for 5 calls place again.
    if (parent > static_cast<std::int64_t>(byNumber_.size())) {
        waiting_[parent].push_back(number);
        parent = 0;
    }
    if (containers_[index] == parent)
        return;
    // A ring of containers, which no design makes, stays on the window.
    for (std::int32_t at = parent, depth = 0; at != 0 && depth <= static_cast<std::int32_t>(containers_.size());
         at = containers_[static_cast<std::size_t>(at - 1)], ++depth)
        if (at == number)
            parent = 0;
    containers_[index] = parent;
    controls_.setContainer(byNumber_[index], control(parent));
}

void ControlProjection::componentChanged(const ComponentRecord& before, const ComponentRecord& after)
{
    // A number with no control yet, such as one added out of sequence, has its changes dropped.
    if (const ControlRef made = control(after.number))
        show(made, &before, after);
}

void ControlProjection::windowChanged(const WindowRecord& before, const WindowRecord& after)
{
    if (after.caption != before.caption)
        controls_.setDesignWindowCaption(after.caption);
    if (after.clientSize != before.clientSize)
        controls_.setDesignWindowClientSize(after.clientSize);
}

void ControlProjection::designCleared()
{
    destroyAll();
    // With no components left, only the window is written, back to initialWindow's caption and
    // client size.
    const WindowRecord window = initialWindow();
    controls_.setDesignWindowCaption(window.caption);
    controls_.setDesignWindowClientSize(window.clientSize);
}

void ControlProjection::destroyAll()
{
    // A toolkit's container takes its controls along when it goes: the
    // deepest go first, so that each is destroyed once.
    std::vector<std::pair<int, std::size_t>> byDepth;
    byDepth.reserve(byNumber_.size());
    for (std::size_t index = 0; index < byNumber_.size(); ++index) {
        int depth = 0;
        // Counts the containers above each control, bounded in the same way as the ring check in
        // place.
        for (std::int32_t at = containers_[index]; at != 0 && depth <= static_cast<int>(containers_.size());
             at = containers_[static_cast<std::size_t>(at - 1)])
            ++depth;
        // Depth is negated so that the ascending sort puts the deepest first, and the stable sort
        // keeps number order among equals. Example: 3 in 2 in 1 gives -2, -1, 0, so 3 goes, then
        // 2, then 1.
        byDepth.emplace_back(-depth, index);
    }
    std::stable_sort(byDepth.begin(), byDepth.end());
    for (const auto& [depth, index] : byDepth)
        controls_.destroyControl(byNumber_[index]);
    // All four tables empty together, so the next componentAdded expects number 1 again.
    byNumber_.clear();
    kinds_.clear();
    containers_.clear();
    waiting_.clear();
}

void ControlProjection::show(ControlRef made, const ComponentRecord* before, const ComponentRecord& after)
{
    // With no earlier record, every field counts as changed; otherwise the pointer-to-member picks
    // the one field to compare.
    const auto changed = [&](auto field) { return !before || before->*field != after.*field; };
    // The container is set before the bounds are written, so the move acts on the control already
    // in its new container.
    if (changed(&ComponentRecord::parent))
        place(after.number, after.parent);
    if (changed(&ComponentRecord::bounds))
        controls_.move(made, after.bounds);
    if (changed(&ComponentRecord::caption))
        controls_.setCaption(made, after.caption);
    // Name and size go to the toolkit together, so either one changing rewrites both.
    if (changed(&ComponentRecord::fontName) || changed(&ComponentRecord::fontSize))
        controls_.setFont(made, after.fontName, after.fontSize);
    switch (after.kind) {
    case ComponentKind::Label:
        if (changed(&ComponentRecord::alignment))
            controls_.setAlignment(made, alignmentControl(after.alignment));
        break;
    case ComponentKind::EditBox:
        if (changed(&ComponentRecord::multiline) || changed(&ComponentRecord::scrollBars)) {
            // Both settings are written whenever either field changes; showsSeveralLines reads the
            // whole record, not only multiline.
            controls_.setMultiline(made, showsSeveralLines(after));
            controls_.setScrollBars(made, scrollBarControl(after.scrollBars));
        }
        if (changed(&ComponentRecord::alignment))
            controls_.setAlignment(made, alignmentControl(after.alignment));
        if (changed(&ComponentRecord::inputMode))
            controls_.setInputMode(made, inputModeControl(after.inputMode));
        break;
    case ComponentKind::Button:
        break;
    case ComponentKind::RadioButton:
    case ComponentKind::CheckBox:
        if (changed(&ComponentRecord::checked))
            controls_.setChecked(made, isYes(after.checked));
        break;
    case ComponentKind::Frame:
        if (changed(&ComponentRecord::relief))
            controls_.setRelief(made, reliefControl(after.relief));
        break;
    case ComponentKind::GroupBox:
        break;
    case ComponentKind::ListBox:
        if (changed(&ComponentRecord::scrollBars))
            controls_.setScrollBars(made, scrollBarControl(after.scrollBars));
        // A list box also takes its items, as a combo box does.
        [[fallthrough]];
    case ComponentKind::ComboBox:
        if (changed(&ComponentRecord::items))
            controls_.setItems(made, after.items);
        break;
    case ComponentKind::Scale:
    case ComponentKind::ProgressBar:
        if (changed(&ComponentRecord::orientation))
            controls_.setOrientation(made, orientationControl(after.orientation));
        // Scales and progress bars go on to take their range as a spin box does; minimum, maximum
        // and value are written together when any of them changes.
        [[fallthrough]];
    case ComponentKind::SpinBox:
        if (changed(&ComponentRecord::minimum) || changed(&ComponentRecord::maximum) ||
            changed(&ComponentRecord::value))
            controls_.setRange(made, after.minimum, after.maximum, after.value);
        break;
    case ComponentKind::Canvas:
        if (changed(&ComponentRecord::background))
            if (const std::optional<std::uint32_t> rgb = tkColour(after.background))
                controls_.setBackgroundColour(made, *rgb);
        break;
    }
    if (changed(&ComponentRecord::disabled))
        controls_.setGreyed(made, isYes(after.disabled));
    // A deleted component is hidden, not destroyed, so the tables stay indexed by number and
    // undoing the deletion only shows the control again.
    if (changed(&ComponentRecord::deleted))
        controls_.setVisible(made, !after.deleted);
}
