// The main window as it looks and behaves before any command runs.

#include "core/elements.h"
#include "testing.h"

#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOptionButton>

using namespace testing;

class MainWindowTest : public QObject {
    Q_OBJECT

    QPointer<Frmtesk> window;

    QList<QWidget *> controls() const { return controlsOn(window->centralWidget()); }

private slots:
    void initTestCase() { installDistinctPalette(); }
    void init() { window = showMainWindow(); }
    void cleanup() {
        closeAll();
        QVERIFY(!window);
    }

    void windowFrame() {
        QCOMPARE(window->windowTitle(), u"Тескова таблица (Кирвалд®)"_s);
        QVERIFY(!window->windowIcon().isNull());
        QCOMPARE(window->centralWidget()->size(), QSize(663, 579));
        QCOMPARE(openWindows(), QList<QWidget *>{window});
        QCOMPARE(QApplication::activeWindow(), window.data());

        const auto *backdrop = control<QLabel>(window, u"backdrop");
        QCOMPARE(backdrop->geometry(), QRect(0, 0, 723, 590));
        QCOMPARE(backdrop->pixmap().size(), QSize(723, 590));
        QVERIFY(!backdrop->hasScaledContents());
    }

    void menu() {
        const QList<QAction *> menus = window->menuBar()->actions();
        QCOMPARE(menus.size(), 1);
        QCOMPARE(menus[0]->text(), u"&Help"_s);
        const QList<QAction *> items = menus[0]->menu()->actions();
        QCOMPARE(items.size(), 1);
        QCOMPARE(items[0]->text(), u"about"_s);
        QCOMPARE(items[0]->objectName(), u"about"_s);
        QVERIFY(items[0]->shortcut().isEmpty());
    }

    void controlsInsideAndApart() {
        QCOMPARE(controls().size(), 25);
        QCOMPARE(misplaced(window->centralWidget()), QStringList());
    }

    void captionsFit() {
        QCOMPARE(clippedTexts(window->centralWidget()), QStringList());
        // The stand-in face itself covers every caption.
        for (QWidget *w : controls()) {
            const QString text = w->property("text").toString();
            for (char32_t c : text.toUcs4())
                QVERIFY2(QFontMetrics(w->font()).inFontUcs4(c),
                         qPrintable(w->objectName() + u": "_s + text));
        }
    }

    void fontsResolveToBuiltInFaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::newRow("heading, casual bold italic")
            << u"Label1"_s << u"Tesk Casual"_s << 18.0 << true << true;
        QTest::newRow("chooser, 13.5 points")
            << u"cmbel"_s << u"Tesk Sans"_s << 13.5 << false << false;
        QTest::newRow("confirm, bold") << u"cmdok"_s << u"Tesk Sans"_s << 13.5 << true << false;
        QTest::newRow("name value") << u"lblname"_s << u"Tesk Sans"_s << 18.0 << false << false;
        QTest::newRow("row caption") << u"hjl"_s << u"Tesk Sans"_s << 12.0 << false << false;
        // No font of their own: the classic default, not the desktop's.
        QTest::newRow("cm, default font") << u"cm"_s << u"Tesk Sans"_s << 8.0 << false << false;
        QTest::newRow("cmdabout, default font")
            << u"cmdabout"_s << u"Tesk Sans"_s << 8.0 << false << false;
    }
    void fontsResolveToBuiltInFaces() {
        QFETCH(QString, name);
        QFETCH(QString, family);
        QFETCH(double, points);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        const QFont font = control(window, name)->font();
        const QFontInfo info(font); // what Qt matched
        QCOMPARE(info.family(), family);
        QCOMPARE(font.pointSizeF(), points);
        QCOMPARE(info.bold(), bold);
        QCOMPARE(info.italic(), italic);
    }

    // The desktop's font reaches the menu bar, and no control: a window
    // built under a large desktop font keeps its captions' fonts.
    void desktopFontReachesOnlyTheMenuBar() {
        closeAll();
        const QFont desktop = QApplication::font();
        QFont large = desktop;
        large.setPointSizeF(15);
        QApplication::setFont(large);
        const auto restore = qScopeGuard([&] { QApplication::setFont(desktop); });
        window = showMainWindow();
        QCOMPARE(window->menuBar()->font().pointSizeF(), 15.0);
        for (QStringView name : {u"cm", u"cmdabout", u"lblgr", u"cmbel"})
            QCOMPARE_NE(control(window, name)->font().pointSizeF(), 15.0);
        QCOMPARE(control(window, u"cm")->font().pointSizeF(), 8.0);
    }

    // The classic scheme's colours, under a desktop palette with a colour of
    // its own for every role.
    void coloursAndLetters_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QColor>("back");
        QTest::addColumn<QColor>("fore");
        const QColor green(0, 255, 0), red(255, 0, 0), black(0, 0, 0);
        const QColor buttonFace(0xC0C0C0), navy(0x000080);
        QTest::newRow("name value, button text on red")
            << u"lblname"_s << -1 << QString() << red << black;
        QTest::newRow("row value, green on window text")
            << u"lblpl"_s << -1 << QString() << black << green;
        QTest::newRow("heading, button text on button face")
            << u"Label1"_s << -1 << u"Наименование или съкращение"_s << buttonFace << black;
        QTest::newRow("Latin T") << u"Label4"_s << -1 << u"\u0054 кипене"_s << buttonFace << black;
        QTest::newRow("Cyrillic Te")
            << u"Label5"_s << -1 << u"\u0422 \u0422опене"_s << buttonFace << black;
        QTest::newRow("unit 0, Latin K, green on highlight")
            << u"Label2"_s << 0 << u"\u004B"_s << navy << green;
        QTest::newRow("unit 3") << u"Label2"_s << 3 << u"кг/к.м."_s << navy << green;
    }
    void coloursAndLetters() {
        QFETCH(QString, name);
        QFETCH(int, index);
        QFETCH(QString, caption);
        QFETCH(QColor, back);
        QFETCH(QColor, fore);
        const auto *label = control<QLabel>(window, name, index);
        QCOMPARE(label->text(), caption);
        QVERIFY(label->autoFillBackground());
        QCOMPARE(label->palette().color(QPalette::Window), back);
        QCOMPARE(label->palette().color(QPalette::WindowText), fore);
    }

    // Buttons and the chooser keep the desktop's colours; the window's own
    // background, beyond the picture, is the classic button face.
    void controlsKeepTheDesktopPalette() {
        const QPalette desktop = QApplication::palette();
        for (QStringView name : {u"cmbel", u"cmdok", u"cmdexit"})
            for (auto role :
                 {QPalette::Button, QPalette::ButtonText, QPalette::Base, QPalette::Text})
                QCOMPARE(control(window, name)->palette().color(role), desktop.color(role));
        QCOMPARE(window->menuBar()->palette().color(QPalette::Window),
                 desktop.color(QPalette::Window));
        QCOMPARE(window->centralWidget()->palette().color(QPalette::Window),
                 QColor(QRgb(0xC0C0C0)));
    }

    void unitLabelsStandOutOfIndexOrder() {
        QList<int> topToBottom{0, 1, 2, 3};
        std::ranges::sort(topToBottom, {},
                          [&](int i) { return control(window, u"Label2", i)->y(); });
        QCOMPARE(topToBottom, (QList<int>{2, 0, 1, 3}));
    }

    void focusStartsInChooserAndTabCycles() {
        QVERIFY(control(window, u"cmbel")->hasFocus());
        const QStringList forward{u"cmdok"_s, u"cmdclear"_s, u"cmdabout"_s,
                                  u"cm"_s,    u"cmdexit"_s,  u"cmbel"_s};
        for (const QString &next : forward) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY2(control(window, next)->hasFocus(), qPrintable(next));
        }
        for (qsizetype i = forward.size() - 2; i >= 0; --i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            QVERIFY2(control(window, forward[i])->hasFocus(), qPrintable(forward[i]));
        }
        for (QWidget *w : controls())
            if (qobject_cast<QLabel *>(w))
                QCOMPARE(w->focusPolicy(), Qt::NoFocus);
    }

    void chooserHoldsTheSymbolsInStoredOrder() {
        const auto *cmbel = control<QComboBox>(window, u"cmbel");
        QCOMPARE(cmbel->count(), 112);
        const auto symbols = elements::symbols();
        for (int i = 0; i < cmbel->count(); ++i)
            QCOMPARE(cmbel->itemText(i), symbols[std::size_t(i)].toString());
        QCOMPARE(cmbel->itemText(0), u"H"_s);
        QCOMPARE(cmbel->itemText(42), u"Tc"_s);
        QCOMPARE(cmbel->itemText(43), u"Ru"_s);
        QCOMPARE(cmbel->itemText(103), u"Ku"_s);
        QCOMPARE(cmbel->itemText(104), u"Ha"_s);
        QCOMPARE(cmbel->itemText(111), u"Uub"_s);
        QVERIFY(cmbel->isEditable());
        QCOMPARE(cmbel->currentText(), QString());
        QCOMPARE(cmbel->currentIndex(), -1);
    }

    // Resizing moves, stretches or scales nothing: enlarged beyond its
    // picture, the window shows its background colour there; shrunk, it cuts
    // off the picture and the controls where they are.
    void resizingMovesNothing_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("enlarged beyond the picture") << QSize(900, 750);
        QTest::newRow("shrunk") << QSize(300, 200);
    }
    void resizingMovesNothing() {
        QFETCH(QSize, size);
        QWidget *client = window->centralWidget();
        QHash<QWidget *, QRect> before;
        for (QWidget *w : controls())
            before.insert(w, w->geometry());
        const auto *backdrop = control<QLabel>(window, u"backdrop");
        const QRect picture = backdrop->geometry();
        window->resize(size);
        QTRY_COMPARE(window->size(), size);
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            QCOMPARE(it.key()->geometry(), it.value());
        QCOMPARE(backdrop->geometry(), picture);
        QCOMPARE(client->size(), size - QSize(0, window->menuBar()->height()));
        const QImage shown = client->grab().toImage();
        QCOMPARE(shown.size(), client->size() * client->devicePixelRatio());
        // Past the picture's right and bottom edges, the button face.
        for (const QPoint beyond :
             {QPoint(picture.right() + 5, 10), QPoint(10, picture.bottom() + 5)})
            if (client->rect().contains(beyond))
                QCOMPARE(shown.pixelColor(beyond * client->devicePixelRatio()),
                         QColor(QRgb(0xC0C0C0)));
        // Inside it, the picture, at its own place.
        QCOMPARE(
            shown.pixelColor(QPoint(2, 2) * client->devicePixelRatio()),
            backdrop->pixmap().toImage().pixelColor(QPoint(2, 2) * client->devicePixelRatio()));
    }
};

QTEST_MAIN(MainWindowTest)
#include "tst_main_window.moc"
