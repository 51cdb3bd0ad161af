// What needs no window system: the element table and its look-up, twips and
// colour values, and where a window opens on the screens the suite uses.
// No application object, no platform: these run in milliseconds.

#include "core/colour_values.h"
#include "core/elements.h"
#include "core/placement.h"
#include "core/twips.h"

#include <QTest>

#include <set>

using namespace Qt::StringLiterals;

namespace {

QStringList cells(std::initializer_list<const char16_t *> texts) {
    QStringList list;
    for (const char16_t *text : texts)
        list << QString::fromUtf16(text);
    return list;
}

// A row's cells as the labels show them: an absent cell as an empty text.
QStringList cellsOf(const elements::Element &row) {
    QStringList list;
    for (QStringView cell : row.cells)
        list << cell.toString();
    return list;
}

// The main window's client area, in twips, and the height of a menu bar
// in the desktop's font.
constexpr int mainWidth = 9945, mainHeight = 8685;
constexpr QSize menuBar(0, 25);

} // namespace

class CoreTest : public QObject {
    Q_OBJECT

private slots:
    void tableInvariants() {
        const auto table = elements::table();
        const auto symbols = elements::symbols();
        QCOMPARE(table.size(), 43u);
        QCOMPARE(symbols.size(), 112u);
        std::set<QString> seen;
        // I to VII with A or B, and VIII with or without A.
        QStringList groups{u"VIII"_s, u"VIIIA"_s};
        for (const QString &roman : {u"I"_s, u"II"_s, u"III"_s, u"IV"_s, u"V"_s, u"VI"_s, u"VII"_s})
            groups << roman + u'A' << roman + u'B';
        QStringList withoutDensity, plainEight;
        for (std::size_t k = 0; k < table.size(); ++k) {
            const elements::Element &e = table[k];
            QVERIFY(seen.insert(e.symbol.toString()).second);
            QCOMPARE(e.symbol, symbols[k]);
            QCOMPARE(e.cells[elements::AtomicNumber].toString(), QString::number(k + 1));
            QVERIFY2(groups.contains(e.cells[elements::Group]), qPrintable(e.symbol.toString()));
            if (e.cells[elements::Group] == u"VIII")
                plainEight << e.symbol.toString();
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
        QCOMPARE(plainEight, (QStringList{u"Ne"_s, u"Ar"_s, u"Fe"_s, u"Co"_s, u"Ni"_s, u"Kr"_s}));
        QCOMPARE(table[1].cells[elements::Group], u"VIIIA");
        QCOMPARE(symbols[43], u"Ru");
        QCOMPARE(symbols[103], u"Ku");
        QCOMPARE(symbols[111], u"Uub");
    }

    // The look-up: the row whose symbol is exactly the text, or none.
    void find_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found"); // empty: no row
        QTest::newRow("H, every cell")
            << u"H"_s
            << cells({u"Hydrogen", u"IA", u"1", u"1.00797", u"20.4", u"14", u"0.08375", u"1"});
        QTest::newRow("C") << u"C"_s
                           << cells({u"Carbon", u"IVA", u"2", u"12.0115", u"5100", u"3823", u"2267",
                                     u"6"});
        QTest::newRow("He, not shadowed by H")
            << u"He"_s
            << cells({u"Helium", u"VIIIA", u"1", u"4.0026", u"4.21", u"1", u"0.1664", u"2"});
        QTest::newRow("Fe") << u"Fe"_s
                            << cells({u"Iron", u"VIII", u"4", u"55.847", u"3300", u"1808", u"7874",
                                      u"26"});
        QTest::newRow("Tc, last row")
            << u"Tc"_s
            << cells({u"Technetium", u"VIIB", u"5", u"98.906", u"4900", u"2445", u"11500", u"43"});
        QTest::newRow("Ti keeps 47.9")
            << u"Ti"_s
            << cells({u"Titanium", u"IVB", u"4", u"47.9", u"3530", u"1933", u"4507", u"22"});
        QTest::newRow("O keeps 16")
            << u"O"_s << cells({u"Oxygen", u"VIA", u"2", u"16", u"90.2", u"55", u"1.3318", u"8"});
        QTest::newRow("Cl, its English name")
            << u"Cl"_s
            << cells({u"Chlorine", u"VIIA", u"3", u"35.453", u"238.5", u"172", u"3.214", u"17"});
        QTest::newRow("As, its English name")
            << u"As"_s
            << cells({u"Arsenic", u"VA", u"4", u"74.9216", u"886", u"1090", u"5727", u"33"});
        QTest::newRow("V, its atomic mass")
            << u"V"_s
            << cells({u"Vanadium", u"VB", u"4", u"50.942", u"3300", u"2163", u"6110", u"23"});
        QTest::newRow("Co, its atomic mass")
            << u"Co"_s
            << cells({u"Cobalt", u"VIII", u"4", u"58.9332", u"3170", u"1768", u"8900", u"27"});
        QTest::newRow("Br, density in kg/m3")
            << u"Br"_s
            << cells({u"Bromine", u"VIIA", u"4", u"79.904", u"331.9", u"266", u"3120", u"35"});
        QTest::newRow("Na, no density")
            << u"Na"_s << cells({u"Sodium", u"IA", u"3", u"22.9898", u"1165", u"371", u"", u"11"});
        // Only an exact symbol is a key.
        for (const QString &text :
             {u"h"_s, u" H"_s, u"H "_s, u"\tH"_s, u"Hydrogen"_s, QString(), u"Ru"_s, u"Uub"_s,
              u"Н"_s /* Cyrillic */, u"H\u0000"_s, u"FE"_s, u"fe"_s})
            QTest::addRow("no row for \"%s\"", qPrintable(text)) << text << QStringList();
    }
    void find() {
        QFETCH(QString, text);
        QFETCH(QStringList, found);
        const elements::Element *row = elements::find(text);
        QCOMPARE(row != nullptr, !found.isEmpty());
        if (row) {
            QCOMPARE(row->symbol, text);
            QCOMPARE(cellsOf(*row), found);
        }
    }

