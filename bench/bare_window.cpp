// The yardstick for the start-up benchmark: a bare Qt window with a menu and
// one label, and nothing else; its client area WIDTH x HEIGHT, by default
// the main window's designed 663 x 579 (as in the page, which passes none).
//
//   bench_bare [WIDTH HEIGHT]

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

#include <cstdlib>

int main(int argc, char **argv) {
    QApplication application(argc, argv);
    if (argc != 1 && argc != 3)
        return 2;
    // Where the build gives it a face of its own (the page's, whose Qt
    // carries none), its texts are drawn in that.
    if (QFile face(QStringLiteral(":/bare/face.ttf")); face.open(QIODevice::ReadOnly)) {
        const int id = QFontDatabase::addApplicationFontFromData(face.readAll());
        if (id >= 0)
            QApplication::setFont(QFont(QFontDatabase::applicationFontFamilies(id).value(0)));
    }
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("about"));
    auto *label = new QLabel(QStringLiteral("Label"));
    window.setCentralWidget(label);
    const QSize client =
        argc == 3 ? QSize(std::atoi(argv[1]), std::atoi(argv[2])) : QSize(663, 579);
    window.resize(client + QSize(0, window.menuBar()->sizeHint().height()));
    // (Not show(), which Qt for WebAssembly takes for full screen.)
    window.setVisible(true);
    return QApplication::exec();
}
