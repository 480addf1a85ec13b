#pragma once

#include "host/design_host.h"

#include <QColor>
#include <QPointer>

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class DesignOverlay;
class QWidget;

// The design window's pieces: the window (frame and title bar included), its
// client area, which is the design controls' parent, and the grey frame it
// sits in.
struct QtDesignWindowWidgets {
    QWidget* window = nullptr;
    QWidget* client = nullptr;
    QWidget* shapeBox = nullptr;
};

// The design controls on Qt widgets. A ControlRef holds the QWidget itself;
// a design control is a child of the client area or of a container's
// control, and carries its kind and component number as dynamic properties.
class QtDesignControls final : public DesignControls {
public:
    QtDesignControls() = default;
    Q_DISABLE_COPY(QtDesignControls)

    void attach(const QtDesignWindowWidgets& design);
    const QtDesignWindowWidgets& design() const { return design_; }

    ControlRef createControl(ComponentKind kind) override;
    void destroyControl(ControlRef control) override;
    void setTag(ControlRef control, std::int32_t number) override;
    void move(ControlRef control, Rect bounds) override;
    void setVisible(ControlRef control, bool visible) override;
    void setCaption(ControlRef control, std::string_view caption) override;
    void setFont(ControlRef control, std::string_view name, int pointSize) override;
    void setChecked(ControlRef control, bool checked) override;
    void setMultiline(ControlRef control, bool multiline) override;
    void setScrollBars(ControlRef control, ScrollBarSetting setting) override;
    void setAlignment(ControlRef control, TextAlignment alignment) override;
    void setInputMode(ControlRef control, InputMode mode) override;
    void setLabelBorder(ControlRef control, LabelBorder border) override;
    void setWhiteBackground(ControlRef control, bool white) override;
    void setContainer(ControlRef control, ControlRef container) override;
    void setGreyed(ControlRef control, bool greyed) override;
    void setItems(ControlRef control, std::span<const std::string> items) override;
    void setRange(ControlRef control, int minimum, int maximum, int value) override;
    void setOrientation(ControlRef control, Orientation orientation) override;
    void setRelief(ControlRef control, Relief relief) override;
    void setBackgroundColour(ControlRef control, std::uint32_t rgb) override;
    void focus(ControlRef control) override;
    void focusShapeBox() override;
    void setDesignWindowCaption(std::string_view caption) override;
    void setDesignWindowClientSize(Size client) override;
    void showSelectionMarks(std::span<const SelectionMark> marks) override;
    void showRubberBand(std::optional<Rect> band) override;
    void showGrid(int spacing) override;
    void beginBulk() override;
    void endBulk() override;

    DesignOverlay* overlay() const { return overlay_; }
    int gridSpacing() const { return gridSpacing_; }

    // The design control a widget belongs to (an edit box's faces belong to
    // their box); null for anything else.
    QWidget* designControlOf(QWidget* widget) const;
    // The component number of a design control; 0 for anything else.
    static std::int32_t numberOf(const QWidget* control);
    static std::optional<ComponentKind> kindOf(const QWidget* control);
    QWidget* controlTagged(std::int32_t number) const;
    // The font a control was given.
    static QString givenFontName(const QWidget* control);
    static int givenFontSize(const QWidget* control);
    // The container's control a control lies in; null for the window.
    QWidget* containerWidgetOf(const QWidget* control) const;
    // What a control was given to show.
    static bool greyedOf(const QWidget* control);
    // A drawn kind's caption (an edit box, label or button keeps its own).
    static QString captionOf(const QWidget* control);
    static ScrollBarSetting scrollBarsOf(const QWidget* control);
    static std::vector<std::string> itemsOf(const QWidget* control);
    static ControlRange rangeOf(const QWidget* control);
    static Orientation orientationOf(const QWidget* control);
    static Relief reliefOf(const QWidget* control);
    static std::uint32_t backgroundOf(const QWidget* control);

private:
    QtDesignWindowWidgets design_;
    DesignOverlay* overlay_ = nullptr;
    int gridSpacing_ = 0;
    QColor background_;
    int bulkDepth_ = 0;
    bool hiddenForBulk_ = false;
    // The design control that had the focus when the client area was hidden
    // for a bulk change: hiding hands the focus to the next widget of the
    // main window, and it comes back once the area shows.
    QPointer<QWidget> bulkFocus_;
    // Finds a control by its number in constant time.
    std::unordered_map<std::int32_t, QPointer<QWidget>> tagged_;
    // The controls made and not yet destroyed.
    std::unordered_set<const QWidget*> live_;
};

// Conversions at the door between the logic's values and Qt's.
QWidget* widgetOf(ControlRef control);
ControlRef refOf(const QWidget* widget);
QString qtText(std::string_view utf8);
