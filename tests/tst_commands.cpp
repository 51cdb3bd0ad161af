// The main window's commands and the About window they open.

#include "about_window/frmabout.h"
#include "app/about_instance.h"
#include "core/elements.h"
#include "testing.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>

using namespace testing;

namespace {

frmabout *aboutWindow() {
    const app::AboutObject *instance = app::aboutInstance();
    return instance ? instance->window() : nullptr;
}

bool showsSword(const QWidget *w) {
    return w->cursor().shape() == Qt::BitmapCursor;
}

} // namespace

class CommandsTest : public QObject {
    Q_OBJECT

    QPointer<Frmtesk> window;

    frmabout *openAbout() {
        click(window, u"cmdabout");
        frmabout *about = aboutWindow();
        if (about && !QTest::qWaitForWindowActive(about))
            return nullptr;
        return about;
    }

private slots:
    void initTestCase() {
        installDistinctPalette();
        // Qt Test runs this before any test function, whichever are chosen:
        // nothing has opened the About window in this process yet.
        QCOMPARE(app::aboutInstance(), nullptr);
    }
    void init() { window = showMainWindow(); }
    void cleanup() {
        closeAll();
        QCOMPARE(liveWindows(), 0);
    }

    // Steps: a symbol to type into the chooser, or a button to click.
    void clearLookupAndToggleInterplay_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("chooser");
        QTest::addColumn<int>("pointer");
        const QStringList h = cellsOf(u"H"_s);
        QTest::newRow("clear after H keeps H in the chooser")
            << QStringList{u"H"_s, u"cmdok"_s, u"cmdclear"_s} << noValues << u"H"_s << 0;
        QTest::newRow("confirm again after clear")
            << QStringList{u"H"_s, u"cmdok"_s, u"cmdclear"_s, u"cmdok"_s} << h << u"H"_s << 0;
        QTest::newRow("clear keeps an unknown text")
            << QStringList{u"xyz"_s, u"cmdclear"_s} << noValues << u"xyz"_s << 0;
        QTest::newRow("clear with nothing shown")
            << QStringList{u"cmdclear"_s, u"cmdclear"_s} << noValues << QString() << 0;
        QTest::newRow("toggle changes no label")
            << QStringList{u"H"_s, u"cmdok"_s, u"cm"_s} << h << u"H"_s << 99;
        QTest::newRow("clear changes no pointer")
            << QStringList{u"cm"_s, u"cmdclear"_s} << noValues << QString() << 99;
        QTest::newRow("About changes no pointer or label")
            << QStringList{u"H"_s, u"cmdok"_s, u"cm"_s, u"cmdabout"_s} << h << u"H"_s << 99;
        QTest::newRow("two toggles") << QStringList{u"cm"_s, u"cm"_s} << noValues << QString() << 0;
        QTest::newRow("three toggles")
            << QStringList{u"cm"_s, u"cm"_s, u"cm"_s} << noValues << QString() << 99;
    }
    void clearLookupAndToggleInterplay() {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, shown);
        QFETCH(QString, chooser);
        QFETCH(int, pointer);
        for (const QString &step : steps) {
            if (form::find<QAbstractButton>(window, step))
                click(window, step);
            else
                type(control<QComboBox>(window, u"cmbel")->lineEdit(), step);
        }
        QCOMPARE(values(window), shown);
        QCOMPARE(control<QComboBox>(window, u"cmbel")->currentText(), chooser);
        QCOMPARE(window->mousePointer(), pointer);
        QCOMPARE(showsSword(window->centralWidget()), pointer == 99);
    }

    void aboutByButtonThenMenuGivesOneWindow() {
        frmabout *first = openAbout();
        QVERIFY(first);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        // Alt+H opens the menu; its first item is highlighted; Enter chooses it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::AltModifier);
        QMenu *help = window->menuBar()->actions()[0]->menu();
        QTRY_VERIFY(help->isVisible());
        QTest::keyClick(help, Qt::Key_Return);
        QTRY_COMPARE(QApplication::activeWindow(), first);
        QCOMPARE(aboutWindow(), first);
        QCOMPARE(openWindows().size(), 2);
        // It has no owner and no mode: the main window works meanwhile.
        QCOMPARE(first->parentWidget(), nullptr);
        QCOMPARE(first->windowModality(), Qt::NonModal);
        confirm(window, u"Fe"_s);
        QCOMPARE(values(window), cellsOf(u"Fe"_s));
    }

    // Every showing is built afresh from the window's table, however the
    // last one ended: its size, texts, colours, picture, focus and tab order.
    void aboutShowsTheSameEachTime_data() {
        QTest::addColumn<QString>("before");
        QTest::newRow("first showing") << QString();
        QTest::newRow("after ok") << u"ok"_s;
        QTest::newRow("after the close box") << u"close box"_s;
        QTest::newRow("after edits, a resize and ok") << u"edits"_s;
    }
    void aboutShowsTheSameEachTime() {
        QFETCH(QString, before);
        const app::AboutObject *instance = nullptr;
        if (!before.isEmpty()) {
            QPointer<frmabout> last = openAbout();
            QVERIFY(last);
            instance = app::aboutInstance();
            if (before == u"edits") {
                control<QLineEdit>(last, u"Text1", 0)->setText(u"changed"_s);
                last->resize(700, 500);
            }
            if (before == u"close box")
                last->close();
            else
                click(last, u"cmdok1");
            QTRY_VERIFY(!last);
            QCOMPARE(openWindows(), QList<QWidget *>{window});
        }
        frmabout *about = openAbout();
        QVERIFY(about);
        if (instance)
            QCOMPARE(app::aboutInstance(), instance);
        QCOMPARE(about->size(), QSize(452, 361));
        QCOMPARE(about->windowTitle(), u"frmabout"_s);
        QVERIFY(about->windowIcon().cacheKey() != window->windowIcon().cacheKey());
        QCOMPARE(control<QLabel>(about, u"backdrop")->geometry(), QRect(0, 0, 580, 435));
        QCOMPARE(about->palette().color(QPalette::Window), QColor(0, 0, 0)); // menu text
        const QStringList captions{
            u"За програмата:"_s, u"Автор:"_s,
            u"E-mail:"_s,        u"IRC Nick:"_s,
            u"Версия:"_s,        u"При открити бъгове/грешки, пишете на посочения e-mail"_s};
        for (int i = 0; i < captions.size(); ++i) {
            auto *label = control<QLabel>(about, u"Label1", i);
            QCOMPARE(label->text(), captions[i]);
            QVERIFY(label->autoFillBackground());
            QCOMPARE(label->palette().color(QPalette::Window),
                     QColor(QRgb(0x808080))); // inactive title bar
        }
        QCOMPARE(clippedTexts(about), QStringList());
        for (int i = 0; i < 4; ++i)
            QVERIFY(!control<QLineEdit>(about, u"Text1", i)->text().isEmpty());
        QCOMPARE_NE(control<QLineEdit>(about, u"Text1", 0)->text(), u"changed"_s);
        QVERIFY(control<QLineEdit>(about, u"Text1", 1)->text().contains(u'@'));
        QCOMPARE(control<QLineEdit>(about, u"Text1", 3)->text(), u"1.2b"_s);

        // The focus starts in the first box; Tab skips the labels and cycles.
        QVERIFY(control(about, u"Text1", 0)->hasFocus());
        const QList<QWidget *> order{control(about, u"Text1", 1), control(about, u"Text1", 2),
                                     control(about, u"Text1", 3), control(about, u"cmdok1"),
                                     control(about, u"Text1", 0)};
        for (QWidget *next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        QCOMPARE(values(window), noValues);
    }

    void textBoxesAreReadOnly() {
        frmabout *about = openAbout();
        QVERIFY(about);
        auto *box = control<QLineEdit>(about, u"Text1", 1);
        const QString stored = box->text();
        box->setFocus();
        QApplication::clipboard()->setText(u"pasted"_s);
        type(box, u"typed"_s);
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(box->text(), stored);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(box->selectedText(), stored);
        QCOMPARE(QApplication::clipboard()->text(), stored);
    }

    // Return and keypad Enter press the focused button, as Space does, in
    // both windows; in the chooser and the About window's boxes they do
    // nothing, since no button is a default button. Escape is "Изход"'s key
    // wherever the focus is in the main window, and closes only the
    // chooser's list where that is open; in the About window it closes
    // nothing. The chooser holds "Fe" and the window shows H's row.
    void keysOnTheFocusedControl_data() {
        QTest::addColumn<QString>("focus"); // a control, an About one as "about:NAME:INDEX"
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("effect");
        const int keypad = Qt::KeypadModifier;
        const std::pair<QString, QString> buttons[] = {
            {u"cmdok"_s, u"Fe shown"_s},
            {u"cmdclear"_s, u"nothing shown"_s},
            {u"cmdabout"_s, u"About open"_s},
            {u"cm"_s, u"sword"_s},
            {u"cmdexit"_s, u"main window closed"_s},
            {u"about:cmdok1:-1"_s, u"About closed"_s},
        };
        for (const auto &[focus, effect] : buttons) {
            QTest::addRow("Return on %s", qPrintable(focus))
                << focus << int(Qt::Key_Return) << 0 << effect;
            QTest::addRow("keypad Enter on %s", qPrintable(focus))
                << focus << int(Qt::Key_Enter) << keypad << effect;
            QTest::addRow("Space on %s", qPrintable(focus))
                << focus << int(Qt::Key_Space) << 0 << effect;
        }
        QTest::newRow("Ctrl+Return on cmdok")
            << u"cmdok"_s << int(Qt::Key_Return) << int(Qt::ControlModifier) << u"H shown"_s;
        QTest::newRow("Return in the chooser")
            << u"cmbel"_s << int(Qt::Key_Return) << 0 << u"H shown"_s;
        QTest::newRow("keypad Enter in the chooser")
            << u"cmbel"_s << int(Qt::Key_Enter) << keypad << u"H shown"_s;
        for (const QString &focus : {u"cmbel"_s, u"cmdok"_s, u"cmdabout"_s})
            QTest::addRow("Escape on %s", qPrintable(focus))
                << focus << int(Qt::Key_Escape) << 0 << u"main window closed"_s;
        QTest::newRow("Escape with the chooser's list open")
            << u"cmbel list"_s << int(Qt::Key_Escape) << 0 << u"list closed"_s;
        for (int box = 0; box < 4; ++box) {
            const QString focus = u"about:Text1:%1"_s.arg(box);
            QTest::addRow("Return in About's box %d", box)
                << focus << int(Qt::Key_Return) << 0 << u"H shown"_s;
            QTest::addRow("keypad Enter in About's box %d", box)
                << focus << int(Qt::Key_Enter) << keypad << u"H shown"_s;
            QTest::addRow("Escape in About's box %d", box)
                << focus << int(Qt::Key_Escape) << 0 << u"H shown"_s;
        }
        QTest::newRow("Escape on About's ok")
            << u"about:cmdok1:-1"_s << int(Qt::Key_Escape) << 0 << u"H shown"_s;
    }
    void keysOnTheFocusedControl() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, effect);
        confirm(window, u"H"_s);
        choose(window, u"Fe"_s);
        auto *cmbel = control<QComboBox>(window, u"cmbel");
        QPointer<frmabout> about;
        QWidget *target = nullptr;
        if (focus.startsWith(u"about:")) {
            about = openAbout();
            QVERIFY(about);
            target = control(about, focus.section(u':', 1, 1), focus.section(u':', 2).toInt());
        } else if (focus == u"cmbel list") {
            cmbel->showPopup();
            QTRY_VERIFY(cmbel->view()->isVisible());
            target = cmbel->view();
        } else {
            target = control(window, focus);
            if (target == cmbel)
                target = cmbel->lineEdit();
        }
        if (target != cmbel->view()) { // (the open list holds the keyboard)
            target->setFocus();
            QTRY_VERIFY(target->hasFocus());
        }
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        if (effect == u"main window closed") {
            QTRY_VERIFY(!window);
            return;
        }
        QVERIFY(window && window->isVisible());
        const QStringList shown = effect == u"Fe shown"        ? cellsOf(u"Fe"_s)
                                  : effect == u"nothing shown" ? noValues
                                                               : cellsOf(u"H"_s);
        QCOMPARE(values(window), shown);
        QCOMPARE(cmbel->currentText(), u"Fe"_s);
        QCOMPARE(window->mousePointer(), effect == u"sword" ? 99 : 0);
        if (effect == u"list closed")
            QTRY_VERIFY(!cmbel->view()->isVisible());
        if (effect == u"About open")
            QTRY_VERIFY(aboutWindow() && aboutWindow()->isVisible());
        else if (effect == u"About closed")
            QTRY_VERIFY(!about);
        else if (about)
            QVERIFY(about->isVisible());
        else
            QVERIFY(!aboutWindow() || !aboutWindow()->isVisible());
    }

    // A screen reader reads a text box as one run of text: Orca speaks a
    // box up to where the last run it is given ends.
    void textBoxesAreOneRunToReaders() {
        frmabout *about = openAbout();
        QVERIFY(about);
        for (int i = 0; i < 4; ++i) {
            auto *box = control<QLineEdit>(about, u"Text1", i);
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(box);
            QVERIFY(accessible);
            QAccessibleTextInterface *text = accessible->textInterface();
            QVERIFY(text);
            const int length = int(box->text().size());
            QCOMPARE(text->characterCount(), length);
            QCOMPARE(text->text(0, length), box->text());
            QCOMPARE(accessible->text(QAccessible::Value), box->text());
            QVERIFY(accessible->state().readOnly);
            const QRect boxRect(box->mapToGlobal(QPoint(0, 0)), box->size());
            int right = boxRect.left();
            for (int offset = 0; offset < length; ++offset) {
                int start = -1, end = -1;
                text->attributes(offset, &start, &end);
                QCOMPARE(start, 0);
                QCOMPARE(end, length);
                // Each letter where it is shown, left to right, and found
                // again at its own place.
                const QRect letter = text->characterRect(offset);
                QVERIFY2(boxRect.contains(letter), qPrintable(box->text()));
                QVERIFY(letter.left() >= right - 1);
                right = letter.right();
                QCOMPARE(text->offsetAtPoint(letter.center()), offset);
            }
        }
    }

    void aboutComesBackFromMinimised() {
        frmabout *about = openAbout();
        QVERIFY(about);
        about->showMinimized();
        QTRY_VERIFY(about->isMinimized());
        click(window, u"cmdabout");
        QTRY_VERIFY(!about->isMinimized());
        QCOMPARE(aboutWindow(), about);
    }

    void exitClosesOnlyTheMainWindow() {
        QPointer<frmabout> about = openAbout();
        QVERIFY(about);
        click(window, u"cmdexit");
        QTRY_VERIFY(!window);
        QVERIFY(about && about->isVisible());
        QCOMPARE(openWindows(), QList<QWidget *>{about.data()});
    }
};

QTEST_MAIN(CommandsTest)
#include "tst_commands.moc"
