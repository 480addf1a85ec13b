// Dragging through the design surface, driven by input reports with the
// memory host's pointer.

#include "tests/support/memory_workbench.h"

#include <gtest/gtest.h>

namespace {

using K = ComponentKind;

struct Dragging : testing::Test {
    // The pointer at an offset from the control's top-left corner.
    void pointAt(ControlRef control, int dx, int dy)
    {
        const Rect r = bench.host.screenRect(control);
        bench.host.pointer = {r.left + dx, r.top + dy};
    }
    void press() { bench.surface.buttonChanged(deviceKey::leftButton, deviceState::pressed); }
    void release() { bench.surface.buttonChanged(deviceKey::leftButton, deviceState::released); }
    void moveBy(int dx, int dy)
    {
        bench.host.pointer.x += dx;
        bench.host.pointer.y += dy;
        bench.surface.pointerMoved();
    }

    MemoryWorkbench bench;
};

TEST_F(Dragging, LeftEdgeOfAButton)
{
    const ControlRef button = bench.place(K::Button, 50, 60);
    pointAt(button, 1, 16);
    press();
    moveBy(-30, 0);
    EXPECT_EQ(bench.host.bounds(button), (Rect{20, 60, 118, 32}));
    // Each pass refreshes the sheet.
    EXPECT_EQ(bench.value("左边"), "20");
    EXPECT_EQ(bench.value("宽度"), "118");
}

TEST_F(Dragging, TopLeftCornerOfALabelUp)
{
    const ControlRef label = bench.place(K::Label, 50, 60);
    pointAt(label, 0, 0);
    press();
    moveBy(0, -10);
    EXPECT_EQ(bench.host.bounds(label), (Rect{50, 50, 72, 30}));
}

TEST_F(Dragging, TopLeftCornerOfALabelDown)
{
    const ControlRef label = bench.place(K::Label, 50, 60);
    pointAt(label, 0, 0);
    press();
    // Down past the floor: the height stays, the width follows.
    moveBy(-4, 6);
    EXPECT_EQ(bench.host.bounds(label), (Rect{46, 60, 76, 20}));
    moveBy(-6, 30);
    EXPECT_EQ(bench.host.bounds(label), (Rect{40, 60, 82, 20}));
    // Back up: the height follows again.
    moveBy(0, -46);
    EXPECT_EQ(bench.host.bounds(label), (Rect{40, 50, 82, 30}));
}

TEST_F(Dragging, MiddleMovesTheWholeControl)
{
    const ControlRef box = bench.place(K::EditBox, 50, 60);
    pointAt(box, 60, 10);
    press();
    moveBy(-100, 25);
    moveBy(-100, 25);
    EXPECT_EQ(bench.host.bounds(box), (Rect{-150, 110, 120, 20}));
    release();
    EXPECT_FALSE(bench.surface.drag().dragging);
}

TEST_F(Dragging, HeldReportRunsAPassWithoutAMove)
{
    const ControlRef check = bench.place(K::CheckBox, 50, 60);
    pointAt(check, 30, 10);
    press();
    bench.host.pointer.x += 7;
    bench.surface.buttonChanged(deviceKey::leftButton, deviceState::held);
    EXPECT_EQ(bench.host.bounds(check).left, 57);
    EXPECT_EQ(bench.value("左边"), "57");
}

TEST_F(Dragging, ReleaseEndsItAtOnce)
{
    const ControlRef radio = bench.place(K::RadioButton, 50, 60);
    pointAt(radio, 30, 10);
    press();
    moveBy(5, 5);
    release();
    moveBy(40, 40);
    bench.surface.buttonChanged(deviceKey::leftButton, deviceState::held);
    EXPECT_EQ(bench.host.bounds(radio), (Rect{55, 65, 64, 20}));
}

TEST_F(Dragging, StartsOnlyOnALeftPressOverAShownControl)
{
    const ControlRef button = bench.place(K::Button, 50, 60);
    const ControlRef unseen = createComponent(bench.document, bench.host, K::Button);
    bench.host.move(unseen, {300, 60, 88, 32});
    bench.host.setVisible(unseen, true);
    const ControlRef gone = bench.place(K::Label, 50, 150);
    bench.surface.keyChanged(deviceKey::deleteKey, deviceState::pressed);

    const struct {
        const char* title;
        ControlRef over;  // null: a free spot
        int button;
        int state;
    } cases[] = {
        {"right button", button, deviceKey::rightButton, deviceState::pressed},
        {"held without a press", button, deviceKey::leftButton, deviceState::held},
        {"release", button, deviceKey::leftButton, deviceState::released},
        {"free spot", {}, deviceKey::leftButton, deviceState::pressed},
        {"never shown", unseen, deviceKey::leftButton, deviceState::pressed},
        {"deleted", gone, deviceKey::leftButton, deviceState::pressed},
    };
    for (const auto& c : cases) {
        const Rect before = c.over ? bench.host.bounds(c.over) : Rect{};
        if (c.over)
            pointAt(c.over, 40, 10);
        else
            bench.host.pointer = {bench.host.designClientOrigin.x + 250, bench.host.designClientOrigin.y + 250};
        bench.surface.buttonChanged(c.button, c.state);
        EXPECT_FALSE(bench.surface.drag().dragging) << c.title;
        moveBy(20, 20);
        if (c.over) {
            EXPECT_EQ(bench.host.bounds(c.over), before) << c.title;
        }
    }
}

// Hovering over a shown control shows what a press there would drag.
TEST_F(Dragging, HoverShapeAcrossALabel)
{
    const ControlRef label = bench.place(K::Label, 50, 60);
    const struct {
        int x;
        int y;
        PointerShape shape;
    } cases[] = {
        {0, 10, PointerShape::SizeWE},   {2, 10, PointerShape::SizeWE},    {3, 10, PointerShape::Arrow},
        {66, 10, PointerShape::Arrow},   {67, 10, PointerShape::SizeWE},   {71, 10, PointerShape::SizeWE},
        {30, 0, PointerShape::SizeNS},   {30, 19, PointerShape::SizeNS},   {30, 10, PointerShape::Arrow},
        {0, 0, PointerShape::SizeNWSE},  {71, 19, PointerShape::SizeNWSE}, {0, 19, PointerShape::SizeNESW},
        {71, 0, PointerShape::SizeNESW},
    };
    for (const auto& c : cases) {
        pointAt(label, c.x, c.y);
        bench.surface.pointerMoved();
        EXPECT_EQ(bench.host.pointerShape(), c.shape) << c.x << ',' << c.y;
    }
}

TEST_F(Dragging, HoverLeavesTheShapeOffTargets)
{
    const ControlRef label = bench.place(K::Label, 50, 60);
    pointAt(label, 0, 10);
    bench.surface.pointerMoved();
    ASSERT_EQ(bench.host.pointerShape(), PointerShape::SizeWE);
    const ControlRef unseen = createComponent(bench.document, bench.host, K::Label);
    bench.host.move(unseen, {300, 60, 72, 20});
    bench.host.setVisible(unseen, true);
    pointAt(unseen, 30, 0);
    bench.surface.pointerMoved();
    EXPECT_EQ(bench.host.pointerShape(), PointerShape::SizeWE);
}

// While a drag runs the shape stays as it was at the press.
TEST_F(Dragging, NoHoverWhileDragging)
{
    const ControlRef label = bench.place(K::Label, 50, 60);
    pointAt(label, 0, 10);
    bench.surface.pointerMoved();
    press();
    moveBy(-30, -5);
    EXPECT_EQ(bench.host.pointerShape(), PointerShape::SizeWE);
    EXPECT_EQ(bench.host.bounds(label), (Rect{20, 60, 102, 20}));
}

}  // namespace
