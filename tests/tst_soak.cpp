// Many look-ups and About cycles in one process: memory stays flat and no
// window or object is left behind.

#include "about_window/frmabout.h"
#include "app/about_instance.h"
#include "core/elements.h"
#include "testing.h"

#include <QFile>

#include <unistd.h>

using namespace testing;

namespace {

qint64 residentBytes() {
    QFile statm(u"/proc/self/statm"_s);
    if (!statm.open(QIODevice::ReadOnly))
        qFatal("no /proc/self/statm");
    return statm.readAll().split(' ').value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

// What the event loop does between two clicks of a user.
void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class SoakTest : public QObject {
    Q_OBJECT

    QPointer<Frmtesk> window;

    void lookUps(int count) {
        const auto symbols = elements::symbols();
        auto *cmbel = control<QComboBox>(window, u"cmbel");
        auto *cmdok = control<QAbstractButton>(window, u"cmdok");
        for (int i = 0; i < count; ++i) {
            cmbel->setEditText(symbols[std::size_t(i) % symbols.size()].toString());
            QTest::mouseClick(cmdok, Qt::LeftButton);
            if (i % 500 == 0)
                click(window, u"cmdclear");
            settle();
        }
    }

    void aboutCycles(int count) {
        for (int i = 0; i < count; ++i) {
            click(window, u"cmdabout");
            frmabout *about = app::aboutInstance()->window();
            QVERIFY(about && about->isVisible());
            click(about, u"cmdok1");
            settle();
            QVERIFY(!app::aboutInstance()->window());
        }
    }

private slots:
    void cleanup() { closeAll(); }

    void memoryStaysFlat() {
        // The offscreen platform warns about every window it shows; a
        // thousand of them would use up Qt Test's budget of messages.
        static QtMessageHandler chained = nullptr;
        chained = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext &context, const QString &text) {
                if (!text.startsWith(u"This plugin does not support"))
                    chained(type, context, text);
            });
        window = showMainWindow();
        // Warm up first: pictures, fonts and Qt's own caches fill once.
        lookUps(500);
        aboutCycles(50);
        const qint64 before = residentBytes();
        const qsizetype windows = liveWindows();
        const qsizetype objects = window->findChildren<QObject *>().size();

        lookUps(10000);
        aboutCycles(1000);

        QCOMPARE(liveWindows(), windows);
        QCOMPARE(window->findChildren<QObject *>().size(), objects);
#ifdef __SANITIZE_ADDRESS__
        QSKIP("AddressSanitizer holds freed memory back; resident size says nothing here");
#endif
        const qint64 growth = residentBytes() - before;
        qInfo("resident memory grew by %lld KiB", growth / 1024);
        QCOMPARE_LT(growth, 1024 * 1024);
    }
};

QTEST_MAIN(SoakTest)
#include "tst_soak.moc"
