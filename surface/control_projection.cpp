#include "surface/control_projection.h"

#include "document/vocabulary.h"

using namespace vocabulary;

ControlProjection::~ControlProjection() = default;

void ControlProjection::rebuild(const DesignDocument& document)
{
    destroyAll();
    controls_.setDesignWindowCaption(document.window().caption);
    controls_.setDesignWindowClientSize(document.window().clientSize);
    for (const ComponentRecord& record : document.components())
        componentAdded(record);
}

ControlRef ControlProjection::control(std::int32_t number) const
{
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
    show(made, nullptr, record);
}

void ControlProjection::componentChanged(const ComponentRecord& before, const ComponentRecord& after)
{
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
    const WindowRecord window = initialWindow();
    controls_.setDesignWindowCaption(window.caption);
    controls_.setDesignWindowClientSize(window.clientSize);
}

void ControlProjection::destroyAll()
{
    for (ControlRef made : byNumber_)
        controls_.destroyControl(made);
    byNumber_.clear();
}

void ControlProjection::show(ControlRef made, const ComponentRecord* before, const ComponentRecord& after)
{
    const auto changed = [&](auto field) { return !before || before->*field != after.*field; };
    if (changed(&ComponentRecord::bounds))
        controls_.move(made, after.bounds);
    if (changed(&ComponentRecord::caption))
        controls_.setCaption(made, after.caption);
    if (changed(&ComponentRecord::fontName) || changed(&ComponentRecord::fontSize))
        controls_.setFont(made, after.fontName, after.fontSize);
    switch (after.kind) {
    case ComponentKind::Label:
        if (changed(&ComponentRecord::alignment))
            controls_.setAlignment(made, alignmentControl(after.alignment));
        break;
    case ComponentKind::EditBox:
        if (changed(&ComponentRecord::multiline) || changed(&ComponentRecord::scrollBars)) {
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
    }
    if (changed(&ComponentRecord::deleted))
        controls_.setVisible(made, !after.deleted);
}
