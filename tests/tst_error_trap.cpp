// The program-wide error trap. Each case runs in a child process (this
// test's own executable), because the trap ends the process it runs in.

#include "app/error_trap.h"
#include "form/error.h"
#include "form/pictures.h"
#include "testing.h"

#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>

#include <cstdio>
#include <new>
#include <stdexcept>

using namespace testing;

// Takes the compiled-in pictures away, as a toolkit that fails to read them
// would: the next command that decodes one fails. (Resource functions live
// in the global namespace.)
static void losePictures() {
    Q_CLEANUP_RESOURCE(main_window_pictures);
    Q_CLEANUP_RESOURCE(main_window_pictures_1x);
    Q_CLEANUP_RESOURCE(about_window_pictures);
    Q_CLEANUP_RESOURCE(about_window_pictures_1x);
}

namespace {

constexpr char caseVariable[] = "TESK_TRAP_CASE";

void say(const QString &line) {
    // The trap ends the process without flushing stdio. UTF-8, as the
    // parent reads it, on Windows too, whose local 8-bit code page may
    // have no Cyrillic.
    std::fputs((line + u'\n').toUtf8().constData(), stdout);
    std::fflush(stdout);
}

// A click, by the user, on a bound control of the main window.
void clickBound(Frmtesk *window, const QString &name) {
    if (name == u"about") {
        QTest::keyClick(window, Qt::Key_H, Qt::AltModifier);
        QMenu *help = window->menuBar()->actions()[0]->menu();
        QTRY_VERIFY_WITH_TIMEOUT(help->isVisible(), 5000);
        QTest::keyClick(help, Qt::Key_Return);
    } else {
        click(window, name);
    }
}

// The child: the main window (and the About window if asked), then a
// failing command, run by the error trap directly or reached by a click on
// a bound control. Every message box that appears is reported and accepted.
int child(int argc, char **argv, const QString &which) {
    QApplication application(argc, argv);
    Frmtesk *window = showMainWindow();
    if (which.endsWith(u"+about"))
        click(window, u"cmdabout");

    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            say(u"BOX|%1|%2|%3"_s.arg(box->windowTitle(), box->text().simplified())
                    .arg(openWindows().size() - 1)); // the windows besides the box
            box->accept();
        }
    });
    watcher.start(10);

    QTimer::singleShot(0, [&] {
        if (which.startsWith(u"click ")) {
            losePictures();
            clickBound(window, which.section(u' ', 1, 1).section(u'+', 0, 0));
            say(u"RETURNED"_s);
            QApplication::quit();
            return;
        }
        app::runGuarded([&] {
            if (which.startsWith(u"picture"))
                form::picture({u":/assets/missing.jpg"});
            else if (which.startsWith(u"memory"))
                throw std::bad_alloc();
            else
                throw std::runtime_error("toolkit step failed");
        });
        say(u"RETURNED"_s);
        QApplication::quit();
    });
    return QApplication::exec();
}

} // namespace

class ErrorTrapTest : public QObject {
    Q_OBJECT

private slots:
    void oneBoxThenTheProcessEnds_data() {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("report");
        QTest::addColumn<int>("windows");
        QTest::newRow("undecodable picture") << u"picture"_s << u"481"_s << 1;
        QTest::newRow("undecodable picture, About open") << u"picture+about"_s << u"481"_s << 2;
        QTest::newRow("memory exhausted") << u"memory"_s << u"7: Out of memory"_s << 1;
        // The commands that decode a picture on demand, clicked as a user does.
        QTest::newRow("click on cm, sword lost") << u"click cm"_s << u"481"_s << 1;
        QTest::newRow("click on cm, sword lost, About open")
            << u"click cm+about"_s << u"481"_s << 2;
        QTest::newRow("click on cmdabout, About picture lost")
            << u"click cmdabout"_s << u"481"_s << 1;
        QTest::newRow("menu item about, About picture lost") << u"click about"_s << u"481"_s << 1;
        QTest::newRow("other failure, About open")
            << u"other+about"_s << u"toolkit step failed"_s << 2;
    }
    void oneBoxThenTheProcessEnds() {
        QFETCH(QString, which);
        QFETCH(QString, report);
        QFETCH(int, windows);
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(caseVariable), which);
        process.setProcessEnvironment(environment);
        process.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(process.waitForFinished(30000));
        const QStringList lines =
            QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 1); // one box, and the command did not go on
        const QStringList box = lines[0].split(u'|');
        QCOMPARE(box.size(), 4);
        QCOMPARE(box[0], u"BOX"_s);
        QCOMPARE(box[1], app::title());
        QVERIFY2(box[2].contains(report), qPrintable(box[2]));
        QCOMPARE(box[3].toInt(), windows);
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE_NE(process.exitCode(), 0);
    }
};

int main(int argc, char **argv) {
    const QString which = qEnvironmentVariable(caseVariable);
    if (!which.isEmpty())
        return child(argc, argv, which);
    QApplication application(argc, argv);
    ErrorTrapTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_error_trap.moc"
