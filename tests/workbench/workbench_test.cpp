// The real main window on a real screen: start-up state, page switch, code
// view, design window, scrolling, resizing and splitter drags.

#include "codegen/generate_program.h"
#include "document/design_document.h"
#include "host/memory_host.h"
#include "host/qt_design_host.h"
#include "surface/design_surface.h"
#include "shell/application_setup.h"
#include "shell/code_view.h"
#include "shell/main_window.h"
#include "tests/workbench/main_window_parts.h"
#include "shell/page_button.h"
#include "shell/splitter_bar.h"
#include "shell/toolbox.h"
#include "shell/design_window.h"
#include "shell/shape_box.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRegion>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <QWindow>
#include <QTreeWidget>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Turns a UTF-8 literal into a QString, so the Chinese names and texts below are compared with the
// widgets' own strings.
QString u(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Where two pictures of the same area differ, or nothing when they agree.
std::string firstDifference(const QImage& a, const QImage& b)
{
    // Pictures of different sizes end the comparison at once. Otherwise rows are scanned top to
    // bottom and each row left to right, so the difference reported is the topmost, then leftmost.
    // The empty result the tests expect means every pixel matched, and a failure prints the place.
    if (a.size() != b.size())
        return "sizes differ";
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return "first at " + std::to_string(x) + ", " + std::to_string(y);
    return {};
}

// A widget's rectangle in the coordinates of its top-level window.
QRect inWindow(const QWidget* widget)
{
    // mapTo walks up to the top-level window, so the result can be passed to window->grab or
    // tested against window->rect().
    return {widget->mapTo(widget->window(), QPoint(0, 0)), widget->size()};
}

// The window, parts and document used by every TEST_F below come from the base class; these
// helpers read the status text, press the code button and wait for sizes.
class Workbench : public ShownMainWindow {
protected:
    DesignWindow& designWindow() { return *parts->designWindow; }
    QString status() const { return parts->statusSection->text(); }

    // Clicks the code button as a user would and returns what the code view holds afterwards, so a
    // test sees the text produced by that very press.
    std::string pressCodeButton()
    {
        QTest::mouseClick(parts->codeButton, Qt::LeftButton);
        return parts->codeView->programText();
    }

    // What the generator makes of the design, read without the widgets.
    std::string expectedProgram() { return generateProgram(document); }

    // Polls until the window's outer size equals the one asked for, giving up after
    // QTest::qWaitFor's default timeout; false means the size was never reached.
    bool settlesAt(Size outer)
    {
        return QTest::qWaitFor([&] { return window->outerSize() == outer; });
    }

};

TEST_F(Workbench, EveryControlCarriesItsName)
{
    // findChildren searches recursively, so each object name must match exactly one widget
    // anywhere below the window: none missing and none doubled.
    const char* names[] = {"窗口按钮", "代码按钮", "关于按钮", "分隔条_顶", "选择夹", "代码编辑框",
                           "状态条1", "组件框", "高级表格", "超级列表框1", "分隔条_左", "外形框",
                           "横向滚动条", "纵向滚动条", "标签_填充", "分隔条_右", "卷帘式菜单",
                           "编辑框_说明", "设计窗口", "设计窗口_客户区"};
    for (const char* name : names)
        EXPECT_EQ(window->findChildren<QWidget*>(u(name)).size(), 1) << name;
    // The title is compared exactly, with two spaces before the version.
    EXPECT_EQ(window->windowTitle(), u("Quillform  2.0"));
}

TEST_F(Workbench, StartsOnTheDesignPageWithItsSizeLimitsAndTexts)
{
    EXPECT_EQ(window->outerSize(), (Size{1089, 785}));
    EXPECT_EQ(status(), u(" 适用于 Python 3 的 Tkinter 简易窗口可视化设计工具"));
    EXPECT_FALSE(parts->codeView->isVisible());
    EXPECT_EQ(parts->pageControl->currentIndex(), 0);
    EXPECT_EQ(document.window().name, "启动窗口");
    EXPECT_EQ(document.window().left, 100);
    EXPECT_EQ(document.window().top, 100);

    // Tracking limits: 539 x 205 up to the screen, as outer sizes.
    EXPECT_EQ(window->minimumSize(), QSize(539 - 16, 205 - 39));
    // The maximum is the 1920 x 1080 screen, less the same amounts taken off the minimum.
    EXPECT_EQ(window->maximumSize(), QSize(1920 - 16, 1080 - 39));

    // Only the about box's first five lines are checked, the third being empty; the ASSERT keeps
    // mid(0, 5) from comparing fewer lines.
    const QStringList about = parts->aboutBox->toPlainText().split(QLatin1Char('\n'));
    ASSERT_GE(about.size(), 5);
    EXPECT_EQ(about.mid(0, 5), QStringList({u("Quillform"), u("适用于 Python 3 的 Tkinter 简易窗口可视化设计工具"),
                                            QString(), u("设计器版本：2.0 Beta"), u("解释器版本：2.0 Beta")}));
}

// What the constructor leaves, before the window first shows and the layout
// rules run: the start-up's own sizes, and the design page ready to use.
TEST(MainWindowStart, BuiltAtItsStartSizeWithTheWindowEntryShown)
{
    // A plain TEST without the fixture: the window is built but never shown, so the checks see
    // only what the constructor sets.
    DesignDocument document;
    MainWindow window(document);
    const MainWindowParts parts(window);
    // Guards the premise of the test, that the window has not been shown yet.
    ASSERT_FALSE(window.isVisible());

    EXPECT_EQ(window.outerSize(), (Size{1089, 785}));
    EXPECT_EQ(window.minimumSize(), QSize(539 - 16, 205 - 39));
    EXPECT_EQ(window.maximumSize(), QSize(1920 - 16, 1080 - 39));
    EXPECT_EQ(parts.topSplitter->width(), 1089 - 15);
    // The side splitters reach down the selector and the sheet.
    EXPECT_EQ(parts.leftSplitter->height(), 25 + 509);
    EXPECT_EQ(parts.rightSplitter->height(), 25 + 509);

    // The design window in the shape box; the window entry listed and shown.
    ASSERT_NE(parts.designWindow, nullptr);
    // The design window is a child widget of the shape box, not a top-level window.
    EXPECT_EQ(parts.designWindow->parentWidget(), parts.shapeBox);
    EXPECT_EQ(parts.designWindow->clientSize(), QSize(340, 220));
    ASSERT_EQ(parts.selector->count(), 1);
    EXPECT_EQ(parts.selector->itemText(0), u("启动窗口 (窗口)"));
    EXPECT_EQ(parts.selector->currentIndex(), 0);
    // Row 1, column 1 of the eight-row sheet holds the window entry's name.
    ASSERT_EQ(parts.sheet->rowCount(), 8);
    EXPECT_EQ(parts.sheet->item(1, 1)->text(), u("启动窗口"));
    EXPECT_EQ(window.surface().entry(), 0);
    // Building the window records no step that could be undone.
    EXPECT_FALSE(window.surface().history().canUndo());

    // The pointer tool, the tools' icons, the code view set up, the hint.
    EXPECT_EQ(parts.toolbox->tools()->currentRow(), 0);
    EXPECT_EQ(window.surface().tool(), 0);
    EXPECT_FALSE(parts.toolbox->tools()->item(1)->icon().isNull());
    EXPECT_NE(parts.codeView->lexer(), nullptr);
    EXPECT_TRUE(parts.codeView->isReadOnly());
    EXPECT_EQ(parts.statusSection->text(), u(" 适用于 Python 3 的 Tkinter 简易窗口可视化设计工具"));
}

TEST_F(Workbench, ToolboxHoldsEveryToolPointerFirst)
{
    Toolbox* toolbox = parts->toolbox;
    // A single toolbox page holds every tool.
    ASSERT_EQ(toolbox->count(), 1);
    EXPECT_EQ(toolbox->itemText(0), u("窗口组件"));
    EXPECT_EQ(toolbox->tools()->currentRow(), 0);
    EXPECT_EQ(window->host().currentTool(), 0);
    const char* tools[] = {"指针", "标签",   "编辑框", "按钮",   "单选框", "复选框", "框架",
                           "分组框", "列表框", "组合框", "微调框", "滑块",   "进度条", "画布"};
    QListWidget* list = toolbox->tools();
    // The list must be exactly as long as the fourteen names, so a missing or extra tool fails
    // here, before the per-row loop could index past either array.
    ASSERT_EQ(list->count(), static_cast<int>(std::size(tools)));
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem* item = list->item(row);
        // The shown text pads the name with one leading and 24 trailing spaces, while the tooltip
        // and the accessible text carry the bare name.
        EXPECT_EQ(item->text(), u(" ") + u(tools[row]) + QString(24, QLatin1Char(' ')));
        EXPECT_EQ(item->toolTip(), u(tools[row]));
        EXPECT_EQ(item->data(Qt::AccessibleTextRole).toString(), u(tools[row]));
        // A null icon gives an empty pixmap, so a 16 x 16 result shows each tool has an icon that
        // renders at that size.
        EXPECT_EQ(item->icon().pixmap(16, 16).size(), QSize(16, 16));
    }
}

