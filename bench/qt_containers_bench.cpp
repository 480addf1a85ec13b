// Containers on the tool's own main window with real widgets (offscreen
// platform): opening a design of 1,000 widgets in 100 containers, from the
// file's text to the design window drawn; and one pointer move of a drag of
// a container holding 100 widgets, with the repaint.

#include "document/component_tree.h"
#include "files/design_file_reader.h"
#include "files/design_file_writer.h"
#include "host/qt_design_host.h"
#include "shell/application_setup.h"
#include "shell/main_window.h"
#include "surface/design_surface.h"

#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// The kinds a container holds in turn: every kind that is no container.
constexpr ComponentKind heldKinds[] = {ComponentKind::Label,    ComponentKind::EditBox,  ComponentKind::Button,
                                       ComponentKind::RadioButton, ComponentKind::CheckBox, ComponentKind::ListBox,
                                       ComponentKind::ComboBox, ComponentKind::SpinBox,  ComponentKind::Scale,
                                       ComponentKind::ProgressBar, ComponentKind::Canvas};

// `containers` frames and group boxes in a grid, each holding `held` widgets
// in rows of five.
std::string designText(int containers, int held)
{
    DesignDocument design;
    WindowRecord window = design.window();
    window.clientSize = {10 * 330, (containers / 10 + 1) * 250};
    design.setWindow(window);
    for (int c = 0; c < containers; ++c) {
        ComponentRecord box = design.freshComponent(c % 2 ? ComponentKind::GroupBox : ComponentKind::Frame);
        box.bounds = {(c % 10) * 330, (c / 10) * 250, 320, 240};
        const std::int32_t container = design.addComponent(box);
        for (int i = 0; i < held; ++i) {
            ComponentRecord record = design.freshComponent(heldKinds[static_cast<std::size_t>(i) % std::size(heldKinds)]);
            record.parent = container;
            record.bounds = {4 + (i % 5) * 62, 18 + (i / 5) * 22, 60, 20};
            design.addComponent(record);
        }
    }
    return designFileText(design);
}

struct QtPage {
    DesignDocument document;
    MainWindow window{document};
    DesignSurface& surface = window.surface();
    QtDesignHost& host = window.host();
    QWidget* client = window.findChild<QWidget*>(QStringLiteral("设计窗口_客户区"));

    QtPage()
    {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            std::abort();
    }

    void open(const std::string& text)
    {
        surface.replaceDesign([&](DesignDocument& design) {
            if (readDesignFile(text, design))
                std::abort();
        });
        QCoreApplication::processEvents();
    }

    // A report of the pointer at a point of a component, as the Qt host makes it.
    PointerReport at(std::int32_t number, QPoint offset) const
    {
        const Rect r = absoluteBounds(document, *document.component(number));
        const QPoint global = client->mapToGlobal(QPoint(r.left, r.top) + offset);
        auto* control = static_cast<QWidget*>(const_cast<void*>(host.controlOf(number).id));
        return {{global.x(), global.y()}, host.input()->hitAt(global, control), {}};
    }
};

void BM_QtOpenContainers(benchmark::State& state)
{
    const std::string text = designText(100, 9);
    QtPage page;
    for (auto _ : state) {
        page.open(text);
        state.PauseTiming();
        page.surface.replaceDesign([](DesignDocument&) {});
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetLabel("1,000 widgets in 100 containers, opened and drawn");
}

void BM_QtDragContainer(benchmark::State& state)
{
    QtPage page;
    page.open(designText(1, 100));
    // The frame pressed on a free spot beside its widgets, below the rows.
    PointerReport report = page.at(1, QPoint(300, 230));
    page.surface.pointerPressed(report);
    if (page.surface.drag().moved.size() != 1 || page.surface.drag().number != 1)
        state.SkipWithError("the press does not drag the container");
    int step = 0;
    for (auto _ : state) {
        report.screen.x += (++step % 2 == 0) ? 3 : -3;
        page.surface.pointerMoved(report);
        QCoreApplication::processEvents();
    }
    page.surface.pointerReleased(report);
    state.SetLabel("a container of 100, with repaint");
}

BENCHMARK(BM_QtOpenContainers)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QtDragContainer)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    prepareApplication(application);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
