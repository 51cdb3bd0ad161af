// The element table and the look-up behind "потвърди".

#include "main_window/elements.h"
#include "testing.h"

#include <QAbstractItemView>

#include <set>

using namespace testing;

namespace {

QStringList row(std::initializer_list<const char16_t *> cells) {
    QStringList list;
    for (const char16_t *cell : cells)
        list << QString::fromUtf16(cell);
    return list;
}

} // namespace

class LookupTest : public QObject {
    Q_OBJECT

    QPointer<Frmtesk> window;

private slots:
    void init() { window = showMainWindow(); }
    void cleanup() { closeAll(); }

    void tableInvariants() {
        const auto table = elements::table();
        const auto symbols = elements::symbols();
        QCOMPARE(table.size(), 43u);
        std::set<QString> seen;
        // I to VII with A or B, and VIII with or without A.
        QStringList groups{u"VIII"_s, u"VIIIA"_s};
        for (const QString &roman : {u"I"_s, u"II"_s, u"III"_s, u"IV"_s, u"V"_s, u"VI"_s, u"VII"_s})
            groups << roman + u'A' << roman + u'B';
        QStringList withoutDensity;
        for (std::size_t k = 0; k < table.size(); ++k) {
            const elements::Element &e = table[k];
            QVERIFY(seen.insert(e.symbol.toString()).second);
            QCOMPARE(e.symbol, symbols[k]);
            QCOMPARE(e.cells[elements::AtomicNumber].toString(), QString::number(k + 1));
            QVERIFY2(groups.contains(e.cells[elements::Group]), qPrintable(e.symbol.toString()));
            if (e.cells[elements::Density].isNull())
                withoutDensity << e.symbol.toString();
            for (QStringView cell : e.cells) {
                if (cell.isNull())
                    continue;
                QVERIFY(cell.size() >= 1 && cell.size() <= 10);
                for (QChar c : cell)
                    QVERIFY(c.unicode() > 0x20 && c.unicode() < 0x7F);
            }
        }
        QCOMPARE(withoutDensity, (QStringList{u"Ne"_s, u"Na"_s, u"Mg"_s, u"Al"_s, u"Si"_s}));
        QCOMPARE(table[1].cells[elements::Group], u"VIIIA");
        for (const char16_t *s : {u"Ne", u"Ar", u"Kr", u"Fe", u"Co", u"Ni"})
            QCOMPARE(elements::find(QStringView(s))->cells[elements::Group], u"VIII");
    }

    void confirmShowsTheRow_data() {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("H, every cell")
            << u"H"_s
            << row({u"Hydrogen", u"IA", u"1", u"1.00797", u"20.4", u"14", u"0.08375", u"1"});
        QTest::newRow("C") << u"C"_s
                           << row({u"Carbon", u"IVA", u"2", u"12.0115", u"5100", u"3823", u"2267",
                                   u"6"});
        QTest::newRow("He, not shadowed by H")
            << u"He"_s
            << row({u"Helium", u"VIIIA", u"1", u"4.0026", u"4.21", u"1", u"0.1664", u"2"});
        QTest::newRow("Fe") << u"Fe"_s
                            << row({u"Iron", u"VIII", u"4", u"55.847", u"3300", u"1808", u"7874",
                                    u"26"});
        QTest::newRow("Tc, last row")
            << u"Tc"_s
            << row({u"Technetium", u"VIIB", u"5", u"98.906", u"4900", u"2445", u"11500", u"43"});
        QTest::newRow("Ti keeps 47.9")
            << u"Ti"_s
            << row({u"Titanium", u"IVB", u"4", u"47.9", u"3530", u"1933", u"4507", u"22"});
        QTest::newRow("O keeps 16")
            << u"O"_s << row({u"Oxygen", u"VIA", u"2", u"16", u"90.2", u"55", u"1.3318", u"8"});
        QTest::newRow("Cl, name mended")
            << u"Cl"_s
            << row({u"Chlorine", u"VIIA", u"3", u"35.453", u"238.5", u"172", u"3.214", u"17"});
        QTest::newRow("As, name mended")
            << u"As"_s
            << row({u"Arsenic", u"VA", u"4", u"74.9216", u"886", u"1090", u"5727", u"33"});
        QTest::newRow("V, mass mended")
            << u"V"_s
            << row({u"Vanadium", u"VB", u"4", u"50.942", u"3300", u"2163", u"6110", u"23"});
        QTest::newRow("Co, mass mended")
            << u"Co"_s
            << row({u"Cobalt", u"VIII", u"4", u"58.9332", u"3170", u"1768", u"8900", u"27"});
        QTest::newRow("Br, density in kg/m3")
            << u"Br"_s
            << row({u"Bromine", u"VIIA", u"4", u"79.904", u"331.9", u"266", u"3120", u"35"});
        QTest::newRow("Na, no density")
            << u"Na"_s << row({u"Sodium", u"IA", u"3", u"22.9898", u"1165", u"371", u"", u"11"});
    }
    void confirmShowsTheRow() {
        QFETCH(QString, symbol);
        QFETCH(QStringList, shown);
        auto *cmbel = control<QComboBox>(window, u"cmbel");
        type(cmbel->lineEdit(), symbol);
        click(window, u"cmdok");
        QCOMPARE(values(window), shown);
        // The chooser is left as it was; the focus stays where the click put it.
        QCOMPARE(cmbel->currentText(), symbol);
        QCOMPARE(cmbel->count(), 112);
        QVERIFY(control(window, u"cmdok")->hasFocus());
    }

    void noMatchChangesNothing_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("lower case") << u"h"_s;
        QTest::newRow("leading space") << u" H"_s;
        QTest::newRow("trailing space") << u"H "_s;
        QTest::newRow("element name") << u"Hydrogen"_s;
        QTest::newRow("empty") << QString();
        QTest::newRow("listed, past the table") << u"Ru"_s;
        QTest::newRow("last listed") << u"Uub"_s;
        QTest::newRow("Cyrillic look-alike") << u"Н"_s;
    }
    void noMatchChangesNothing() {
        QFETCH(QString, text);
        for (const QString &before : {QString(), u"Li"_s}) {
            confirm(window, u"Li"_s);
            if (before.isEmpty())
                click(window, u"cmdclear");
            const QStringList shown = values(window);
            confirm(window, text);
            QCOMPARE(values(window), shown);
            QCOMPARE(control<QComboBox>(window, u"cmbel")->currentText(), text);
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

    void textsIgnoreTheLocale() {
        const QLocale previous;
        QLocale::setDefault(QLocale(QLocale::Bulgarian, QLocale::Bulgaria));
        closeAll();
        window = showMainWindow();
        confirm(window, u"H"_s);
        QLocale::setDefault(previous);
        QCOMPARE(values(window)[3], u"1.00797"_s);
        QCOMPARE(values(window)[6], u"0.08375"_s);
    }
};

QTEST_MAIN(LookupTest)
#include "tst_lookup.moc"