TEST_F(Workbench, ToolboxHidesTheShapeBoxBehindIt)
{
    Toolbox* toolbox = parts->toolbox;
    // The check below would pass trivially if nothing lay under the toolbox, so the shape box must
    // first be shown to cover it.
    ASSERT_TRUE(parts->shapeBox->geometry().contains(toolbox->geometry())) << "nothing lies behind the toolbox";
    // The toolbox, its page header above all, looks the same whatever colour
    // the shape box beneath it has.
    const auto seenOver = [&](QColor colour) {
        // Sets the shape box's window colour, then grabs only the toolbox's rectangle of the main
        // window; wherever the toolbox let the shape box through, the red and blue grabs would
        // differ.
        QPalette palette = parts->shapeBox->palette();
        palette.setColor(QPalette::Window, colour);
        parts->shapeBox->setPalette(palette);
        return window->grab(inWindow(toolbox)).toImage();
    };
    const QImage overRed = seenOver(Qt::red);
    const QImage overBlue = seenOver(Qt::blue);
    // An empty result means not one pixel changed with the colour beneath.
    EXPECT_EQ(firstDifference(overRed, overBlue), "");
}

TEST_F(Workbench, ChineseIsDrawnInTheSimplifiedChineseFace)
{
    // simplifiedChineseFace comes from an included header; every listed part, the design window
    // included, must resolve to that family.
    const QString face = QString::fromUtf8(simplifiedChineseFace);
    const QWidget* interfaceParts[] = {parts->statusSection, parts->windowButton, parts->eventList,
                                       parts->toolbox->tools(), parts->aboutBox, &designWindow()};
    for (const QWidget* part : interfaceParts)
        EXPECT_EQ(part->fontInfo().family(), face) << part->metaObject()->className();

    // A design control asks for 微软雅黑, which is not installed, and must go
    // on saying so: the generated program writes the family it reports.
    DesignControls& controls = window->host().controls();
    // A label is created through the host's controls and destroyed again at the end of the test.
    const ControlRef ref = controls.createControl(ComponentKind::Label);
    controls.setFont(ref, "微软雅黑", 9);
    // The host reports the requested family and size, not the face actually drawn, which the next
    // check shows is a different one.
    EXPECT_EQ(window->host().fontName(ref), "微软雅黑");
    EXPECT_EQ(window->host().fontSize(ref), 9);
    // ref.id is cast to the widget, so the family Qt actually uses can be read from it.
    EXPECT_EQ(static_cast<const QWidget*>(ref.id)->fontInfo().family(), face);
    controls.destroyControl(ref);
}