    // Edges are rounded, so that controls that touch stay touching.
    void twipsToPixels_data() {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("heading, as designed")
            << 1800 << 120 << 5895 << 615 << 1.0 << QRect(120, 8, 393, 41);
        QTest::newRow("heading, at half size")
            << 1800 << 120 << 5895 << 615 << 0.5 << QRect(60, 4, 197, 21);
        QTest::newRow("edges just below a half pixel round down")
            << 7 << 7 << 15 << 15 << 1.0 << QRect(0, 0, 1, 1);
        QTest::newRow("edges just above a half pixel round up")
            << 8 << 8 << 15 << 15 << 1.0 << QRect(1, 1, 1, 1);
        QTest::newRow("left edge rounds up, right edge down")
            << 8 << 0 << 25 << 15 << 1.0 << QRect(1, 0, 1, 1);
        QTest::newRow("the screen's far edges: 800 x 600 in twips")
            << 0 << 0 << 12000 << 9000 << 1.0 << QRect(0, 0, 800, 600);
    }
    void twipsToPixels() {
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(double, scale);
        QFETCH(QRect, expected);
        QCOMPARE(core::pixels(core::Twips{left, top, width, height}, scale), expected);
    }

    void touchingControlsStayTouching() {
        // cmdok's right edge and a control right of it, at awkward scales.
        const core::Twips a{4560, 1080, 1695, 495}, b{6255, 1080, 465, 495};
        for (double scale : {1.0, 0.9, 0.75, 0.6667, 0.5, 0.3333, 0.25}) {
            const QRect left = core::pixels(a, scale), right = core::pixels(b, scale);
            QCOMPARE(left.right() + 1, right.left());
            QCOMPARE(left.top(), right.top());
        }
    }

    // A client area's size rounds down, but a scale that misses a whole pixel
    // only by its own rounding error keeps it.
    void clientSize_data() {
        QTest::addColumn<double>("scale");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("as designed") << 1.0 << QSize(663, 579);
        QTest::newRow("half: 331.5 x 289.5 down") << 0.5 << QSize(331, 289);
        QTest::newRow("a scale that is 500 / 663 exactly") << 500.0 / 663 << QSize(500, 436);
    }
    void clientSize() {
        QFETCH(double, scale);
        QFETCH(QSize, expected);
        QCOMPARE(core::pixels(mainWidth, mainHeight, scale), expected);
    }

    void colourValues_data() {
        QTest::addColumn<uint>("value");
        QTest::addColumn<int>("expected"); // 0xRRGGBB, or -1 for none
        QTest::newRow("direct red, 0x00BBGGRR") << 0x000000FFu << 0xFF0000;
        QTest::newRow("direct green") << 0x0000FF00u << 0x00FF00;
        QTest::newRow("direct blue") << 0x00FF0000u << 0x0000FF;
        QTest::newRow("direct, each channel apart") << 0x00123456u << 0x563412;
        QTest::newRow("3 inactive title bar") << 0x80000003u << 0x808080;
        QTest::newRow("5 window") << 0x80000005u << 0xFFFFFF;
        QTest::newRow("7 menu text") << 0x80000007u << 0x000000;
        QTest::newRow("8 window text") << 0x80000008u << 0x000000;
        QTest::newRow("13 highlight") << 0x8000000Du << 0x000080;
        QTest::newRow("15 button face") << 0x8000000Fu << 0xC0C0C0;
        QTest::newRow("18 button text") << 0x80000012u << 0x000000;
        QTest::newRow("99, no such system colour") << 0x80000063u << -1;
        QTest::newRow("0, no such system colour") << 0x80000000u << -1;
    }
    void colourValues() {
        QFETCH(uint, value);
        QFETCH(int, expected);
        const auto rgb = core::rgb(value);
        QCOMPARE(rgb ? int(*rgb) : -1, expected);
    }

