// The host contract: one table of operations on the design host and what
// they must show, and one table of user actions and the reports they make,
// both run against the in-memory host and against the Qt host on real
// widgets, so that the headless tests of the logic stand for the tool.

#include "host/memory_host.h"
#include "tests/support/kind_names.h"
#include "tests/support/qt_test_widgets.h"

#include "host/design_edit_box.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>
#include <QWindow>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

// Prints a rect as {left,top,width,height}, so failed comparisons and the context streamed after
// them are readable.
std::ostream& operator<<(std::ostream& out, const Rect& r)
{
    return out << '{' << r.left << ',' << r.top << ',' << r.width << ',' << r.height << '}';
}

// Prints a size as widthxheight, for the same reason.
std::ostream& operator<<(std::ostream& out, const Size& s)
{
    return out << s.width << 'x' << s.height;
}

namespace {

using K = ComponentKind;

// Every report the host makes, one line each, with points taken relative to
// the design window's client area so that both hosts read alike.
class Recorder final : public DesignInput {
public:
    // Screen position of the design window's client top-left. Each pointer report subtracts it, so
    // both hosts give the same client coordinates.
    Point origin;
    // One line per report, in arrival order. The input tests compare the whole list with the
    // expected one.
    std::vector<std::string> lines;

    void pointerPressed(const PointerReport& r) override { pointer("press", r); }
    void pointerMoved(const PointerReport& r) override { pointer("move", r); }
    // Nothing is recorded, so no expected list holds a held report.
    void pointerHeld() override {}
    void pointerReleased(const PointerReport& r) override { pointer("release", r); }
    void keyChanged(const KeyReport& r) override
    {
        // Indexed by KeyState's value, so this order has to follow that enum's.
        static const char* const states[] = {"pressed", "held", "released"};
        std::ostringstream line;
        // For example "key Delete pressed focus 3", or "key other pressed chord focus 3" while
        // Ctrl is held.
        line << "key " << (r.isDelete ? "Delete" : "other") << ' ' << states[static_cast<int>(r.state)]
             << (r.modifierOrChord ? " chord" : "") << " focus " << r.focusedControl
             << (r.editingText ? " editing" : "");
        lines.push_back(line.str());
    }
    void focusChanged(std::int32_t number, bool focused) override
    {
        // For example "focus 2 in". A focus change made by the logic is reported too, as the
        // focused-key case shows.
        lines.push_back("focus " + std::to_string(number) + (focused ? " in" : " out"));
    }
    void contextMenuRequested(const PointerReport& r) override { pointer("menu", r); }

private:
    void pointer(const char* what, const PointerReport& r)
    {
        // Indexed by PointerHit::Place's value, in that enum's order.
        static const char* const places[] = {"elsewhere", "client", "control", "frame", "shape box"};
        std::ostringstream line;
        // The position is the screen point minus origin, so a press at client 300,200 becomes
        // "press at 300,200 client local 300,200".
        line << what << " at " << r.screen.x - origin.x << ',' << r.screen.y - origin.y << ' '
             << places[static_cast<int>(r.hit.place)];
        // Only a control hit names the control's tag number.
        if (r.hit.place == PointerHit::Place::Control)
            line << ' ' << r.hit.number;
        // Elsewhere and shape box hits carry no local point, giving lines such as "press at
        // 500,300 shape box".
        if (r.hit.place != PointerHit::Place::Elsewhere && r.hit.place != PointerHit::Place::ShapeBox)
            line << " local " << r.hit.local.x << ',' << r.hit.local.y;
        // On a frame hit these mark the right or bottom edge; the corner gives both.
        if (r.hit.rightEdge)
            line << " right";
        if (r.hit.bottomEdge)
            line << " bottom";
        if (r.modifiers.ctrl)
            line << " ctrl";
        if (r.modifiers.shift)
            line << " shift";
        lines.push_back(line.str());
    }
};

// A host with what the test does beside the roles: the user's side of the
// widgets, and a count of the notifications the logic's writes raised.
class HostUnderTest {
public:
    virtual ~HostUnderTest() = default;
    // The role interfaces the logic writes to.
    virtual DesignHost roles() = 0;
    // Reads back what the host shows, for the assertions.
    virtual HostProbe& probe() = 0;
    // Sets the sheet widget's width from the user's side; the sheet role then reports it.
    virtual void setSheetWidgetWidth(int width) = 0;
    // Change notifications from the selector, the sheet and the event list.
    virtual int notifications() const = 0;

    // The user's hand, at points of the design window's client area (a
    // frame point lies outside it).
    virtual void click(Point client) = 0;
    // Moves the pointer without pressing.
    virtual void moveTo(Point client) = 0;
    // A key typed (pressed and released) wherever the focus is.
    virtual void typeKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) = 0;
    // Puts the focus in a text input, so key reports are marked as editing.
    virtual void focusTextInput() = 0;

    // Each host attaches this recorder in its constructor and sets its origin, so reports land
    // here from the start.
    Recorder recorder;
};

// Drives the in-memory host directly: user actions become its press, move and key calls at screen
// points.
class MemoryUnderTest final : public HostUnderTest {
public:
    MemoryUnderTest()
    {
        memory_.attachInput(&recorder);
        // The same origin that screen() adds, so recorded points come back as the client points
        // the test gave.
        recorder.origin = memory_.designClientOrigin;
    }
    DesignHost roles() override { return memory_.roles(); }
    HostProbe& probe() override { return memory_; }
    void setSheetWidgetWidth(int width) override { memory_.setSheetWidth(width); }
    // The in-memory host has no widgets that signal changes, so it reports none and the silence
    // check always holds for it.
    int notifications() const override { return 0; }

    // A press and a release at the same screen point, with no move of its own. The shared expected
    // lists still begin with a move report, which each host must produce for the click.
    void click(Point client) override
    {
        memory_.pressAt(screen(client));
        memory_.releaseAt(screen(client));
    }
    void moveTo(Point client) override { memory_.moveTo(screen(client)); }
    // As a keyboard types a chord: the modifiers go down first and up last.
    // A chord is one with Ctrl or Alt; Shift alone makes none.
    void typeKey(Qt::Key key, Qt::KeyboardModifiers modifiers) override
    {
        using Key = MemoryHost::Key;
        // Only Delete is told apart; every other key reports as Other.
        const Key typed = key == Qt::Key_Delete ? Key::Delete : Key::Other;
        // A modifier typed alone counts as a chord, so typing Control reports "key other pressed
        // chord".
        const bool modifierKey = key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
                                 key == Qt::Key_Meta || key == Qt::Key_CapsLock;
        // Ctrl or Alt makes a chord; Shift alone does not.
        const bool chord = modifierKey || modifiers.testAnyFlags(Qt::ControlModifier | Qt::AltModifier);
        int held = 0;
        // Each held modifier goes down first, as an Other key marked chord. For Ctrl+Z this gives
        // four reports, each a chord: Ctrl pressed, Z pressed, Z released, Ctrl released.
        for (Qt::KeyboardModifier modifier : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier})
            if (modifiers & modifier) {
                memory_.pressKey(Key::Other, true, KeyState::Pressed);
                ++held;
            }
        memory_.pressKey(typed, chord, KeyState::Pressed);
        memory_.pressKey(typed, chord, KeyState::Released);
        // The modifiers are released one per press. All of them report as Other, so the order
        // among them cannot show.
        for (; held > 0; --held)
            memory_.pressKey(Key::Other, true, KeyState::Released);
    }
    void focusTextInput() override
    {
        // The focus goes to the shape box and the editing flag is set, so keys report focus 0 and
        // editing, the same lines the Qt host gives for its text input.
        memory_.focusShapeBox();
        memory_.editingText = true;
    }