TEST_F(Workbench, BuiltInMenusAreInChinese)
{
    // QScintilla's menu keeps its entries and their keyboard mnemonics: the
    // read-only code view offers two, an editable view all seven.
    const auto menuOf = [](QsciScintilla& view) {
        // The caller owns the menu that createStandardContextMenu returns, so the unique_ptr
        // deletes it. Separators have empty text, which is why the expected strings hold "||".
        const std::unique_ptr<QMenu> menu(view.createStandardContextMenu());
        QStringList texts;
        for (const QAction* action : menu->actions())
            texts << action->text();
        return texts.join(QLatin1Char('|')).toStdString();
    };
    // The code view is filled by pressing its button before its menu is read.
    pressCodeButton();
    EXPECT_EQ(menuOf(*parts->codeView), "复制(&C)||全选");
    QsciScintilla editable;
    EXPECT_EQ(menuOf(editable), "撤销(&U)|重做(&R)||剪切(&T)|复制(&C)|粘贴(&P)|删除||全选");

    // Qt's own menus, here a text input's: no English word left once the
    // mnemonic and the shortcut are taken off.
    QLineEdit input;
    // Owned here as well, deleted when the test ends.
    const std::unique_ptr<QMenu> inputMenu(input.createStandardContextMenu());
    int entries = 0;
    for (const QAction* action : inputMenu->actions()) {
        if (action->isSeparator())
            continue;
        ++entries;
        // Drops the tab and the shortcut after it, then any "(&X)" mnemonic; "复制(&C)\tCtrl+C"
        // leaves "复制", which must be non-empty and free of Latin letters.
        const QString word =
            action->text().section(QLatin1Char('\t'), 0, 0).remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
        EXPECT_FALSE(word.isEmpty()) << action->text().toStdString();
        EXPECT_FALSE(word.contains(QRegularExpression(QStringLiteral("[A-Za-z]")))) << action->text().toStdString();
    }
    // Separators are skipped, so a missing or extra real entry changes this count of seven.
    EXPECT_EQ(entries, 7);
}

TEST_F(Workbench, EventListHasItsHeaderAndAnUntickedRowPerEvent)
{
    QTreeWidget* list = parts->eventList;
    EXPECT_EQ(list->headerItem()->text(0), u("欲绑定的事件"));
    // Seventeen rows; the texts of the first row and the last two are checked, and the tick box of
    // every row.
    ASSERT_EQ(list->topLevelItemCount(), 17);
    EXPECT_EQ(list->topLevelItem(0)->text(0), u("鼠标左键单击"));
    EXPECT_EQ(list->topLevelItem(15)->text(0), u("鼠标滚轮被滚动"));
    EXPECT_EQ(list->topLevelItem(16)->text(0), u("值被改变"));
    for (int row = 0; row < 17; ++row)
        EXPECT_EQ(list->topLevelItem(row)->checkState(0), Qt::Unchecked);
}

// --- page switch -------------------------------------------------------------

struct Colours {
    QColor normalText, normalBack, overText, overBack, focusText, focusBack;
};
// Each set holds six colours, a text and a background for normal, mouse-over and focused. The
// highlighted set is the same in all three states; the plain set changes only the mouse-over
// background.
const Colours highlighted{{255, 255, 255}, {0, 122, 204}, {255, 255, 255}, {0, 122, 204}, {255, 255, 255}, {0, 122, 204}};
const Colours plain{{128, 128, 128}, {240, 240, 240}, {128, 128, 128}, {231, 231, 231}, {128, 128, 128}, {240, 240, 240}};

// Compares all six colours, tagging each failure with the button's text.
void expectColours(const PageButton* button, const Colours& c)
{
    const PageButton::Colours& got = button->colours();
    EXPECT_EQ(got[PageButton::Normal].text, c.normalText) << button->text().toStdString();
    EXPECT_EQ(got[PageButton::Normal].background, c.normalBack) << button->text().toStdString();
    EXPECT_EQ(got[PageButton::MouseOver].text, c.overText) << button->text().toStdString();
    EXPECT_EQ(got[PageButton::MouseOver].background, c.overBack) << button->text().toStdString();
    EXPECT_EQ(got[PageButton::Focused].text, c.focusText) << button->text().toStdString();
    EXPECT_EQ(got[PageButton::Focused].background, c.focusBack) << button->text().toStdString();
}

