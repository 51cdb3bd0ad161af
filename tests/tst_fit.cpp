// Both windows built for the room a screen leaves them: as designed where
// they fit, otherwise at the one smaller scale that fits, every position,
// size, font and picture alike, with every caption still whole.

#include "about_window/frmabout.h"
#include "testing.h"

#include <QMenuBar>

using namespace testing;

namespace {

struct Built {
    QWidget *window;
    QWidget *client;  // the area the controls are built on
    QSize designed;   // the client area at scale 1
    QSize picture;    // the backdrop at scale 1
    QWidget *bar;     // what does not scale: the menu bar, if any
    QWidget *first;   // where the keyboard starts
    QWidget *confirm; // a button with a font of its own ...
    double points;    // ... of this size at scale 1
};

Built build(const QString &which, QSize room) {
    if (which == u"Frmtesk") {
        auto *main = new Frmtesk(room);
        return {main,
                main->centralWidget(),
                QSize(663, 579),
                QSize(723, 590),
                main->menuBar(),
                control(main, u"cmbel"),
                control(main, u"cmdok"),
                13.5};
    }
    auto *about = new frmabout(room);
    return {about,
            about,
            QSize(452, 361),
            QSize(580, 435),
            nullptr,
            control(about, u"Text1", 0),
            control(about, u"cmdok1"),
            12};
}

} // namespace

class FitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // The shortest room a menu bar leaves the main window in the rows
        // below; the rows are sized from it.
        const Built main = build(u"Frmtesk"_s, {});
        main.window->show();
        menuBar = main.bar->height(); // as the window's layout gives it
        closeAll();
        QVERIFY(menuBar > 0);
    }
    void cleanup() { closeAll(); }

    void builtToFit_data() {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QSize>("room");
        QTest::addColumn<bool>("shrinks");
        // Rooms as screens leave them, a title bar and borders taken off.
        QTest::newRow("main, 1280 x 1024: as designed")
            << u"Frmtesk"_s << QSize(1270, 990) << false;
        QTest::newRow("main, exactly its size: as designed")
            << u"Frmtesk"_s << QSize(663, 579 + menuBar) << false;
        QTest::newRow("main, a pixel too short")
            << u"Frmtesk"_s << QSize(663, 578 + menuBar) << true;
        QTest::newRow("main, 1366 x 768 at 125 %") << u"Frmtesk"_s << QSize(1086, 588) << true;
        QTest::newRow("main, 800 x 600") << u"Frmtesk"_s << QSize(790, 565) << true;
        QTest::newRow("main, 1920 x 1080 at 200 %") << u"Frmtesk"_s << QSize(955, 515) << true;
        QTest::newRow("main, 1024 x 600 at 125 %") << u"Frmtesk"_s << QSize(815, 455) << true;
        QTest::newRow("main, narrow: the width decides") << u"Frmtesk"_s << QSize(560, 990) << true;
        QTest::newRow("About, 800 x 600: as designed") << u"frmabout"_s << QSize(790, 565) << false;
        QTest::newRow("About, 1024 x 600 at 200 %") << u"frmabout"_s << QSize(505, 270) << true;
        QTest::newRow("About, narrow") << u"frmabout"_s << QSize(400, 500) << true;
    }
    void builtToFit() {
        QFETCH(QString, which);
        QFETCH(QSize, room);
        QFETCH(bool, shrinks);
        const Built built = build(which, room);
        built.window->show();
        const QSize client = built.client->size();
        const QSize outer = client + QSize(0, built.bar ? built.bar->height() : 0);

        QVERIFY2(outer.width() <= room.width() && outer.height() <= room.height(),
                 qPrintable(u"%1 x %2"_s.arg(outer.width()).arg(outer.height())));
        QCOMPARE(built.window->size(), outer);
        if (!shrinks) {
            QCOMPARE(client, built.designed);
        } else {
            // The largest scale that fits: the room is used up along one
            // side, and the shape is kept.
            QVERIFY(client.width() < built.designed.width());
            QVERIFY2(room.width() - outer.width() <= 1 || room.height() - outer.height() <= 1,
                     qPrintable(u"%1 x %2"_s.arg(outer.width()).arg(outer.height())));
            const qreal scale = qreal(client.width()) / built.designed.width();
            QCOMPARE_LE(std::abs(client.height() - scale * built.designed.height()), 1.0);
        }
        const qreal scale = qreal(client.width()) / built.designed.width();
        QCOMPARE(misplaced(built.client), QStringList());
        QCOMPARE(clippedTexts(built.client), QStringList());

        // Fonts and the picture scale with the rest.
        QCOMPARE_LE(std::abs(built.confirm->font().pointSizeF() - built.points * scale), 0.1);
        // (The scale read off the client area is a pixel short at most.)
        const auto *backdrop = control<QLabel>(built.window, u"backdrop");
        QCOMPARE_LE(std::abs(backdrop->width() - built.picture.width() * scale), 2.0);
        QCOMPARE_LE(std::abs(backdrop->height() - built.picture.height() * scale), 2.0);
        QCOMPARE(backdrop->pixmap().size(), backdrop->size() * built.window->devicePixelRatio());

        // The keyboard still starts where it did.
        QCOMPARE(built.window->focusWidget(), built.first);
    }

private:
    int menuBar = 0;
};

QTEST_MAIN(FitTest)
#include "tst_fit.moc"