private:
    // Client point to screen point, by adding the client origin.
    Point screen(Point client) const
    {
        return {memory_.designClientOrigin.x + client.x, memory_.designClientOrigin.y + client.y};
    }

    MemoryHost memory_;
};

// Drives the Qt host on real widgets through QTest, sending input to the main window's native
// window as real input arrives.
class QtUnderTest final : public HostUnderTest {
public:
    QtUnderTest()
    {
        // Counts every change signal of the selector, the sheet and the event list. The index and
        // text signals, and the item and cell signals, are all hooked, so a write that raises any
        // of them is counted.
        const auto count = [this] { ++notifications_; };
        QObject::connect(widgets_.selector, &QComboBox::currentIndexChanged, count);
        QObject::connect(widgets_.selector, &QComboBox::currentTextChanged, count);
        QObject::connect(widgets_.sheet, &QTableWidget::itemChanged, count);
        QObject::connect(widgets_.sheet, &QTableWidget::cellChanged, count);
        QObject::connect(widgets_.eventList, &QTreeWidget::itemChanged, count);
        // Kept so that makeHost can drop a host whose main window never became active.
        active_ = widgets_.showActive();
        widgets_.host->connectInput(recorder);
        widgets_.host->startInput();
        // The client widget's top-left on screen, the same point the pointer reports are measured
        // from.
        const QPoint origin = widgets_.client->mapToGlobal(QPoint(0, 0));
        recorder.origin = {origin.x(), origin.y()};
    }
    bool active() const { return active_; }
    DesignHost roles() override { return widgets_.host->roles(); }
    HostProbe& probe() override { return *widgets_.host; }
    // Only the width changes; the height is kept.
    void setSheetWidgetWidth(int width) override { widgets_.sheet->resize(width, widgets_.sheet->height()); }
    int notifications() const override { return notifications_; }

    // Through the main window's window, as real input arrives.
    void click(Point client) override
    {
        // The client point is mapped into main-window coordinates, so the event goes through the
        // window and the host's own routing decides which control is hit.
        const QPoint at = inWindow(client);
        QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, at);
    }
    void moveTo(Point client) override { QTest::mouseMove(window(), inWindow(client)); }
    // QTest::keyClick takes the modifiers together with the key. The shared expected lists require
    // the same press and release order as the memory host's typeKey.
    void typeKey(Qt::Key key, Qt::KeyboardModifiers modifiers) override { QTest::keyClick(window(), key, modifiers); }
    void focusTextInput() override { widgets_.textInput->setFocus(); }

    QtTestWidgets& widgets() { return widgets_; }

private:
    // The native window of the main window, the target of every simulated event.
    QWindow* window() const { return widgets_.mainWindow->windowHandle(); }
    QPoint inWindow(Point client) const
    {
        // Client point to screen through the client widget, then screen to main-window
        // coordinates.
        return widgets_.mainWindow->mapFromGlobal(widgets_.client->mapToGlobal(QPoint(client.x, client.y)));
    }

    QtTestWidgets widgets_;
    // Raised by the signals hooked in the constructor; each contract case must leave it at zero.
    int notifications_ = 0;
    bool active_ = false;
};

// --- what a fresh control of each kind starts as -------------------------------

struct Shape {
    ComponentKind kind;
    // The caption shown() gives a fresh control of this kind; the edit box gets "*".
    const char* caption;
    // The default size, which shown() uses when no rectangle is given.
    Size size;
};
// In the kinds' order.
constexpr Shape shapes[] = {
    {K::Label, "标签", {72, 20}},       {K::EditBox, "*", {120, 20}},      {K::Button, "按钮", {88, 32}},
    {K::RadioButton, "单选框", {64, 20}}, {K::CheckBox, "复选框", {64, 20}},  {K::Frame, "", {160, 100}},
    {K::GroupBox, "分组框", {160, 100}}, {K::ListBox, "", {120, 80}},       {K::ComboBox, "", {120, 24}},
    {K::SpinBox, "", {120, 24}},        {K::Scale, "", {160, 44}},         {K::ProgressBar, "", {160, 20}},
    {K::Canvas, "", {160, 100}},
};
// One shape per kind. shown() indexes the table by kindIndex, so its order must follow the kinds'.
static_assert(std::size(shapes) == componentKindCount);