TEST_F(Workbench, PageButtonsShowTheirPage)
{
    struct Case {
        // A pointer to member, so one case table can name any of the buttons and look it up in
        // parts.
        PageButton* MainWindowParts::*button;
        bool codeShown;
        int pageIndex;
        const char* hint;
    };
    const char* defaultText = " 适用于 Python 3 的 Tkinter 简易窗口可视化设计工具";
    // Order matters, since each press starts from the page the previous one left. The code button
    // keeps the page index, 2 after the about button and 0 after the window button, and shows the
    // code view over the page.
    const Case cases[] = {
        {&MainWindowParts::aboutButton, false, 2, defaultText},
        {&MainWindowParts::codeButton, true, 2, " 双击代码编辑框任意位置会自动复制全部代码哦!"},
        {&MainWindowParts::windowButton, false, 0, defaultText},
        {&MainWindowParts::codeButton, true, 0, " 双击代码编辑框任意位置会自动复制全部代码哦!"},
        {&MainWindowParts::aboutButton, false, 2, defaultText},
    };
    // After every press all three buttons are checked: the pressed one highlighted, the other two
    // plain.
    PageButton* MainWindowParts::*all[] = {&MainWindowParts::windowButton, &MainWindowParts::codeButton, &MainWindowParts::aboutButton};
    for (const Case& c : cases) {
        // get() gives the raw parts pointer that the member pointer is applied to.
        PageButton* pressed = parts.get()->*c.button;
        SCOPED_TRACE(pressed->text().toStdString());
        QTest::mouseClick(pressed, Qt::LeftButton);
        for (auto member : all)
            expectColours(parts.get()->*member, member == c.button ? highlighted : plain);
        EXPECT_EQ(parts->codeView->isVisible(), c.codeShown);
        // A hidden code view sits at x 1921, further right than the screen is wide; a shown one
        // sits at 0, 22.
        EXPECT_EQ(parts->codeView->x(), c.codeShown ? 0 : 1921);
        if (c.codeShown) {
            EXPECT_EQ(parts->codeView->y(), 22);
        }
        EXPECT_EQ(parts->pageControl->currentIndex(), c.pageIndex);
        EXPECT_EQ(status(), u(c.hint));
    }
}

TEST_F(Workbench, PressedButtonIsDrawnInTheHighlightWhateverItsState)
{
    QTest::mouseClick(parts->codeButton, Qt::LeftButton);
    // After the click the code button is drawn on the highlight background, and the window button,
    // no longer pressed, on the plain normal one.
    EXPECT_EQ(parts->codeButton->currentPair().background, QColor(0, 122, 204));
    EXPECT_EQ(parts->windowButton->currentPair().background, QColor(240, 240, 240));
}

TEST_F(Workbench, CodeButtonRegeneratesOnEveryPress)
{
    // expectedProgram runs the generator on the same document, so the shown text must match it
    // byte for byte.
    const std::string first = pressCodeButton();
    EXPECT_EQ(first, expectedProgram());
    EXPECT_NE(first.find("title('Quillform_DesignWindow')"), std::string::npos);
    // The 340 x 220 window is centred by halving the screen's spare width and height.
    EXPECT_NE(first.find("(340, 220, (screenwidth - 340) / 2, (screenheight - 220) / 2)"), std::string::npos);

    // Changed while another page is shown.
    QTest::mouseClick(parts->windowButton, Qt::LeftButton);
    WindowRecord changed = document.window();
    changed.caption = "第二个标题";
    {
        // The caption change is made inside a surface step, which ends when the block closes right
        // after setWindow.
        const DesignSurface::Action step(window->surface(), "caption");
        document.setWindow(changed);
    }
    const std::string second = pressCodeButton();
    EXPECT_EQ(second, expectedProgram());
    EXPECT_NE(second.find("title('第二个标题')"), std::string::npos);

    // Changed while the code page itself is shown.
    changed.caption = "Third";
    // A new client size as well, which must appear in the generated geometry.
    changed.clientSize = {400, 230};
    {
        const DesignSurface::Action step(window->surface(), "caption and size");
        document.setWindow(changed);
    }
    // A press while the code page is already shown must still regenerate.
    const std::string third = pressCodeButton();
    EXPECT_EQ(third, expectedProgram());
    EXPECT_NE(third.find("title('Third')"), std::string::npos);
    EXPECT_NE(third.find("(400, 230,"), std::string::npos);
}

TEST_F(Workbench, CodeViewCannotBeEditedByTyping)
{
    const std::string program = pressCodeButton();
    EXPECT_TRUE(parts->codeView->isReadOnly());
    // The view gets focus first, so the keys reach it; text, Backspace and Return must all leave
    // the program unchanged.
    parts->codeView->setFocus();
    QTest::keyClicks(parts->codeView, "typed");
    QTest::keyClick(parts->codeView, Qt::Key_Backspace);
    QTest::keyClick(parts->codeView, Qt::Key_Return);
    EXPECT_EQ(parts->codeView->programText(), program);
}

