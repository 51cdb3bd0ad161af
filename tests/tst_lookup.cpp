// The look-up behind "потвърди", through the real window: what each
// confirmed text shows.

#include "testing.h"

#include <QAbstractItemView>

using namespace testing;

class LookupTest : public QObject {
    Q_OBJECT

    QPointer<Frmtesk> window;

private slots:
    void init() { window = showMainWindow(); }
    void cleanup() { closeAll(); }

    // The table's own values are pinned by the core's tests; here, that each
    // lands on its own label, an empty cell included. The labels are named
    // here rather than taken in the window's order, so a swap there shows.
    void confirmShowsTheRow_data() {
        QTest::addColumn<QString>("symbol");
        QTest::newRow("H, first row") << u"H"_s;
        QTest::newRow("Tc, last row") << u"Tc"_s;
        QTest::newRow("Na, no density") << u"Na"_s;
    }
    void confirmShowsTheRow() {
        QFETCH(QString, symbol);
        auto *cmbel = control<QComboBox>(window, u"cmbel");
        type(cmbel->lineEdit(), symbol);
        click(window, u"cmdok");
        using enum elements::Cell;
        static constexpr std::pair<QStringView, elements::Cell> labels[]{
            {u"lblname", Name},     {u"lblgr", Group},       {u"lblpe", Period},
            {u"lblam", AtomicMass}, {u"lbltk", Boiling},     {u"lbltt", Melting},
            {u"lblpl", Density},    {u"lblno", AtomicNumber}};
        const elements::Element *row = elements::find(symbol);
        for (const auto &[label, cell] : labels)
            QCOMPARE(control<QLabel>(window, label)->text(), row->cells[cell].toString());
        // The chooser is left as it was; the focus stays where the click put it.
        QCOMPARE(cmbel->currentText(), symbol);
        QCOMPARE(cmbel->count(), 112);
        QVERIFY(control(window, u"cmdok")->hasFocus());
    }

    // Typed text stays exactly as typed, goes into no list, and runs nothing,
    // Return and keypad Enter in the chooser included; "потвърди" then shows
    // a row for an exact symbol of the table and changes nothing otherwise.
    void typedTextRunsNothingUntilConfirmed_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("symbol");
        QTest::newRow("exact symbol") << u"Fe"_s << true;
        QTest::newRow("prefix of several symbols, and one itself") << u"C"_s << true;
        QTest::newRow("lower case") << u"h"_s << false;
        QTest::newRow("leading space") << u" H"_s << false;
        QTest::newRow("trailing space") << u"H "_s << false;
        QTest::newRow("element name") << u"Hydrogen"_s << false;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("listed, past the table") << u"Ru"_s << false;
        QTest::newRow("last listed") << u"Uub"_s << false;
        QTest::newRow("Cyrillic look-alike of H") << u"Н"_s << false;
        QTest::newRow("Cyrillic name") << u"Желязо"_s << false;
    }
    void typedTextRunsNothingUntilConfirmed() {
        QFETCH(QString, typed);
        QFETCH(bool, symbol);
        auto *cmbel = control<QComboBox>(window, u"cmbel");
        for (const QString &before : {QString(), u"Li"_s}) {
            if (!before.isEmpty())
                confirm(window, before);
            cmbel->clearEditText();
            const QStringList shown = values(window);
            type(cmbel->lineEdit(), typed);
            QTest::keyClick(cmbel->lineEdit(), Qt::Key_Return);
            QTest::keyClick(cmbel->lineEdit(), Qt::Key_Enter, Qt::KeypadModifier);
            QCOMPARE(cmbel->currentText(), typed);
            QCOMPARE(cmbel->lineEdit()->selectedText(), QString());
            QCOMPARE(cmbel->count(), 112);
            QCOMPARE(cmbel->itemText(111), u"Uub"_s);
            // Qt may select the entry that is exactly the typed text; no other.
            QCOMPARE(cmbel->currentIndex(),
                     cmbel->findText(typed, Qt::MatchExactly | Qt::MatchCaseSensitive));
            QCOMPARE(values(window), shown);
            QVERIFY(window && window->isVisible());

            click(window, u"cmdok");
            QCOMPARE(values(window), symbol ? cellsOf(typed) : shown);
            QCOMPARE(cmbel->currentText(), typed);
        }
    }

    void sequences_data() {
        QTest::addColumn<QStringList>("confirmed");
        QTest::addColumn<QString>("shownAs");
        QTest::newRow("Li then Ru keeps lithium") << QStringList{u"Li"_s, u"Ru"_s} << u"Li"_s;
        QTest::newRow("Li then Be shows beryllium") << QStringList{u"Li"_s, u"Be"_s} << u"Be"_s;
        QTest::newRow("Fe then Ne empties density") << QStringList{u"Fe"_s, u"Ne"_s} << u"Ne"_s;
        QTest::newRow("same symbol twice") << QStringList{u"K"_s, u"K"_s} << u"K"_s;
    }
    void sequences() {
        QFETCH(QStringList, confirmed);
        QFETCH(QString, shownAs);
        for (const QString &symbol : confirmed)
            confirm(window, symbol);
        QCOMPARE(values(window), cellsOf(shownAs));
    }

    void pickFromListThenConfirm() {
        auto *cmbel = control<QComboBox>(window, u"cmbel");
        cmbel->showPopup();
        QTRY_VERIFY(cmbel->view()->isVisible());
        const QRect he = cmbel->view()->visualRect(cmbel->model()->index(1, 0));
        QTest::mouseClick(cmbel->view()->viewport(), Qt::LeftButton, {}, he.center());
        QTRY_VERIFY(!cmbel->view()->isVisible());
        QCOMPARE(cmbel->currentText(), u"He"_s);
        QCOMPARE(values(window), noValues); // picking runs nothing
        click(window, u"cmdok");
        QCOMPARE(values(window)[0], u"Helium"_s);
    }
};

QTEST_MAIN(LookupTest)
#include "tst_lookup.moc"