    // What the window manager's answer leads to, on a 1280 x 1024 screen
    // whose panel takes 30 pixels at the top.
    void frameAnswers_data() {
        QTest::addColumn<bool>("present");
        QTest::addColumn<std::optional<QMargins>>("answer");
        QTest::addColumn<bool>("placesWindows");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<bool>("leftToIt");
        const std::optional<QMargins> none;
        const QMargins assumed(8, 48, 8, 8), openbox(1, 23, 1, 4);
        QTest::newRow("right answer: openbox's frame")
            << true << std::optional(openbox) << false << 1.0 << openbox << false;
        QTest::newRow("zero answer: mutter 48 frames it later")
            << true << std::optional(QMargins()) << false << 1.0 << assumed << false;
        QTest::newRow("no answer: room for a title bar")
            << true << none << false << 1.0 << assumed << false;
        QTest::newRow("no answer at scale 2: the room in logical pixels")
            << true << none << false << 2.0 << QMargins(4, 24, 4, 4) << false;
        QTest::newRow("no answer at scale 1.5: rounded")
            << true << none << false << 1.5 << QMargins(5, 32, 5, 5) << false;
        QTest::newRow("no window manager: no frame")
            << false << none << false << 1.0 << QMargins() << false;
        QTest::newRow("places windows itself and tells nothing: KWin")
            << true << none << true << 1.0 << assumed << true;
        QTest::newRow("places windows itself, but tells its frame")
            << true << std::optional(openbox) << true << 1.0 << openbox << false;
    }
    void frameAnswers() {
        QFETCH(bool, present);
        QFETCH(std::optional<QMargins>, answer);
        QFETCH(bool, placesWindows);
        QFETCH(double, ratio);
        QFETCH(QMargins, frame);
        QFETCH(bool, leftToIt);
        const QRect area(0, 30, 1280, 994);
        const core::Opening opening = core::opening(area, ratio, {present, answer, placesWindows});
        QCOMPARE(opening.area, area);
        QCOMPARE(opening.frame, frame);
        QCOMPARE(opening.placedByWindowManager, leftToIt);
        QCOMPARE(opening.room(), area.size().shrunkBy(frame));
    }

    // The main window on the screens the suite tries it on, where the window
    // manager does not answer: built at the scale that fits, whole on the
    // screen, centred where it fits, the title bar never above the area.
    void mainWindowOnScreens_data() {
        QTest::addColumn<QRect>("area"); // logical pixels
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QPoint>("place");
        QTest::newRow("1280 x 1024: as designed, centred")
            << QRect(0, 0, 1280, 1024) << 1.0 << 1.0 << QPoint(300, 182);
        QTest::newRow("800 x 600: smaller")
            << QRect(0, 0, 800, 600) << 1.0 << 519.0 / 579 << QPoint(95, 0);
        QTest::newRow("1920 x 1080 at scale 2: 960 x 540, smaller")
            << QRect(0, 0, 960, 540) << 2.0 << 487.0 / 579 << QPoint(197, 0);
        QTest::newRow("a panel at the top: placed below it")
            << QRect(0, 40, 1280, 984) << 1.0 << 1.0 << QPoint(300, 202);
    }
    void mainWindowOnScreens() {
        QFETCH(QRect, area);
        QFETCH(double, ratio);
        QFETCH(double, scale);
        QFETCH(QPoint, place);
        const core::Opening opening =
            core::opening(area, ratio, {.present = true, .frame = {}, .placesWindows = false});
        const qreal fitted = core::fitScale(mainWidth, mainHeight, menuBar, opening.room());
        QCOMPARE_LE(std::abs(fitted - scale), 1e-9);
        const QSize window = core::pixels(mainWidth, mainHeight, fitted) + menuBar;
        const QPoint at = core::centred(window, opening.area, opening.frame);
        QCOMPARE(at, place);
        const QRect outer(at, window.grownBy(opening.frame));
        QVERIFY2(area.contains(outer), qPrintable(u"%1 x %2 at %3, %4"_s.arg(outer.width())
                                                      .arg(outer.height())
                                                      .arg(outer.x())
                                                      .arg(outer.y())));
        // Shrunk, it uses up the room along one side.
        if (fitted < 1)
            QVERIFY(opening.room().width() - window.width() <= 1 ||
                    opening.room().height() - window.height() <= 1);
    }