TEST_F(Workbench, NumberMarginGrowsWithTheLineCount)
{
    QTest::mouseClick(parts->codeButton, Qt::LeftButton);
    const struct {
        int lines;
        int width;
    } cases[] = {{1, 20}, {9, 20}, {10, 30}, {99, 30}, {100, 40}, {999, 40}, {1000, 50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        std::string text;
        // c.lines - 1 terminated lines, plus the empty line after the last break, give exactly
        // c.lines lines; for 1 the text is empty.
        for (int line = 1; line < c.lines; ++line)
            text += "x = 1\r\n";
        parts->codeView->putProgram(text);
        ASSERT_EQ(parts->codeView->lines(), c.lines);
        // The width is polled because it may change only after putProgram returns.
        EXPECT_TRUE(QTest::qWaitFor([&] { return parts->codeView->marginWidth(0) == c.width; }))
            << "margin is " << parts->codeView->marginWidth(0);
    }
}

TEST_F(Workbench, SmallestProgramGetsAThirtyPixelMargin)
{
    pressCodeButton();
    // The start-up design's program has 37 lines, two digits, hence 30 pixels.
    EXPECT_EQ(parts->codeView->lines(), 37);
    EXPECT_TRUE(QTest::qWaitFor([&] { return parts->codeView->marginWidth(0) == 30; }));
}

TEST_F(Workbench, EveryCodeStyleUsesTheCodeViewFont)
{
    pressCodeButton();
    const CodeView* view = parts->codeView;
    QStringList otherwise;
    // Every style slot up to and including STYLE_MAX is read back from Scintilla, not only those
    // the lexer uses.
    for (int style = 0; style <= QsciScintillaBase::STYLE_MAX; ++style) {
        char family[256] = {};
        // SCI_STYLEGETFONT writes the family into the buffer, which is zero-filled so the name
        // always ends in a terminator.
        view->SendScintilla(QsciScintillaBase::SCI_STYLEGETFONT, static_cast<unsigned long>(style), family);
        const long size = view->SendScintilla(QsciScintillaBase::SCI_STYLEGETSIZE, static_cast<unsigned long>(style));
        // Every style not set to 微软雅黑 at size 10 is collected, so a failure lists all offenders at
        // once.
        if (QString::fromUtf8(family) != u("微软雅黑") || size != 10)
            otherwise << QStringLiteral("%1: %2 %3").arg(style).arg(QString::fromUtf8(family)).arg(size);
    }
    EXPECT_TRUE(otherwise.isEmpty()) << otherwise.join(QStringLiteral(", ")).toStdString();
    // Not installed here; drawn in the simplified Chinese face.
    EXPECT_EQ(QFontInfo(QFont(u("微软雅黑"), 10)).family(), QString::fromUtf8(simplifiedChineseFace));
}

TEST_F(Workbench, CodePageHidesTheWholePageControl)
{
    pressCodeButton();
    // The start size, the floor, the full screen and a size between them.
    const Size sizes[] = {{1089, 785}, {800, 485}, {1920, 1080}, {1300, 700}};
    for (Size outer : sizes) {
        SCOPED_TRACE(testing::Message() << outer.width << " x " << outer.height);
        window->setOuterSize(outer);
        // ASSERT, since the checks below only mean something at the requested size.
        ASSERT_TRUE(settlesAt(outer));
        QCoreApplication::processEvents();
        ASSERT_TRUE(parts->codeView->isVisible());

        // Of the page control, only what the status bar covers may be left.
        const QRegion uncovered = QRegion(parts->pageControl->geometry() & window->rect()) -
                                  parts->statusBar->geometry() - parts->codeView->geometry();
        // The page control clipped to the window, less the status bar and the code view, must
        // leave no area; otherwise the leftover's bounding box is printed.
        EXPECT_TRUE(uncovered.isEmpty()) << "page control shows at " << uncovered.boundingRect().x() << ", "
                                         << uncovered.boundingRect().y() << ", " << uncovered.boundingRect().width()
                                         << " x " << uncovered.boundingRect().height();

        // Along the right edge the window shows what the code view draws.
        const QRect edge(window->width() - 4, 60, 4, 200);
        // A strip 4 pixels wide along the window's right edge. The same area is taken from the
        // code view by shifting the rectangle into the view's coordinates, and the two pictures
        // must agree.
        const QImage seen = window->grab(edge).toImage();
        const QImage drawn = parts->codeView->grab(edge.translated(-parts->codeView->pos())).toImage();
        EXPECT_EQ(firstDifference(seen, drawn), "");
    }
}

TEST_F(Workbench, DoubleClickAnywhereOnTheCodeViewCopiesTheWholeProgram)
{
    const std::string program = pressCodeButton();
    // The size check keeps substr in range; the program must end with CRLF and four spaces.
    ASSERT_GE(program.size(), 6u);
    ASSERT_EQ(program.substr(program.size() - 6), "\r\n    ");
    CodeView* view = parts->codeView;
    // The margin widths feed the places below, so they must have settled first.
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->marginWidth(0) == 30; }));
    // Margin 1 must have width, or the third place would land in margin 0 or in the text.
    ASSERT_GT(view->marginWidth(1), 0);
    const struct {
        const char* where;
        QPoint at;  // in the viewport, which the margins are part of
    } places[] = {
        {"the text", {300, 100}},
        {"the line numbers", {10, 100}},
        {"the margin beside them", {view->marginWidth(0) + view->marginWidth(1) / 2, 140}},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.where);
        QGuiApplication::clipboard()->setText(u("something else"));
        parts->statusSection->clear();
        view->setSelection(2, 0, 2, 4);

        // A real double-click from the X server, as the user makes it.
        const QPoint at = view->viewport()->mapToGlobal(place.at);
        // xdotool moves the real pointer and clicks button 1 twice, 80 ms apart; it needs an X
        // server and exits with 0 on success.
        const int clicked = QProcess::execute(
            QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                                        QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                                        QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")});
        ASSERT_EQ(clicked, 0) << "xdotool failed";

        // The clipboard is polled until it holds the whole program rather than the selection.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return QGuiApplication::clipboard()->text().toStdString() == program; }))
            << "the clipboard holds: " << QGuiApplication::clipboard()->text().left(40).toStdString();
        EXPECT_EQ(status(), u(" 代码拷贝完成,快去粘贴吧!"));
    }
}

