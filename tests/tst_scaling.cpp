// The pictures, the window icon and the sword pointer at the display scale
// the test runs at (QT_SCALE_FACTOR, set by each of its CTest runs): the
// variant drawn for the screen, at the same logical size.

#include "about_window/frmabout.h"
#include "app/about_instance.h"
#include "testing.h"

#include <QIcon>
#include <QMenuBar>

using namespace testing;

namespace {

// How far apart two pictures of one size are: the mean difference of their
// channels, 0 to 255.
double distance(const QImage &a, const QImage &b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    if (x.size() != y.size())
        return 255;
    double sum = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * x.width() * x.height());
}

} // namespace

class ScalingTest : public QObject {
    Q_OBJECT

    QPointer<Frmtesk> window;
    qreal ratio = 1;

private slots:
    void initTestCase() {
        window = showMainWindow();
        ratio = window->devicePixelRatio();
        // Each run is for one scale: make sure it took.
        QCOMPARE(ratio, qEnvironmentVariable("QT_SCALE_FACTOR", u"1"_s).toDouble());
    }
    void cleanupTestCase() { closeAll(); }

    // The backdrops have as many pixels as the screen shows them on, drawn
    // from the 2x picture above ratio 1, and keep their logical size.
    void backdrops_data() {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("normal");
        QTest::addColumn<QString>("doubled");
        const QString assets = QStringLiteral(TESK_ASSETS_DIR);
        QTest::newRow("main window")
            << u"Frmtesk"_s << assets + u"/background.jpg"_s << assets + u"/background@2x.jpg"_s;
        QTest::newRow("About window")
            << u"frmabout"_s << assets + u"/about.jpg"_s << assets + u"/about@2x.jpg"_s;
    }
    void backdrops() {
        QFETCH(QString, which);
        QFETCH(QString, normal);
        QFETCH(QString, doubled);
        QWidget *shown = window;
        if (which == u"frmabout") {
            click(window, u"cmdabout");
            shown = app::aboutInstance()->window();
        }
        const auto *backdrop = control<QLabel>(shown, u"backdrop");
        const QImage one(normal), two(doubled);
        const QPixmap pixmap = backdrop->pixmap();
        QCOMPARE(backdrop->size(), one.size());
        QCOMPARE(pixmap.devicePixelRatio(), ratio);
        QCOMPARE(pixmap.size(), (QSizeF(one.size()) * ratio).toSize());
        const QImage seen = pixmap.toImage();
        if (ratio == 1) {
            QCOMPARE(distance(seen, one), 0.0);
        } else if (ratio == 2) {
            QCOMPARE(distance(seen, two), 0.0);
        } else {
            // Sharper than the 1x picture blown up, as sharp as the 2x one
            // brought down.
            const QSize size = pixmap.size();
            const double fromTwo =
                distance(seen, two.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            const double fromOne =
                distance(seen, one.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            QCOMPARE_LT(fromTwo, 1.0);
            QCOMPARE_GT(fromOne, 2 * fromTwo);
        }
    }

    void windowIconOffersEverySize() {
        const QList<QSize> sizes = window->windowIcon().availableSizes();
        for (int size : {16, 24, 32, 48, 64, 128, 256})
            QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
    }

    // 32 x 32 at ratio 1, the drawing at twice the size scaled to the ratio
    // above it; its hot spot at the centre, (16, 16) logical. It shows over
    // the client area and its labels; the buttons, the chooser, the menu bar
    // and the frame keep their own pointers.
    void swordPointer() {
        click(window, u"cm");
        const QCursor sword = window->centralWidget()->cursor();
        QCOMPARE(sword.shape(), Qt::BitmapCursor);
        QCOMPARE(sword.pixmap().size(), (QSizeF(32, 32) * ratio).toSize());
        QCOMPARE(sword.pixmap().devicePixelRatio(), ratio);
        QCOMPARE(sword.hotSpot(), QPoint(16, 16));
        const auto showsSword = [](const QWidget *w) {
            return w->cursor().shape() == Qt::BitmapCursor;
        };
        QVERIFY(showsSword(control(window, u"lblname")));
        QVERIFY(showsSword(control(window, u"backdrop")));
        for (QStringView name : {u"cmbel", u"cmdok", u"cmdclear", u"cm", u"cmdexit", u"cmdabout"})
            QVERIFY2(!showsSword(control(window, name)), qPrintable(name.toString()));
        QVERIFY(!showsSword(window->menuBar()));
        QVERIFY(!showsSword(window));
        click(window, u"cm");
        QCOMPARE(window->centralWidget()->cursor().shape(), Qt::ArrowCursor);
    }
};

QTEST_MAIN(ScalingTest)
#include "tst_scaling.moc"
