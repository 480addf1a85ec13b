#pragma once

// States of a design kept cheaply enough to keep one around every step of a
// long session, and compared with the design as it is: the records, the
// window, and what the user looked at. Records are shared between states
// until they change.

#include "document/design_document.h"
#include "surface/design_surface.h"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

struct DesignSnapshot {
    std::vector<std::shared_ptr<const ComponentRecord>> components;
    std::shared_ptr<const WindowRecord> window;
    ViewState view;
};

// Follows the document's change reports, holding each record as a shared
// value that a snapshot can keep without copying it.
class DesignMirror final : public DesignObserver {
public:
    explicit DesignMirror(DesignDocument& document) : document_(document)
    {
        for (const ComponentRecord& record : document.components())
            components_.push_back(std::make_shared<const ComponentRecord>(record));
        window_ = std::make_shared<const WindowRecord>(document.window());
        document_.addObserver(*this);
    }
    ~DesignMirror() override { document_.removeObserver(*this); }
    DesignMirror(const DesignMirror&) = delete;
    DesignMirror& operator=(const DesignMirror&) = delete;

    DesignSnapshot snapshot(ViewState view) const { return {components_, window_, view}; }

    void componentAdded(const ComponentRecord& record) override
    {
        components_.push_back(std::make_shared<const ComponentRecord>(record));
    }
    void componentChanged(const ComponentRecord&, const ComponentRecord& after) override
    {
        if (after.number >= 1 && static_cast<std::size_t>(after.number) <= components_.size())
            components_[static_cast<std::size_t>(after.number - 1)] = std::make_shared<const ComponentRecord>(after);
    }
    void windowChanged(const WindowRecord&, const WindowRecord& after) override
    {
        window_ = std::make_shared<const WindowRecord>(after);
    }
    void designCleared() override
    {
        components_.clear();
        window_ = std::make_shared<const WindowRecord>(document_.window());
    }

private:
    DesignDocument& document_;
    std::vector<std::shared_ptr<const ComponentRecord>> components_;
    std::shared_ptr<const WindowRecord> window_;
};

// One line per field that differs, with enough of a record to find it.
inline std::string componentDifference(const ComponentRecord& a, const ComponentRecord& b)
{
    if (a == b)
        return {};
    std::ostringstream out;
    out << "component " << a.number << " differs:";
    if (a.deleted != b.deleted)
        out << " deleted " << a.deleted << " vs " << b.deleted;
    if (a.bounds != b.bounds)
        out << " bounds";
    if (a.name != b.name)
        out << " name";
    if (a.caption != b.caption)
        out << " caption";
    if (a.fontName != b.fontName || a.fontSize != b.fontSize)
        out << " font";
    if (a.events != b.events)
        out << " events";
    if (a.alignment != b.alignment || a.scrollBars != b.scrollBars || a.multiline != b.multiline ||
        a.inputMode != b.inputMode || a.disabled != b.disabled || a.checked != b.checked)
        out << " choices";
    return out.str() + "; ";
}

// Empty when the actual state is the expected one. Components created since
// the expected state must be deleted: numbers are never taken back.
inline std::string snapshotDifference(const DesignSnapshot& expected, const DesignSnapshot& actual)
{
    std::ostringstream out;
    if (actual.components.size() < expected.components.size())
        out << actual.components.size() << " components for " << expected.components.size() << "; ";
    for (std::size_t i = 0; i < actual.components.size(); ++i) {
        const ComponentRecord& now = *actual.components[i];
        if (i >= expected.components.size()) {
            if (!now.deleted)
                out << "component " << now.number << " was created since and is not deleted; ";
        } else if (expected.components[i] != actual.components[i]) {
            out << componentDifference(*expected.components[i], now);
        }
    }
    if (expected.window != actual.window && *expected.window != *actual.window)
        out << "the window differs; ";
    if (expected.view != actual.view)
        out << "the view is " << actual.view.selection.current << '/' << actual.view.borderedLabel << " for "
            << expected.view.selection.current << '/' << expected.view.borderedLabel << "; ";
    return out.str();
}

// Empty when the mirror holds every record as the document does.
inline std::string mirrorDifference(const DesignSnapshot& mirrored, const DesignDocument& document)
{
    std::ostringstream out;
    if (mirrored.components.size() != document.components().size())
        out << "the mirror holds " << mirrored.components.size() << " components; ";
    for (std::size_t i = 0; i < mirrored.components.size() && i < document.components().size(); ++i)
        out << componentDifference(*mirrored.components[i], document.components()[i]);
    if (*mirrored.window != document.window())
        out << "the mirrored window differs; ";
    return out.str();
}

// The design as its program sees it: the window and each component not
// deleted, every field, in creation order, numbers left out.
inline std::string liveDesignDump(const DesignDocument& document)
{
    std::ostringstream out;
    const WindowRecord& w = document.window();
    out << "window " << w.name << '|' << w.caption << '|' << w.clientSize.width << 'x' << w.clientSize.height << '|'
        << w.left << ',' << w.top << '|' << w.resizable;
    for (int row = 0; row < eventRowCount; ++row)
        out << (w.events.ticked(row) ? '1' : '0');
    out << '\n';
    for (const ComponentRecord& r : document.components()) {
        if (r.deleted)
            continue;
        out << kindIndex(r.kind) << '|' << r.name << '|' << r.caption << '|' << r.bounds.left << ',' << r.bounds.top
            << ',' << r.bounds.width << ',' << r.bounds.height << '|' << r.fontName << '|' << r.fontSize << '|'
            << r.alignment.view() << '|' << r.scrollBars.view() << '|' << r.multiline.view() << '|'
            << r.inputMode.view() << '|' << r.disabled.view() << '|' << r.checked.view() << '|';
        for (int row = 0; row < eventRowCount; ++row)
            out << (r.events.ticked(row) ? '1' : '0');
        out << '\n';
    }
    return out.str();
}