// --- design window -------------------------------------------------------------

TEST_F(Workbench, DesignWindowStartsPinnedWithItsClientArea)
{
    EXPECT_EQ(designWindow().parentWidget(), parts->shapeBox);
    // Pinned at 12, 12 in the shape box; the frame is 7 wider and 30 taller than the 340 x 220
    // client area.
    EXPECT_EQ(designWindow().pos(), QPoint(12, 12));
    EXPECT_EQ(designWindow().clientArea()->size(), QSize(340, 220));
    EXPECT_EQ(designWindow().size(), QSize(347, 250));
    EXPECT_EQ(window->host().designWindowClientSize(), (Size{340, 220}));
    EXPECT_EQ(window->host().designWindowCaption(), "Quillform_DesignWindow");
    EXPECT_EQ(window->host().controlCount(), 0);
}

TEST_F(Workbench, DesignWindowCannotBeMovedMaximisedOrMinimised)
{
    DesignWindow& dw = designWindow();
    const QPoint caption(60, 12);
    // The caption buttons are located from the frame's right edge in steps of 26 pixels, and the
    // close button used later sits at width - 4 - 13.
    const QPoint maximiseButton(dw.width() - 4 - 26 - 13, 13);
    const QPoint minimiseButton(dw.width() - 4 - 52 - 13, 13);
    const struct {
        const char* attempt;
        // std::function lets lambdas of different types share one table.
        std::function<void()> act;
    } attempts[] = {
        {"move", [&] { dw.move(100, 80); }},
        {"caption drag",
         [&] {
             QTest::mousePress(&dw, Qt::LeftButton, {}, caption);
             QTest::mouseMove(&dw, caption + QPoint(70, 40));
             QTest::mouseRelease(&dw, Qt::LeftButton, {}, caption + QPoint(70, 40));
         }},
        {"maximise", [&] { dw.setWindowState(Qt::WindowMaximized); }},
        {"minimise", [&] { dw.setWindowState(Qt::WindowMinimized); }},
        {"caption double-click", [&] { QTest::mouseDClick(&dw, Qt::LeftButton, {}, caption); }},
        {"maximise button", [&] { QTest::mouseClick(&dw, Qt::LeftButton, {}, maximiseButton); }},
        {"minimise button", [&] { QTest::mouseClick(&dw, Qt::LeftButton, {}, minimiseButton); }},
    };
    // After every attempt, whether a direct call or mouse input, the window must be back at its
    // place, size and state, and still visible.
    for (const auto& a : attempts) {
        SCOPED_TRACE(a.attempt);
        a.act();
        // Queued events run first, so a change that arrives late is caught too.
        QCoreApplication::processEvents();
        EXPECT_EQ(dw.pos(), QPoint(12, 12));
        EXPECT_EQ(dw.windowState(), Qt::WindowNoState);
        EXPECT_EQ(dw.size(), QSize(347, 250));
        EXPECT_TRUE(dw.isVisible());
    }
}

TEST_F(Workbench, DesignWindowRefusesToClose)
{
    DesignWindow& dw = designWindow();
    // close() returns false because the close is refused.
    EXPECT_FALSE(dw.close());
    // A click where the close button sits must not close it either.
    QTest::mouseClick(&dw, Qt::LeftButton, {}, QPoint(dw.width() - 4 - 13, 13));
    EXPECT_TRUE(dw.isVisible());
    EXPECT_EQ(dw.parentWidget(), parts->shapeBox);
}

TEST_F(Workbench, DesignWindowResizesWithTheMouse)
{
    DesignWindow& dw = designWindow();
    const struct {
        QPoint grip;
        QPoint drag;
        QSize client;
    } cases[] = {
        {{346, 249}, {60, 30}, {400, 250}},  // corner
        {{399 + 7 - 1, 100}, {-100, 50}, {300, 250}},  // right edge: width only
        {{100, 279}, {40, -50}, {300, 200}},  // bottom edge: height only
    };
    // Through the main window's window, as real input arrives: the design
    // page's input goes by what lies under the pointer.
    QWindow* handle = window->windowHandle();
    for (const auto& c : cases) {
        // The cases chain, each starting from the size the previous one left. The corner grip 346,
        // 249 is the last pixel of the 347 x 250 frame, and 60, 30 gives 400 x 250. The right grip
        // at x 405 lies in the 407-wide frame, and -100 gives width 300. The bottom grip at 279
        // lies in the 280-tall frame, and -50 gives height 200.
        const QPoint grip = dw.mapTo(window.get(), c.grip);
        QTest::mousePress(handle, Qt::LeftButton, {}, grip);
        QTest::mouseMove(handle, grip + c.drag);
        QTest::mouseRelease(handle, Qt::LeftButton, {}, grip + c.drag);
        QCoreApplication::processEvents();
        EXPECT_EQ(dw.clientArea()->size(), c.client);
        // The frame keeps 7 pixels of width and 30 of height around the client area at every size.
        EXPECT_EQ(dw.size(), c.client + QSize(7, 30));
        EXPECT_EQ(dw.pos(), QPoint(12, 12));
        // The window entry is current: its 宽度 and 高度 rows follow at once.
        EXPECT_EQ(parts->sheet->item(5, 1)->text(), QString::number(c.client.width()));
        EXPECT_EQ(parts->sheet->item(6, 1)->text(), QString::number(c.client.height()));
        EXPECT_EQ(document.window().clientSize, (Size{c.client.width(), c.client.height()}));
    }
    // Each drag of the frame is one step.
    for (QSize client : {QSize(300, 250), QSize(400, 250), QSize(340, 220)}) {
        // Undo goes back one drag at a time, newest first; after three undos no step is left, so
        // the drags recorded nothing else.
        window->undo();
        EXPECT_EQ(dw.clientArea()->size(), client);
    }
    EXPECT_FALSE(window->surface().history().canUndo());
}