// True when kind is in the list; an empty list gives false.
bool isOneOf(ComponentKind kind, std::initializer_list<ComponentKind> kinds)
{
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// A visible control of the kind, tagged and placed, showing its fresh widget.
ControlRef shown(HostUnderTest& t, ComponentKind kind, std::int32_t number = 0, Rect at = {})
{
    DesignControls& c = t.roles().controls;
    const ControlRef made = c.createControl(kind);
    const Shape& shape = shapes[kindIndex(kind)];
    // Tag 0 means untagged, so no tag is set.
    if (number)
        c.setTag(made, number);
    // A zero width in at means the default: the fresh size at 0,0, so shown(t, K::Button) is
    // placed at {0,0,88,32}.
    c.move(made, at.width ? at : Rect{0, 0, shape.size.width, shape.size.height});
    c.setCaption(made, shape.caption);
    // Every control gets the same font.
    c.setFont(made, "微软雅黑", 9);
    // Made visible last, after everything else is set.
    c.setVisible(made, true);
    return made;
}

// One contract check: a name for the test, and a function run on a host.
struct ContractCase {
    const char* name;
    void (*run)(HostUnderTest&);
};

// Each case runs once on each host, with a fresh host every time, so controls from one case never
// meet another's.
const ContractCase contractCases[] = {
    {"NewControls",
     [](HostUnderTest& t) {
         DesignControls& c = t.roles().controls;
         HostProbe& p = t.probe();
         // Each kind is checked as made, before shown() touches it: hidden, unset and at its
         // defaults.
         for (const Shape& shape : shapes) {
             const ControlRef made = c.createControl(shape.kind);
             const std::string kind = kindTitle(shape.kind);
             ASSERT_TRUE(made) << kind;
             EXPECT_EQ(p.kindOf(made), shape.kind) << kind;
             EXPECT_FALSE(p.isVisible(made)) << kind;
             EXPECT_FALSE(p.isChecked(made)) << kind;
             EXPECT_FALSE(p.isMultiline(made)) << kind;
             EXPECT_FALSE(p.hasWhiteBackground(made)) << kind;
             EXPECT_EQ(p.labelBorder(made), LabelBorder::None) << kind;
             EXPECT_EQ(p.scrollBars(made), ScrollBarSetting::None) << kind;
             EXPECT_EQ(p.alignment(made), TextAlignment::Left) << kind;
             EXPECT_EQ(p.inputMode(made), InputMode::Normal) << kind;
             EXPECT_FALSE(p.isGreyed(made)) << kind;
             EXPECT_FALSE(p.containerOf(made)) << kind;
             EXPECT_TRUE(p.items(made).empty()) << kind;
             EXPECT_EQ(p.range(made), ControlRange{}) << kind;
             EXPECT_EQ(p.orientation(made), Orientation::Horizontal) << kind;
             EXPECT_EQ(p.relief(made), Relief::Flat) << kind;
             // White is the default background for every kind.
             EXPECT_EQ(p.backgroundColour(made), 0xffffffu) << kind;
             // Every control is one of its own.
             EXPECT_FALSE(c.createControl(shape.kind) == made) << kind;
         }
         // Two controls per kind, one made above and one for the identity check, so 2 x 13 = 26.
         EXPECT_EQ(p.controlCount(), 2 * componentKindCount);
     }},
    {"MoveHoldsTheWindowSystemsRange",
     [](HostUnderTest& t) {
         const ControlRef made = shown(t, K::Button);
         // Positions are held to -32767..32767 and sizes to 0..32767. For {40000, -40000, 99999,
         // -5}, 40000 becomes 32767, -40000 becomes -32767, width 99999 becomes 32767 and height
         // -5 becomes 0.
         const struct {
             Rect asked;
             Rect held;
         } moves[] = {
             {{10, 20, 30, 40}, {10, 20, 30, 40}},
             {{-15, -5, 0, 0}, {-15, -5, 0, 0}},
             {{32767, -32767, 32767, 32767}, {32767, -32767, 32767, 32767}},
             {{40000, -40000, 99999, -5}, {32767, -32767, 32767, 0}},
             {{-2147483647 - 1, 2147483647, -1, 2147483647}, {-32767, 32767, 0, 32767}},
         };
         for (const auto& m : moves) {
             t.roles().controls.move(made, m.asked);
             EXPECT_EQ(t.probe().bounds(made), m.held) << m.asked;
         }
     }},
    {"TagsFindControlsUntilDestroyed",
     [](HostUnderTest& t) {
         DesignControls& c = t.roles().controls;
         HostProbe& p = t.probe();
         const ControlRef a = shown(t, K::Label, 7);
         const ControlRef b = shown(t, K::EditBox, 8);
         EXPECT_EQ(p.controlOf(7), a);
         EXPECT_EQ(p.controlOf(8), b);
         EXPECT_FALSE(p.controlOf(9));
         // Retagging frees the old tag, so 7 no longer finds a.
         c.setTag(a, 9);
         EXPECT_FALSE(p.controlOf(7));
         EXPECT_EQ(p.controlOf(9), a);
         // Hidden, or multi-line and back: still found.
         c.setVisible(b, false);
         c.setMultiline(b, true);
         EXPECT_EQ(p.controlOf(8), b);
         // Destroying the control frees its tag; only a is left.
         c.destroyControl(b);
         EXPECT_FALSE(p.controlOf(8));
         EXPECT_EQ(p.controlCount(), 1);
     }},
    {"Focus",
     [](HostUnderTest& t) {
         DesignControls& c = t.roles().controls;
         HostProbe& p = t.probe();
         const ControlRef a = shown(t, K::Button, 1);
         const ControlRef b = shown(t, K::EditBox, 2, {0, 40, 120, 20});
         c.focus(a);
         EXPECT_TRUE(p.hasFocus(a));
         EXPECT_FALSE(p.shapeBoxHasFocus());
         c.focus(b);
         EXPECT_FALSE(p.hasFocus(a));
         EXPECT_TRUE(p.hasFocus(b));
         c.setMultiline(b, true);
         EXPECT_TRUE(p.hasFocus(b));
         c.focusShapeBox();
         EXPECT_TRUE(p.shapeBoxHasFocus());
         EXPECT_FALSE(p.hasFocus(b));
         c.focus(a);
         EXPECT_FALSE(p.shapeBoxHasFocus());
         // A hidden control does not take the focus, not even later.
         const ControlRef hidden = c.createControl(K::CheckBox);
         c.focus(hidden);
         EXPECT_FALSE(p.hasFocus(hidden));
         EXPECT_TRUE(p.hasFocus(a));
         // Showing it later does not grant the earlier focus request; the focus stays on a.
         c.setVisible(hidden, true);
         EXPECT_FALSE(p.hasFocus(hidden));
         // Hiding the focused control takes the focus from it.
         c.setVisible(a, false);
         EXPECT_FALSE(p.hasFocus(a));
     }},
    {"LabelBorderOnlyOnLabels",
     [](HostUnderTest& t) {
         for (const Shape& shape : shapes) {
             // A fresh visible control each time, so a setting made on one kind cannot carry into
             // the next.
             const ControlRef made = shown(t, shape.kind);
             t.roles().controls.setLabelBorder(made, LabelBorder::SingleLine);
             EXPECT_EQ(t.probe().labelBorder(made), shape.kind == K::Label ? LabelBorder::SingleLine : LabelBorder::None)
                 << kindTitle(shape.kind);
             t.roles().controls.setLabelBorder(made, LabelBorder::None);
             EXPECT_EQ(t.probe().labelBorder(made), LabelBorder::None) << kindTitle(shape.kind);
         }
     }},
    {"WhiteBackground",
     [](HostUnderTest& t) {
         for (const Shape& shape : shapes) {
             const ControlRef made = shown(t, shape.kind);
             t.roles().controls.setWhiteBackground(made, true);
             EXPECT_TRUE(t.probe().hasWhiteBackground(made)) << kindTitle(shape.kind);
             t.roles().controls.setWhiteBackground(made, false);
             EXPECT_FALSE(t.probe().hasWhiteBackground(made)) << kindTitle(shape.kind);
         }
     }},
    {"CheckedOnlyForRadioAndCheckBoxes",
     [](HostUnderTest& t) {
         for (const Shape& shape : shapes) {
             const ControlRef made = shown(t, shape.kind);
             const bool checkable = shape.kind == K::RadioButton || shape.kind == K::CheckBox;
             t.roles().controls.setChecked(made, true);
             EXPECT_EQ(t.probe().isChecked(made), checkable) << kindTitle(shape.kind);
             t.roles().controls.setChecked(made, false);
             EXPECT_FALSE(t.probe().isChecked(made)) << kindTitle(shape.kind);
         }
         // Radio buttons are not grouped by the toolkit.
         const ControlRef a = shown(t, K::RadioButton);
         const ControlRef b = shown(t, K::RadioButton);
         t.roles().controls.setChecked(a, true);
         t.roles().controls.setChecked(b, true);
         EXPECT_TRUE(t.probe().isChecked(a));
         EXPECT_TRUE(t.probe().isChecked(b));
     }},
    {"MultilineKeepsTheControlAndItsContent",
     [](HostUnderTest& t) {
         DesignControls& c = t.roles().controls;
         HostProbe& p = t.probe();
         const ControlRef box = shown(t, K::EditBox, 3);
         c.setCaption(box, "第一行");
         c.setMultiline(box, true);
         EXPECT_TRUE(p.isMultiline(box));
         // The switch keeps the same ref and tag, so the logic's references survive it.
         EXPECT_EQ(p.controlOf(3), box);
         EXPECT_EQ(p.caption(box), "第一行");
         // Set while multi-line, then kept through both switches.
         c.setCaption(box, "甲\n乙");
         c.setMultiline(box, false);
         EXPECT_FALSE(p.isMultiline(box));
         EXPECT_EQ(p.caption(box), "甲\n乙");
         c.setMultiline(box, true);
         EXPECT_EQ(p.caption(box), "甲\n乙");
         // Other kinds stay single-line.
         const ControlRef label = shown(t, K::Label);
         // Only edit boxes switch; the request is ignored for a label.
         c.setMultiline(label, true);
         EXPECT_FALSE(p.isMultiline(label));
     }},
    {"ScrollBars",
     [](HostUnderTest& t) {
         // Scroll bars are set on a multi-line edit box and on a list box; a label keeps none.
         const ControlRef box = shown(t, K::EditBox);
         t.roles().controls.setMultiline(box, true);
         for (ScrollBarSetting s : {ScrollBarSetting::Vertical, ScrollBarSetting::Horizontal, ScrollBarSetting::Both,
                                    ScrollBarSetting::None}) {
             t.roles().controls.setScrollBars(box, s);
             EXPECT_EQ(t.probe().scrollBars(box), s) << static_cast<int>(s);
         }
         const ControlRef list = shown(t, K::ListBox);
         for (ScrollBarSetting s : {ScrollBarSetting::Both, ScrollBarSetting::Horizontal, ScrollBarSetting::Vertical,
                                    ScrollBarSetting::None}) {
             t.roles().controls.setScrollBars(list, s);
             EXPECT_EQ(t.probe().scrollBars(list), s) << static_cast<int>(s);
         }
         const ControlRef label = shown(t, K::Label);
         t.roles().controls.setScrollBars(label, ScrollBarSetting::Both);
         EXPECT_EQ(t.probe().scrollBars(label), ScrollBarSetting::None);
     }},
    {"ContainersHoldTheirControls",
     [](HostUnderTest& t) {
         DesignControls& c = t.roles().controls;
         HostProbe& p = t.probe();
         const ControlRef frame = shown(t, K::Frame, 1, {10, 10, 200, 150});
         const ControlRef group = shown(t, K::GroupBox, 2, {20, 20, 120, 80});
         const ControlRef label = shown(t, K::Label, 3, {5, 30, 72, 20});
         // Group into frame, label into group: three levels.
         c.setContainer(group, frame);
         c.setContainer(label, group);
         EXPECT_EQ(p.containerOf(group), frame);
         EXPECT_EQ(p.containerOf(label), group);
         EXPECT_FALSE(p.containerOf(frame));
         // The bounds stay as given: they are the container's pixels now.
         EXPECT_EQ(p.bounds(label), (Rect{5, 30, 72, 20}));
         EXPECT_EQ(p.bounds(group), (Rect{20, 20, 120, 80}));
         EXPECT_EQ(p.controlCount(), 3);
         EXPECT_EQ(p.controlOf(3), label);
         // Never into itself or what it holds.
         c.setContainer(frame, label);
         c.setContainer(frame, frame);
         EXPECT_FALSE(p.containerOf(frame));
         EXPECT_EQ(p.containerOf(label), group);
         // Straight into the outer container, and back onto the window.
         c.setContainer(label, frame);
         EXPECT_EQ(p.containerOf(label), frame);
         // An empty ref moves the control back onto the design window, keeping its bounds and
         // visibility.
         c.setContainer(label, {});
         EXPECT_FALSE(p.containerOf(label));
         EXPECT_TRUE(p.isVisible(label));
         EXPECT_EQ(p.bounds(label), (Rect{5, 30, 72, 20}));
         // A hidden control stays hidden on its way in.
         c.setVisible(label, false);
         c.setContainer(label, group);
         EXPECT_FALSE(p.isVisible(label));
     }},
    {"DestroyingAContainerTakesItsControlsOnce",
     [](HostUnderTest& t) {
         DesignControls& c = t.roles().controls;
         HostProbe& p = t.probe();
         // The deepest first, as the logic does, and the container first.
         for (const bool deepestFirst : {true, false}) {
             const ControlRef frame = shown(t, K::Frame, 1, {10, 10, 200, 150});
             const ControlRef group = shown(t, K::GroupBox, 2, {20, 20, 120, 80});
             const ControlRef button = shown(t, K::Button, 3, {5, 30, 88, 32});
             const ControlRef other = shown(t, K::Label, 4, {220, 10, 72, 20});
             c.setContainer(group, frame);
             c.setContainer(button, group);
             // The button holds the focus when it goes.
             c.focus(button);
             const std::vector<ControlRef> order =
                 deepestFirst ? std::vector{button, group, frame} : std::vector{frame, group, button};
             for (const ControlRef gone : order)
                 c.destroyControl(gone);
             // Only the unrelated label is left, counted once.
             EXPECT_EQ(p.controlCount(), 1) << deepestFirst;
             EXPECT_FALSE(p.controlOf(1)) << deepestFirst;
             EXPECT_FALSE(p.controlOf(3)) << deepestFirst;
             EXPECT_EQ(p.controlOf(4), other) << deepestFirst;
             // Removed so the next round starts empty and its count is again 1.
             c.destroyControl(other);
         }
     }},
    {"GreyedEveryKind",
     [](HostUnderTest& t) {
         for (const Shape& shape : shapes) {
             const ControlRef made = shown(t, shape.kind);
             t.roles().controls.setGreyed(made, true);
             EXPECT_TRUE(t.probe().isGreyed(made)) << kindTitle(shape.kind);
             // Greyed is not white, nor white greyed.
             t.roles().controls.setWhiteBackground(made, true);
             EXPECT_TRUE(t.probe().isGreyed(made)) << kindTitle(shape.kind);
             EXPECT_TRUE(t.probe().hasWhiteBackground(made)) << kindTitle(shape.kind);
             t.roles().controls.setGreyed(made, false);
             EXPECT_FALSE(t.probe().isGreyed(made)) << kindTitle(shape.kind);
             EXPECT_TRUE(t.probe().hasWhiteBackground(made)) << kindTitle(shape.kind);
         }
     }},
    {"ItemsOnListAndComboBoxes",
     [](HostUnderTest& t) {
         // An empty item and one holding a space show that items are kept as given.
         const std::vector<std::string> items{"甲", "", "乙 丙"};
         for (const Shape& shape : shapes) {
             const ControlRef made = shown(t, shape.kind);
             t.roles().controls.setItems(made, items);
             const bool listed = isOneOf(shape.kind, {K::ListBox, K::ComboBox});
             EXPECT_EQ(t.probe().items(made), listed ? items : std::vector<std::string>{}) << kindTitle(shape.kind);
             t.roles().controls.setItems(made, {});
             EXPECT_TRUE(t.probe().items(made).empty()) << kindTitle(shape.kind);
         }
     }},
    {"RangesOrientationsReliefsAndBackgrounds",
     [](HostUnderTest& t) {
         DesignControls& c = t.roles().controls;
         HostProbe& p = t.probe();
         for (const Shape& shape : shapes) {
             const ControlRef made = shown(t, shape.kind);
             const std::string kind = kindTitle(shape.kind);
             // Only spin boxes, scales and progress bars keep the three values; other kinds report
             // the default range.
             c.setRange(made, -5, 200, 37);
             const bool ranged = isOneOf(shape.kind, {K::SpinBox, K::Scale, K::ProgressBar});
             EXPECT_EQ(p.range(made), ranged ? (ControlRange{-5, 200, 37}) : ControlRange{}) << kind;
             c.setOrientation(made, Orientation::Vertical);
             // Only scales and progress bars turn; other kinds stay horizontal.
             const bool turns = isOneOf(shape.kind, {K::Scale, K::ProgressBar});
             EXPECT_EQ(p.orientation(made), turns ? Orientation::Vertical : Orientation::Horizontal) << kind;
             for (const Relief relief : {Relief::Sunken, Relief::Raised, Relief::Groove, Relief::Ridge, Relief::Flat}) {
                 c.setRelief(made, relief);
                 // Only a frame keeps its relief. Flat comes last, so every kind is flat for the
                 // next step.
                 EXPECT_EQ(p.relief(made), shape.kind == K::Frame ? relief : Relief::Flat) << kind;
             }
             c.setBackgroundColour(made, 0x1e90ff);
             // Only a canvas keeps the colour; every other kind reports the white default.
             EXPECT_EQ(p.backgroundColour(made), shape.kind == K::Canvas ? 0x1e90ffu : 0xffffffu) << kind;
         }
     }},
    {"AlignmentOfLabelsAndEditBoxes",
     [](HostUnderTest& t) {
         for (const Shape& shape : shapes) {
             const ControlRef made = shown(t, shape.kind);
             const bool aligns = shape.kind == K::Label || shape.kind == K::EditBox;
             for (TextAlignment a : {TextAlignment::Center, TextAlignment::Right, TextAlignment::Left}) {
                 t.roles().controls.setAlignment(made, a);
                 EXPECT_EQ(t.probe().alignment(made), aligns ? a : TextAlignment::Left)
                     << kindTitle(shape.kind) << ' ' << static_cast<int>(a);
             }
         }
         // Right alignment survives the switch to multi-line and back.
         const ControlRef box = shown(t, K::EditBox);
         t.roles().controls.setAlignment(box, TextAlignment::Right);
         t.roles().controls.setMultiline(box, true);
         EXPECT_EQ(t.probe().alignment(box), TextAlignment::Right);
         t.roles().controls.setMultiline(box, false);
         EXPECT_EQ(t.probe().alignment(box), TextAlignment::Right);
     }},
    {"InputModeOfEditBoxes",
     [](HostUnderTest& t) {
         const ControlRef box = shown(t, K::EditBox);
         // Password is set twice, so the last value is one the multi-line switch must keep.
         for (InputMode m : {InputMode::Password, InputMode::ReadOnly, InputMode::Normal, InputMode::Password}) {
             t.roles().controls.setInputMode(box, m);
             EXPECT_EQ(t.probe().inputMode(box), m) << static_cast<int>(m);
         }
         t.roles().controls.setMultiline(box, true);
         // The multi-line switch keeps the input mode.
         EXPECT_EQ(t.probe().inputMode(box), InputMode::Password);
         const ControlRef label = shown(t, K::Label);
         t.roles().controls.setInputMode(label, InputMode::Password);
         // Input modes apply only to edit boxes; a label stays Normal.
         EXPECT_EQ(t.probe().inputMode(label), InputMode::Normal);
     }},
    {"CaptionsAndFonts",
     [](HostUnderTest& t) {
         for (const Shape& shape : shapes) {
             const ControlRef made = shown(t, shape.kind);
             t.roles().controls.setCaption(made, "你好 'x'");
             EXPECT_EQ(t.probe().caption(made), "你好 'x'") << kindTitle(shape.kind);
             // The size given is reported, however large.
             t.roles().controls.setFont(made, "宋体", 100000);
             EXPECT_EQ(t.probe().fontName(made), "宋体") << kindTitle(shape.kind);
             EXPECT_EQ(t.probe().fontSize(made), 100000) << kindTitle(shape.kind);
         }
     }},
    {"SelectorItems",
     [](HostUnderTest& t) {
         SelectorRole& s = t.roles().selector;
         HostProbe& p = t.probe();
         EXPECT_EQ(p.itemCount(), 0);
         EXPECT_EQ(p.currentIndex(), -1);
         // The first item becomes current, as in a combo box.
         s.insertItem(0, "启动窗口 (窗口)");
         EXPECT_EQ(p.currentIndex(), 0);
         s.insertItem(1, "标签1 (标签)");
         s.insertItem(2, "复选框1 (复选框)");
         // An item put back in its place.
         s.insertItem(2, "按钮1 (按钮)");
         EXPECT_EQ(p.itemCount(), 4);
         EXPECT_EQ(p.itemText(2), "按钮1 (按钮)");
         EXPECT_EQ(p.itemText(3), "复选框1 (复选框)");
         // Reading past the end gives an empty text.
         EXPECT_EQ(p.itemText(9), "");
         s.setCurrentIndex(2);
         s.setItemText(2, "确定 (按钮)");
         EXPECT_EQ(p.itemText(2), "确定 (按钮)");
         EXPECT_EQ(p.currentIndex(), 2);
         // An item inserted or removed before the current one keeps it current.
         s.insertItem(1, "编辑框1 (编辑框)");
         EXPECT_EQ(p.currentIndex(), 3);
         s.removeItem(1);
         EXPECT_EQ(p.currentIndex(), 2);
         // Removing past the end is ignored.
         s.removeItem(7);
         EXPECT_EQ(p.itemCount(), 4);
         s.setCurrentIndex(0);
         EXPECT_EQ(p.currentIndex(), 0);
         // -1 means no current item and is accepted.
         s.setCurrentIndex(-1);
         EXPECT_EQ(p.currentIndex(), -1);
     }},
    {"SheetCells",
     [](HostUnderTest& t) {
         SheetRole& s = t.roles().sheet;
         HostProbe& p = t.probe();
         // Set on the widget; the role reads the width back.
         t.setSheetWidgetWidth(179);
         EXPECT_EQ(s.sheetWidth(), 179);
         s.setSheetRowCount(4);
         EXPECT_EQ(p.sheetRowCount(), 4);
         s.setCell(0, 0, "属性");
         s.setCell(3, 1, "真");
         EXPECT_EQ(s.cell(0, 0), "属性");
         EXPECT_EQ(s.cell(3, 1), "真");
         // A cell never written reads empty.
         EXPECT_EQ(s.cell(2, 1), "");
         // Writes outside the rows or the two columns are ignored and add no rows.
         s.setCell(4, 0, "outside");
         s.setCell(0, 2, "outside");
         s.setCell(-1, 0, "outside");
         EXPECT_EQ(s.cell(4, 0), "");
         EXPECT_EQ(s.cell(0, 2), "");
         EXPECT_EQ(p.sheetRowCount(), 4);
         // Rows cut off lose their cells; rows kept keep them.
         s.setSheetRowCount(2);
         s.setSheetRowCount(4);
         EXPECT_EQ(s.cell(3, 1), "");
         EXPECT_EQ(s.cell(0, 0), "属性");
         // A negative row count empties the sheet.
         s.setSheetRowCount(-3);
         EXPECT_EQ(p.sheetRowCount(), 0);
         s.setSheetRowCount(8);
         s.setColumnWidth(0, 60);
         s.setColumnWidth(1, 116);
         EXPECT_EQ(p.columnWidth(0), 60);
         EXPECT_EQ(p.columnWidth(1), 116);
         // A negative column width is held at 0.
         s.setColumnWidth(1, -4);
         EXPECT_EQ(p.columnWidth(1), 0);
     }},
    {"EventListTicks",
     [](HostUnderTest& t) {
         EventListRole& e = t.roles().eventList;
         HostProbe& p = t.probe();
         for (int row = 0; row < eventRowCount; ++row)
             EXPECT_FALSE(p.isRowTicked(row)) << row;
         e.setRowTick(0, Tick::Ticked);
         e.setRowTick(15, Tick::Ticked);
         e.setRowTick(valueChangedRow, Tick::Ticked);
         // One past the last row, and -1, are ignored.
         e.setRowTick(eventRowCount, Tick::Ticked);
         e.setRowTick(-1, Tick::Ticked);
         // Partly is its own state and does not count as ticked.
         e.setRowTick(3, Tick::Partly);
         EXPECT_TRUE(p.isRowTicked(0));
         EXPECT_TRUE(p.isRowTicked(15));
         EXPECT_TRUE(p.isRowTicked(valueChangedRow));
         EXPECT_FALSE(p.isRowTicked(eventRowCount));
         EXPECT_FALSE(p.isRowTicked(7));
         EXPECT_EQ(p.rowTick(3), Tick::Partly);
         EXPECT_FALSE(p.isRowTicked(3));
         e.setRowTick(0, Tick::Unticked);
         EXPECT_FALSE(p.isRowTicked(0));
     }},
    {"EventListHidesTheValueChangedRow",
     [](HostUnderTest& t) {
         EventListRole& e = t.roles().eventList;
         HostProbe& p = t.probe();
         for (int row = 0; row < eventRowCount; ++row)
             EXPECT_TRUE(p.isRowShown(row)) << row;
         EXPECT_FALSE(p.isRowShown(eventRowCount));
         // Hiding a row only hides it; showing a row past the end is ignored.
         e.setRowShown(valueChangedRow, false);
         e.setRowShown(eventRowCount, true);
         EXPECT_FALSE(p.isRowShown(valueChangedRow));
         // Rows below commonEventRowCount stay shown, so the hidden value-changed row must lie at
         // or past that count.
         for (int row = 0; row < commonEventRowCount; ++row)
             EXPECT_TRUE(p.isRowShown(row)) << row;
         // A hidden row keeps its tick.
         e.setRowTick(valueChangedRow, Tick::Ticked);
         e.setRowShown(valueChangedRow, true);
         EXPECT_TRUE(p.isRowShown(valueChangedRow));
         EXPECT_TRUE(p.isRowTicked(valueChangedRow));
     }},
    {"CellEditors",
     [](HostUnderTest& t) {
         SheetRole& s = t.roles().sheet;
         HostProbe& p = t.probe();
         s.setSheetRowCount(5);
         const std::string_view choices[] = {"真", "假"};
         // Set before the row's value is written, as after.
         s.setCellEditor(2, CellEditor::Choice, choices);
         s.setCell(2, 1, "真");
         s.setCell(3, 1, "甲\n乙");
         s.setCellEditor(3, CellEditor::Lines, {});
         // Row 5 is past the last of five rows and -1 is before the first. Both are ignored, and
         // the row count stays 5.
         s.setCellEditor(5, CellEditor::Lines, {});
         s.setCellEditor(-1, CellEditor::Lines, {});
         EXPECT_EQ(p.cellEditor(1), CellEditor::Text);
         EXPECT_EQ(p.cellEditor(2), CellEditor::Choice);
         EXPECT_EQ(p.cellChoices(2), (std::vector<std::string>{"真", "假"}));
         EXPECT_EQ(p.cellEditor(3), CellEditor::Lines);
         EXPECT_TRUE(p.cellChoices(3).empty());
         EXPECT_EQ(p.cellEditor(5), CellEditor::Text);
         EXPECT_EQ(s.cell(2, 1), "真");
         EXPECT_EQ(s.cell(3, 1), "甲\n乙");
         EXPECT_EQ(p.sheetRowCount(), 5);
         // A row goes back to text when told, or when it is cut off.
         s.setCellEditor(2, CellEditor::Text, {});
         EXPECT_EQ(p.cellEditor(2), CellEditor::Text);
         EXPECT_TRUE(p.cellChoices(2).empty());
         // Cutting rows off resets their editors, so row 3 reads Text after the sheet grows back.
         s.setSheetRowCount(3);
         s.setSheetRowCount(5);
         EXPECT_EQ(p.cellEditor(3), CellEditor::Text);
     }},
    {"StatusToolAndPointer",
     [](HostUnderTest& t) {
         DesignHost h = t.roles();
         HostProbe& p = t.probe();
         h.status.setStatusText(" 适用于 Python 3 的 Tkinter 简易窗口可视化设计工具");
         EXPECT_EQ(p.statusText(), " 适用于 Python 3 的 Tkinter 简易窗口可视化设计工具");
         EXPECT_EQ(p.currentTool(), 0);
         // Tools run from 0 to componentKindCount inclusive.
         h.toolbox.setCurrentTool(5);
         EXPECT_EQ(p.currentTool(), 5);
         h.toolbox.setCurrentTool(componentKindCount);
         EXPECT_EQ(p.currentTool(), componentKindCount);
         h.toolbox.setCurrentTool(5);
         // There is no such tool: the current one stays.
         h.toolbox.setCurrentTool(componentKindCount + 1);
         h.toolbox.setCurrentTool(-1);
         EXPECT_EQ(p.currentTool(), 5);
         // With a control on the window, the pointer shape starts as an arrow.
         shown(t, K::Label);
         EXPECT_EQ(p.pointerShape(), PointerShape::Arrow);
         for (PointerShape s : {PointerShape::SizeWE, PointerShape::SizeNS, PointerShape::SizeNWSE,
                                PointerShape::SizeNESW, PointerShape::Arrow}) {
             h.pointer.setPointerShape(s);
             EXPECT_EQ(p.pointerShape(), s) << static_cast<int>(s);
         }
     }},
    {"DesignWindow",
     [](HostUnderTest& t) {
         DesignControls& c = t.roles().controls;
         HostProbe& p = t.probe();
         // A fresh design window has this caption and a 340 x 220 client area.
         EXPECT_EQ(p.designWindowCaption(), "Quillform_DesignWindow");
         c.setDesignWindowCaption("我的窗口");
         EXPECT_EQ(p.designWindowCaption(), "我的窗口");
         EXPECT_EQ(p.designWindowClientSize(), (Size{340, 220}));
         // Sizes are held to 0..32767 in each direction: {-5, 1} becomes {0, 1}, and {99999,
         // 2147483647} becomes {32767, 32767}.
         const struct {
             Size asked;
             Size held;
         } sizes[] = {{{493, 370}, {493, 370}},      {{0, 0}, {0, 0}},
                      {{-5, 1}, {0, 1}},            {{32767, 32767}, {32767, 32767}},
                      {{99999, 2147483647}, {32767, 32767}}};
         for (const auto& size : sizes) {
             c.setDesignWindowClientSize(size.asked);
             EXPECT_EQ(p.designWindowClientSize(), size.held) << size.asked;
         }
     }},
};

// --- user actions and the reports they make --------------------------------------

// Controls at known places: 1 a label, 2 an edit box, 3 a button, 4 a radio
// button, 5 a check box, on a 340 x 220 client area.
void placeOneOfEach(HostUnderTest& t)
{
    // These rectangles decide every local point in the expected reports. A click at 20,45 lands in
    // the edit box at 10,40, so its local point is 10,5.
    shown(t, K::Label, 1, {10, 10, 72, 20});
    shown(t, K::EditBox, 2, {10, 40, 120, 20});
    shown(t, K::Button, 3, {10, 70, 88, 32});
    shown(t, K::RadioButton, 4, {150, 10, 64, 20});
    shown(t, K::CheckBox, 5, {150, 40, 64, 20});
    // Overlapping the button's right part: the newer control lies on top.
    shown(t, K::Label, 6, {60, 80, 72, 20});
}

// An action, and the exact reports it must give once the placement's own reports are cleared.
struct InputCase {
    const char* name;
    void (*act)(HostUnderTest&);
    std::vector<std::string> reports;
};

// A focus change comes between move and press. Clicking a control that takes focus reports focus
// out of the old one and in to the new before the press, while a label takes none. Frame points
// are the client point plus 3,26, so 342,100 becomes 345,126 with the right edge marked. 500,300
// lies outside both the client area and the frame and is reported as the shape box.
const InputCase inputCases[] = {
    {"ClickOnAFreeSpot", [](HostUnderTest& t) { t.click({300, 200}); },
     {"move at 300,200 client local 300,200", "press at 300,200 client local 300,200",
      "release at 300,200 client local 300,200"}},
    {"ClickOnALabelMovesNoFocus", [](HostUnderTest& t) { t.click({12, 15}); },
     {"move at 12,15 control 1 local 2,5", "press at 12,15 control 1 local 2,5",
      "release at 12,15 control 1 local 2,5"}},
    {"ClickOnTheOthersFocusesThemFirst",
     [](HostUnderTest& t) {
         // Each click moves the focus on from the previous control, so every later click reports
         // focus out before focus in.
         t.click({20, 45});
         t.click({15, 75});
         t.click({155, 15});
         t.click({155, 45});
     },
     {"move at 20,45 control 2 local 10,5", "focus 2 in", "press at 20,45 control 2 local 10,5",
      "release at 20,45 control 2 local 10,5", "move at 15,75 control 3 local 5,5", "focus 2 out", "focus 3 in",
      "press at 15,75 control 3 local 5,5", "release at 15,75 control 3 local 5,5",
      "move at 155,15 control 4 local 5,5", "focus 3 out", "focus 4 in", "press at 155,15 control 4 local 5,5",
      "release at 155,15 control 4 local 5,5", "move at 155,45 control 5 local 5,5", "focus 4 out", "focus 5 in",
      "press at 155,45 control 5 local 5,5", "release at 155,45 control 5 local 5,5"}},
    {"TheNewestControlLiesOnTop", [](HostUnderTest& t) { t.click({70, 85}); },
     {"move at 70,85 control 6 local 10,5", "press at 70,85 control 6 local 10,5",
      "release at 70,85 control 6 local 10,5"}},
    {"ClicksOnTheFrame",
     [](HostUnderTest& t) {
         // Title bar points carry no edge mark; only right and bottom are marked.
         t.click({200, -10});  // the title bar
         t.click({342, 100});  // the right edge
         t.click({100, 222});  // the bottom edge
         t.click({342, 222});  // the corner
     },
     {"move at 200,-10 frame local 203,16", "press at 200,-10 frame local 203,16",
      "release at 200,-10 frame local 203,16", "move at 342,100 frame local 345,126 right",
      "press at 342,100 frame local 345,126 right", "release at 342,100 frame local 345,126 right",
      "move at 100,222 frame local 103,248 bottom", "press at 100,222 frame local 103,248 bottom",
      "release at 100,222 frame local 103,248 bottom", "move at 342,222 frame local 345,248 right bottom",
      "press at 342,222 frame local 345,248 right bottom", "release at 342,222 frame local 345,248 right bottom"}},
    {"ClickOnTheGreyFrame",
     [](HostUnderTest& t) {
         t.click({20, 45});
         t.click({500, 300});
     },
     {"move at 20,45 control 2 local 10,5", "focus 2 in", "press at 20,45 control 2 local 10,5",
      "release at 20,45 control 2 local 10,5", "move at 500,300 shape box", "focus 2 out",
      "press at 500,300 shape box", "release at 500,300 shape box"}},
    {"ClicksInsideContainers",
     [](HostUnderTest& t) {
         // A frame holding a group box holding a label that sticks out of it.
         DesignControls& c = t.roles().controls;
         // Label 9 sits at client point 250,130: 200+10+40 across and 100+10+20 down, so a click
         // at 255,135 is local 5,5.
         const ControlRef frame = shown(t, K::Frame, 7, {200, 100, 120, 80});
         const ControlRef group = shown(t, K::GroupBox, 8, {10, 10, 80, 50});
         const ControlRef label = shown(t, K::Label, 9, {40, 20, 72, 20});
         c.setContainer(group, frame);
         c.setContainer(label, group);
         t.click({255, 135});  // the label
         // The label spans 250..322 across, but the group ends at 290, so 295,135 hits the frame
         // at local 95,35.
         t.click({295, 135});  // the label's part cut off by the group box: the frame
         t.click({215, 115});  // the group box
         t.click({205, 105});  // the frame
     },
     {"move at 255,135 control 9 local 5,5", "press at 255,135 control 9 local 5,5",
      "release at 255,135 control 9 local 5,5", "move at 295,135 control 7 local 95,35",
      "press at 295,135 control 7 local 95,35", "release at 295,135 control 7 local 95,35",
      "move at 215,115 control 8 local 5,5", "press at 215,115 control 8 local 5,5",
      "release at 215,115 control 8 local 5,5", "move at 205,105 control 7 local 5,5",
      "press at 205,105 control 7 local 5,5", "release at 205,105 control 7 local 5,5"}},
    {"Moves",
     [](HostUnderTest& t) {
         // Moves alone report no focus change and no press.
         t.moveTo({300, 200});
         t.moveTo({155, 45});
     },
     {"move at 300,200 client local 300,200", "move at 155,45 control 5 local 5,5"}},
    {"KeysOnAFocusedControl",
     [](HostUnderTest& t) {
         // Focus given by the logic is reported like any other, as focus 3 in.
         t.roles().controls.focus(t.probe().controlOf(3));
         t.typeKey(Qt::Key_A);
         t.typeKey(Qt::Key_Delete);
         // Control alone reports as a chord key. Ctrl+Z and Alt+X each give four chord reports,
         // with the modifier's reports around the key's.
         t.typeKey(Qt::Key_Control);
         t.typeKey(Qt::Key_Z, Qt::ControlModifier);
         t.typeKey(Qt::Key_X, Qt::AltModifier);
     },
     {"focus 3 in", "key other pressed focus 3", "key other released focus 3", "key Delete pressed focus 3",
      "key Delete released focus 3", "key other pressed chord focus 3", "key other released chord focus 3",
      "key other pressed chord focus 3", "key other pressed chord focus 3", "key other released chord focus 3",
      "key other released chord focus 3", "key other pressed chord focus 3", "key other pressed chord focus 3",
      "key other released chord focus 3", "key other released chord focus 3"}},
    {"KeysInATextInput",
     [](HostUnderTest& t) {
         // In a text input the focused number is 0 and the reports are marked editing.
         t.focusTextInput();
         t.typeKey(Qt::Key_Delete);
     },
     {"key Delete pressed focus 0 editing", "key Delete released focus 0 editing"}},
};

// --- running it on both hosts ---------------------------------------------------

enum class HostKind { Memory, Qt };

// A Qt host whose main window never became active comes back null, and the test stops there.
std::unique_ptr<HostUnderTest> makeHost(HostKind kind)
{
    if (kind == HostKind::Memory)
        return std::make_unique<MemoryUnderTest>();
    auto qt = std::make_unique<QtUnderTest>();
    if (!qt->active())
        return nullptr;
    return qt;
}

std::string hostName(HostKind kind)
{
    // Prefix for test names, as in Memory_NewControls or Qt_Focus.
    return kind == HostKind::Memory ? "Memory_" : "Qt_";
}

// The parameter is the host kind and an index into contractCases.
class HostContract : public testing::TestWithParam<std::tuple<HostKind, int>> {};

TEST_P(HostContract, Holds)
{
    const std::unique_ptr<HostUnderTest> host = makeHost(std::get<0>(GetParam()));
    ASSERT_TRUE(host) << "the main window never became active";
    contractCases[std::get<1>(GetParam())].run(*host);
    // Every write from the logic is silent.
    EXPECT_EQ(host->notifications(), 0);
}

// Every contract case on both hosts. Test names join the host prefix and the case name.
INSTANTIATE_TEST_SUITE_P(BothHosts, HostContract,
                         testing::Combine(testing::Values(HostKind::Memory, HostKind::Qt),
                                          testing::Range(0, static_cast<int>(std::size(contractCases)))),
                         [](const auto& instance) {
                             return hostName(std::get<0>(instance.param)) +
                                    contractCases[std::get<1>(instance.param)].name;
                         });

class InputContract : public testing::TestWithParam<std::tuple<HostKind, int>> {};

TEST_P(InputContract, ReportsWhatTheUserDid)
{
    const std::unique_ptr<HostUnderTest> host = makeHost(std::get<0>(GetParam()));
    ASSERT_TRUE(host) << "the main window never became active";
    placeOneOfEach(*host);
    // Reports from placing the controls are dropped, so only the action's reports are compared.
    host->recorder.lines.clear();
    const InputCase& c = inputCases[std::get<1>(GetParam())];
    c.act(*host);
    // Compared whole, so both order and count must match.
    EXPECT_EQ(host->recorder.lines, c.reports);
}

INSTANTIATE_TEST_SUITE_P(BothHosts, InputContract,
                         testing::Combine(testing::Values(HostKind::Memory, HostKind::Qt),
                                          testing::Range(0, static_cast<int>(std::size(inputCases)))),
                         [](const auto& instance) {
                             return hostName(std::get<0>(instance.param)) +
                                    inputCases[std::get<1>(instance.param)].name;
                         });

// Keys on a focused design control never reach it: an edit box's content
// changes only through the design.
TEST(QtInput, KeysNeverReachADesignEditBox)
{
    QtUnderTest t;
    ASSERT_TRUE(t.active());
    const ControlRef box = shown(t, K::EditBox, 1, {10, 10, 120, 20});
    // Password mode gives the box an editable face, so a key that reached it could change its
    // text.
    t.roles().controls.setInputMode(box, InputMode::Password);  // an editable face
    t.roles().controls.focus(box);
    t.typeKey(Qt::Key_A, Qt::NoModifier);
    t.typeKey(Qt::Key_V, Qt::ControlModifier);
    // The caption stays the "*" that shown() gave an edit box.
    EXPECT_EQ(t.probe().caption(box), "*");
    // In the Qt host a control's id is its widget, here a DesignEditBox, and its line face must
    // also still show "*".
    auto* face = static_cast<DesignEditBox*>(static_cast<QWidget*>(const_cast<void*>(box.id)))->lineFace();
    EXPECT_EQ(face->text(), QStringLiteral("*"));
}

// The Qt host sets the pointer shape on the client area alone; every part
// of every design control must show it, whatever was done to the control.
TEST(QtPointerShape, ReachesEveryPartOfEveryControl)
{
    QtUnderTest t;
    ASSERT_TRUE(t.active());
    std::vector<ControlRef> controls;
    for (const Shape& shape : shapes)
        controls.push_back(shown(t, shape.kind));
    DesignControls& c = t.roles().controls;
    const ControlRef box = controls[1];
    // The edit box is cycled through its input modes, and to multi-line and back, so every face it
    // may hold has been made before the check.
    for (InputMode mode : {InputMode::ReadOnly, InputMode::Password, InputMode::Normal, InputMode::ReadOnly})
        c.setInputMode(box, mode);
    c.setMultiline(box, true);
    c.setMultiline(box, false);

    // All the widgets that make up a control: the widget itself and, for an edit box, its line
    // face, its area face and the area's viewport. Each of these keeps its own cursor.
    const auto parts = [](ControlRef control) {
        auto* widget = static_cast<QWidget*>(const_cast<void*>(control.id));
        std::vector<QWidget*> found{widget};
        if (auto* edit = dynamic_cast<DesignEditBox*>(widget)) {
            found.push_back(edit->lineFace());
            found.push_back(edit->areaFace());
            found.push_back(edit->areaFace()->viewport());
        }
        return found;
    };
    const struct {
        PointerShape shape;
        Qt::CursorShape qt;
    } pointerShapes[] = {{PointerShape::SizeWE, Qt::SizeHorCursor}, {PointerShape::SizeNS, Qt::SizeVerCursor},
                         {PointerShape::SizeNWSE, Qt::SizeFDiagCursor}, {PointerShape::SizeNESW, Qt::SizeBDiagCursor},
                         {PointerShape::Arrow, Qt::ArrowCursor}};
    for (const auto& s : pointerShapes) {
        t.roles().pointer.setPointerShape(s.shape);
        // A control made after the shape was set shows it too.
        const ControlRef late = shown(t, K::EditBox);
        c.setInputMode(late, InputMode::Normal);
        controls.push_back(late);
        for (ControlRef control : controls)
            for (QWidget* part : parts(control))
                EXPECT_EQ(part->cursor().shape(), s.qt)
                    << part->metaObject()->className() << " of " << kindTitle(t.probe().kindOf(control));
    }
}

}  // namespace

// Uses the offscreen platform unless one is already set, so the tests run without a display. The
// QApplication must exist before any test makes a widget.
int main(int argc, char** argv)
{
    // No screen is needed; ctest sets the same.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
