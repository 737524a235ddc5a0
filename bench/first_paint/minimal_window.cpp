// The floor the start-up benchmark compares the program with: Qt Widgets and nothing else, one
// plain window the size of the title screen. With --text the window holds one line of text, which
// makes Qt load its font system as every window with text does. The first paint is reported by
// the reporter the benchmark preloads (first_paint_reporter.cpp), as for the program.
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setObjectName("minimal");
    window.resize(451, 126);
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0) {
        new QLabel(QStringLiteral("Texas Lottery Quorvane"), &window);
    }
    window.show();
    return QApplication::exec();
}
