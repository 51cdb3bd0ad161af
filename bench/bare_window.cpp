// The yardstick for the start-up benchmark: a bare Qt window of the main
// window's size with a menu and one label, and nothing else.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char **argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("about"));
    auto *label = new QLabel(QStringLiteral("Label"));
    window.setCentralWidget(label);
    window.resize(663, 579 + window.menuBar()->sizeHint().height());
    window.show();
    return QApplication::exec();
}
