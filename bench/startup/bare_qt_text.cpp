// The floor of a window that shows text: bare-qt-window with one label in
// the tool's interface face, its size measured before the window is shown,
// as a layout measures every text it holds. The first measurement has
// fontconfig read its configuration, Qt fill its font database and load a
// face, all of which an empty window never pays for; the start-up benchmark
// reports this beside the empty window.
#include "shell/application_setup.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QFont font = QApplication::font();
    font.setFamilies({QString::fromUtf8(simplifiedChineseFace), font.family()});
    QApplication::setFont(font);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("bare-qt-text"));
    auto* label = new QLabel(QStringLiteral("窗口组件"), &window);
    label->resize(label->sizeHint());
    window.show();
    return app.exec();
}