    void fitScale_data() {
        QTest::addColumn<QSize>("room");
        QTest::addColumn<double>("expected");
        QTest::newRow("no room given: no limit") << QSize() << 1.0;
        QTest::newRow("exactly the designed size") << QSize(663, 604) << 1.0;
        QTest::newRow("more than enough") << QSize(2000, 2000) << 1.0;
        QTest::newRow("a pixel too short") << QSize(663, 603) << 578.0 / 579;
        QTest::newRow("narrow: the width decides") << QSize(560, 990) << 560.0 / 663;
        QTest::newRow("too small to read: the floor") << QSize(150, 150) << core::smallestScale;
        QTest::newRow("no room below the menu bar: the floor")
            << QSize(663, 20) << core::smallestScale;
    }
    void fitScale() {
        QFETCH(QSize, room);
        QFETCH(double, expected);
        QCOMPARE_LE(std::abs(core::fitScale(mainWidth, mainHeight, menuBar, room) - expected),
                    1e-9);
    }

    void centred_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QPoint>("expected");
        const QMargins frame(1, 23, 1, 4);
        QTest::newRow("even room on both sides")
            << QSize(100, 100) << QRect(0, 0, 300, 300) << QMargins() << QPoint(100, 100);
        QTest::newRow("an odd pixel left over goes right and below")
            << QSize(101, 101) << QRect(0, 0, 300, 300) << QMargins() << QPoint(99, 99);
        QTest::newRow("by the outer frame")
            << QSize(100, 100) << QRect(0, 0, 300, 300) << frame << QPoint(99, 86);
        QTest::newRow("an area that does not start at 0")
            << QSize(100, 100) << QRect(50, 30, 300, 300) << QMargins() << QPoint(150, 130);
        QTest::newRow("exactly as wide as the area")
            << QSize(298, 100) << QRect(10, 0, 300, 300) << frame << QPoint(10, 86);
        QTest::newRow("wider than the area: at its left edge")
            << QSize(400, 100) << QRect(10, 0, 300, 300) << frame << QPoint(10, 86);
        QTest::newRow("taller than the area: at its top, the title bar in reach")
            << QSize(100, 400) << QRect(0, 30, 300, 300) << frame << QPoint(99, 30);
    }
    void centred() {
        QFETCH(QSize, size);
        QFETCH(QRect, area);
        QFETCH(QMargins, frame);
        QFETCH(QPoint, expected);
        QCOMPARE(core::centred(size, area, frame), expected);
    }

    // A late answer: the frames a window manager sets once the window is on
    // screen, in turn, and where each one moves the window (none: stays).
    void lateFrames_data() {
        QTest::addColumn<QMargins>("reckoned");
        QTest::addColumn<QList<QMargins>>("told");
        QTest::addColumn<QList<bool>>("maximized");
        QTest::addColumn<QList<std::optional<QPoint>>>("moves");
        const QMargins mutter(0, 39, 0, 0), assumed(8, 48, 8, 8), openbox(1, 23, 1, 4);
        const std::optional<QPoint> stays;
        QTest::newRow("as reckoned: nothing moves")
            << openbox << QList{openbox} << QList{false} << QList{stays};
        QTest::newRow("mutter's real frame after its zero answer")
            << assumed << QList{mutter} << QList{false} << QList{std::optional(QPoint(100, 80))};
        QTest::newRow("told twice alike: moved once")
            << assumed << QList{mutter, mutter} << QList{false, false}
            << QList{std::optional(QPoint(100, 80)), stays};
        QTest::newRow("a frame that changes again: moved again")
            << assumed << QList{mutter, openbox} << QList{false, false}
            << QList{std::optional(QPoint(100, 80)), std::optional(QPoint(99, 86))};
        QTest::newRow("maximized: left alone, then placed by the news once restored")
            << assumed << QList{QMargins(), mutter} << QList{true, false}
            << QList{stays, std::optional(QPoint(100, 80))};
    }
    void lateFrames() {
        QFETCH(QMargins, reckoned);
        QFETCH(QList<QMargins>, told);
        QFETCH(QList<bool>, maximized);
        QFETCH(QList<std::optional<QPoint>>, moves);
        const QRect area(0, 0, 300, 300);
        core::Recentring recentring(
            {.area = area, .frame = reckoned, .placedByWindowManager = false});
        for (qsizetype i = 0; i < told.size(); ++i)
            QCOMPARE(recentring.framed(told[i], QSize(100, 100), maximized[i]), moves[i]);
    }
};

QTEST_APPLESS_MAIN(CoreTest)
#include "tst_core.moc"
