/*
 * Builds the test widgets on one owned main window, each created as its child at a fixed geometry.
 * The design window is framed inside the shape box. The Qt host is constructed over the workbench
 * widgets and is then given the design window, its client and the shape box. Qt's parent ownership
 * frees the children with the main window, and the destructor releases the host before that
 * happens.
 */
#include "tests/support/qt_test_widgets.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

namespace {

// Keeps the client area on the contents rectangle, as the tool's design
// window does.
class FramedWindow final : public QWidget {
public:
    explicit FramedWindow(QWidget* parent) : QWidget(parent), client_(new QWidget(this))
    {
        setContentsMargins(3, 26, 4, 4);
        setWindowTitle(QStringLiteral("Quillform_DesignWindow"));
    }
    QWidget* client() const { return client_; }

protected:
    // Each resize event lays the client over the contents rectangle. For the 347 x 250 outer size
    // that is 340 x 220 at (3, 26).
    void resizeEvent(QResizeEvent*) override { client_->setGeometry(contentsRect()); }

private:
    QWidget* client_;
};

}  // namespace

QtTestWidgets::QtTestWidgets() : mainWindow(std::make_unique<QWidget>())
{
    QWidget* main = mainWindow.get();
    main->resize(1089, 600);

    selector = new QComboBox(main);
    selector->setGeometry(0, 0, 179, 25);

    sheet = new QTableWidget(main);
    sheet->setGeometry(0, 25, 179, 300);
    sheet->setColumnCount(2);
    sheet->horizontalHeader()->hide();
    sheet->verticalHeader()->hide();

    eventList = new QTreeWidget(main);
    eventList->setGeometry(0, 325, 179, 260);
    eventList->setColumnCount(1);
    // One row per event, labelled by its index and starting unticked.
    for (int row = 0; row < eventRowCount; ++row) {
        auto* item = new QTreeWidgetItem(eventList, {QString::number(row)});
        item->setCheckState(0, Qt::Unchecked);
    }

    status = new QLabel(main);
    status->setGeometry(0, 585, 600, 15);

    tools = new QListWidget(main);
    tools->setGeometry(990, 0, 99, 200);
    // Rows 0 through componentKindCount give one more row than there are kinds; row 0 starts as
    // the current tool.
    for (int row = 0; row <= componentKindCount; ++row)
        tools->addItem(QString::number(row));
    tools->setCurrentRow(0);

    textInput = new QLineEdit(main);
    textInput->setGeometry(600, 585, 200, 15);

    shapeBox = new QWidget(main);
    shapeBox->setGeometry(188, 0, 790, 580);
    auto* framed = new FramedWindow(shapeBox);
    framed->setGeometry(12, 12, designOuter.width(), designOuter.height());
    designWindow = framed;
    client = framed->client();

    // The host needs the workbench widgets at construction; the design window, its client and the
    // shape box are attached only once the framed window exists.
    host = std::make_unique<QtDesignHost>(QtWorkbenchWidgets{selector, sheet, eventList, status, tools});
    host->attachDesignWindow({designWindow, client, shapeBox});
}

QtTestWidgets::~QtTestWidgets()
{
    // The host goes before the main window, whose destruction deletes every widget the host was
    // given.
    host.reset();
}

bool QtTestWidgets::showActive()
{
    mainWindow->show();
    mainWindow->activateWindow();
    return QTest::qWaitForWindowActive(mainWindow.get());
}
