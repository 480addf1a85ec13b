#pragma once

#include "host/host_types.h"

#include <QWidget>

#include <optional>
#include <vector>

// Drawn over the design window's client area, above every control: the
// marks of the selected components and the rubber band. It takes no input:
// presses and hovering reach the controls beneath as if it were not there.
class DesignOverlay final : public QWidget {
public:
    explicit DesignOverlay(QWidget* client);

    void setMarks(std::vector<SelectionMark> marks);
    void setBand(std::optional<Rect> band);
    const std::vector<SelectionMark>& marks() const { return marks_; }
    std::optional<Rect> band() const { return band_; }

    // The size of a mark's handles.
    static constexpr int handleSize = 5;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // What a mark covers, handles included.
    static QRect markArea(const SelectionMark& mark);
    void updateMarks(const std::vector<SelectionMark>& marks);

    std::vector<SelectionMark> marks_;
    std::optional<Rect> band_;
};
