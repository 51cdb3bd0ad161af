// The yardstick for the start-up benchmark: a bare Qt window with a menu and
// one label, and nothing else; its client area WIDTH x HEIGHT.
//
//   bench_bare WIDTH HEIGHT

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

#include <cstdlib>

int main(int argc, char **argv) {
    QApplication application(argc, argv);
    if (argc != 3)
        return 2;
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("about"));
    auto *label = new QLabel(QStringLiteral("Label"));
    window.setCentralWidget(label);
    window.resize(std::atoi(argv[1]), std::atoi(argv[2]) + window.menuBar()->sizeHint().height());
    window.show();
    return QApplication::exec();
}