// --- scrolling -------------------------------------------------------------------

TEST_F(Workbench, ShapeBoxIsSizedFromTheScreen)
{
    // The shape box is 7 + 1920 + 30 = 1957 wide and 30 + 1080 + 30 = 1140 high; the scroll maxima
    // are 400 less, 1557 and 740.
    EXPECT_EQ(parts->shapeBox->size(), QSize(7 + 1920 + 30, 30 + 1080 + 30));
    EXPECT_EQ(parts->horizontalScroll->maximum(), 1957 - 400);
    EXPECT_EQ(parts->verticalScroll->maximum(), 1140 - 400);
}

TEST_F(Workbench, ScrollBarsMoveTheShapeBox)
{
    const struct {
        int horizontal;
        int vertical;
        QPoint shapeBox;
    } cases[] = {{50, 100, {138, -100}}, {0, 0, {188, 0}}, {1557, 740, {188 - 1557, -740}}};
    // A horizontal value v puts the shape box at x 188 - v and a vertical value at y -v; 50 gives
    // 138, and the maxima 1557 and 740 give -1369 and -740.
    for (const auto& c : cases) {
        parts->horizontalScroll->setValue(c.horizontal);
        parts->verticalScroll->setValue(c.vertical);
        EXPECT_EQ(parts->shapeBox->pos(), c.shapeBox);
    }
}

void turnWheel(QWidget* target, int angle)
{
    // The event sits at 30, 40 in the target, with the vertical angleDelta set to angle and no
    // pixel delta, and is delivered straight to the widget.
    const QPointF at(30, 40);
    QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

TEST_F(Workbench, WheelMovesTheShapeBoxTwentyFivePixelsPerNotch)
{
    QScrollBar* vertical = parts->verticalScroll;
    const struct {
        QWidget* over;
        int start;
        int angle;
        int position;
    } cases[] = {
        {parts->shapeBox, 0, -120, 25},                     // one notch towards the user
        {parts->shapeBox, 100, -360, 175},                  // three notches
        {parts->shapeBox, 100, 120, 75},                    // away from the user
        {parts->shapeBox, 10, 240, 0},                      // kept within the range
        {parts->shapeBox, 740, -120, 740},                  // at the maximum nothing changes
        {parts->shapeBox, 100, -60, 100},                   // half a notch is dropped
    };
    // 120 units make one notch of 25 pixels, and negative angles scroll down: -360 from 100 gives
    // 175. Results are clamped to 0..740, and -60, half a notch, leaves the value as it was.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.over->objectName().toStdString() << " from " << c.start << " by " << c.angle);
        vertical->setValue(c.start);
        turnWheel(c.over, c.angle);
        EXPECT_EQ(vertical->value(), c.position);
        // The shape box follows the scroll bar at once.
        EXPECT_EQ(parts->shapeBox->y(), -c.position);
    }
}

TEST_F(Workbench, WheelOverTheDesignWindowScrollsToo)
{
    // A real wheel turn from the X server: only those travel up from the
    // design window to the shape box.
    const QPoint over = designWindow().clientArea()->mapToGlobal(QPoint(100, 100));
    // X button 5 is the wheel turned down one step, which should scroll by 25.
    const int turned = QProcess::execute(QStringLiteral("xdotool"),
                                         {QStringLiteral("mousemove"), QString::number(over.x()),
                                          QString::number(over.y()), QStringLiteral("click"), QStringLiteral("5")});
    ASSERT_EQ(turned, 0) << "xdotool failed";
    // Polled, because the event arrives from the X server later.
    EXPECT_TRUE(QTest::qWaitFor([&] { return parts->verticalScroll->value() == 25; }));
    EXPECT_EQ(parts->shapeBox->y(), -25);
}

// --- main window size and splitters -----------------------------------------------

TEST_F(Workbench, ShrinkingBelowTheFloorSnapsBack)
{
    // 700 x 400 lies under the 800 x 485 floor, so the window must settle at the floor.
    window->setOuterSize({700, 400});
    ASSERT_TRUE(settlesAt({800, 485}));
    QCoreApplication::processEvents();
    EXPECT_EQ(parts->toolbox->geometry(), QRect(643, 0, 141, 404));
    EXPECT_EQ(parts->eventList->geometry(), QRect(1, 410, 178, 294));
    EXPECT_EQ(parts->statusSection->width(), 430);
    // At the floor the client is 784 by 446, and the 20-pixel status bar spans its width along the
    // bottom.
    EXPECT_EQ(parts->statusBar->geometry(), QRect(0, 446 - 20, 784, 20));
}

TEST_F(Workbench, ResizingLaysTheWindowOut)
{
    // The 1500-wide window has a 1484-wide client; the toolbox stands 141 wide against its right
    // edge, and the taller client gives the toolbox 861 - 42 and the code view 820.
    window->setOuterSize({1500, 900});
    ASSERT_TRUE(settlesAt({1500, 900}));
    QCoreApplication::processEvents();
    EXPECT_EQ(parts->eventList->geometry(), QRect(1, 525, 178, 294));
    // The event list's column is 26 narrower than 179.
    EXPECT_EQ(parts->eventList->columnWidth(0), 179 - 26);
    EXPECT_EQ(parts->toolbox->geometry(), QRect(1484 - 141, 0, 141, 861 - 42));
    EXPECT_EQ(parts->codeView->geometry(), QRect(0, 22, 1484, 820));
}

void dragSplitter(SplitterBar* splitter, int dx, const std::function<void()>& beforeRelease = {})
{
    // The grip lies at x 1, y 200 inside the bar, and dx moves horizontally only.
    const QPoint grip(1, 200);
    QTest::mousePress(splitter, Qt::LeftButton, {}, grip);
    QTest::mouseMove(splitter, grip + QPoint(dx, 0));
    // Runs while the button is still down, so a test can check that the bar has not moved before
    // the release.
    if (beforeRelease)
        beforeRelease();
    QTest::mouseRelease(splitter, Qt::LeftButton, {}, grip + QPoint(dx, 0));
}

TEST_F(Workbench, LeftSplitterMovesOnRelease)
{
    SplitterBar* splitter = parts->leftSplitter;
    const QRect shapeBox = parts->shapeBox->geometry();
    // The bar stays at 180 during the drag and jumps to 300 on release; the sheet, selector, event
    // list, shape box and scroll bar follow the 120-pixel shift.
    dragSplitter(splitter, 120, [&] { EXPECT_EQ(splitter->x(), 180) << "moved before the release"; });
    EXPECT_EQ(splitter->x(), 300);
    EXPECT_EQ(parts->sheet->width(), 299);
    EXPECT_EQ(parts->selector->width(), 301);
    EXPECT_EQ(parts->eventList->width(), 298);
    EXPECT_EQ(parts->sheet->columnWidth(1), 236);
    EXPECT_EQ(parts->shapeBox->geometry(), shapeBox.translated(120, 0));
    EXPECT_EQ(parts->horizontalScroll->x(), 301);

    dragSplitter(splitter, 1000);  // right splitter at 930: stops 400 short of it
    EXPECT_EQ(splitter->x(), 530);
    dragSplitter(splitter, -1000);  // sheet would vanish: stops at 178
    EXPECT_EQ(splitter->x(), 178);
    EXPECT_EQ(parts->sheet->width(), 177);
}

TEST_F(Workbench, RightSplitterMovesOnRelease)
{
    SplitterBar* splitter = parts->rightSplitter;
    // The right splitter starts at 930.
    ASSERT_EQ(splitter->x(), 930);
    dragSplitter(splitter, -130, [&] { EXPECT_EQ(splitter->x(), 930) << "moved before the release"; });
    // The toolbox now starts at 802 and still ends at 1073, 802 + 271.
    EXPECT_EQ(parts->toolbox->geometry(), QRect(802, 0, 271, 704));
    EXPECT_EQ(parts->verticalScroll->x(), 786);
    EXPECT_EQ(splitter->x(), 801);

    // The splitter now stands 15 right of the vertical scroll bar, not 14 as
    // after a resize, so the clamps leave it exactly on their positions.
    dragSplitter(splitter, -1000);  // within 400 of the left splitter at 180
    EXPECT_EQ(splitter->x(), 580);
    dragSplitter(splitter, 1000);  // toolbox would vanish: W - 162
    // 927 is 162 less than the 1089-pixel outer width, leaving a toolbox 145 wide.
    EXPECT_EQ(splitter->x(), 927);
    EXPECT_EQ(parts->toolbox->width(), 145);
}

TEST_F(Workbench, ToolboxStaysInsideTheShrunkWindow)
{
    // After pending events run, the toolbox must have width, and both it and the right splitter
    // must lie inside the window's rectangle, in window coordinates.
    const auto expectToolboxInside = [&](const char* when) {
        SCOPED_TRACE(when);
        QCoreApplication::processEvents();
        const QRect toolbox = inWindow(parts->toolbox);
        EXPECT_GT(toolbox.width(), 0);
        EXPECT_TRUE(window->rect().contains(toolbox))
            << toolbox.x() << " + " << toolbox.width() << " in " << window->width();
        EXPECT_TRUE(window->rect().contains(inWindow(parts->rightSplitter)));
    };
    // Resizes and waits; the ASSERT fails the test if the size is never reached.
    const auto resizeTo = [&](Size outer) {
        window->setOuterSize(outer);
        ASSERT_TRUE(settlesAt(outer));
        QCoreApplication::processEvents();
    };
    const Size screen{1920, 1080};
    const Size floor{800, 485};

    // The toolbox as wide as a full-screen window lets it be.
    resizeTo(screen);
    // At full-screen size the right splitter is dragged as far left as it will go, making the
    // toolbox over 1000 wide before the window shrinks to the floor.
    dragSplitter(parts->rightSplitter, -2000);
    ASSERT_GT(parts->toolbox->width(), 1000);
    resizeTo(floor);
    expectToolboxInside("toolbox made wide, window shrunk");

    // The left splitter further right than the smallest window is wide.
    resizeTo(screen);
    // Then the left splitter is pushed right past the floor's client width, so shrinking the
    // window must bring the splitters back inside it.
    dragSplitter(parts->leftSplitter, 2000);
    ASSERT_GT(parts->leftSplitter->x(), clientFromOuter(floor).width);
    resizeTo(floor);
    expectToolboxInside("left splitter far right, window shrunk");
    // A later drag of the right splitter must keep the toolbox inside as well.
    dragSplitter(parts->rightSplitter, -300);
    expectToolboxInside("then the right splitter dragged left");
}

}  // namespace
