// Random chooser texts through the real "потвърди": no crash, and the labels
// change only for an exact symbol. The test judges by its own comparison
// with the 43 symbols, not by the look-up it tests.

#include "core/elements.h"
#include "testing.h"

#include <QRandomGenerator>

using namespace testing;

namespace {

QString randomText(QRandomGenerator &random) {
    const auto symbols = elements::symbols();
    switch (random.bounded(8)) {
    case 0: // a symbol, sometimes one of the table's
        return symbols[std::size_t(random.bounded(int(symbols.size())))].toString();
    case 1: { // a symbol bent out of shape
        QString s = symbols[std::size_t(random.bounded(43))].toString();
        const int how = random.bounded(4);
        return how == 0 ? s.toLower() : how == 1 ? s + u' ' : how == 2 ? u'\t' + s : s + QChar(0);
    }
    case 2: { // a lone surrogate next to a symbol
        return u"H"_s + QChar(char16_t(0xD800 + random.bounded(0x800)));
    }
    default: { // any UTF-16 code units, control characters and mixed scripts
        QString s(random.bounded(1, 16), Qt::Uninitialized);
        for (QChar &c : s)
            c = QChar(char16_t(random.bounded(0x10000)));
        return s;
    }
    }
}

// The row whose symbol is exactly `text`, code unit by code unit, or -1.
qsizetype rowOf(const QString &text) {
    const auto symbols = elements::symbols().first(43);
    for (std::size_t row = 0; row < symbols.size(); ++row) {
        const QStringView symbol = symbols[row];
        if (symbol.size() != text.size())
            continue;
        bool same = true;
        for (qsizetype i = 0; i < text.size() && same; ++i)
            same = symbol[i].unicode() == text[i].unicode();
        if (same)
            return qsizetype(row);
    }
    return -1;
}

} // namespace

class LookupFuzzTest : public QObject {
    Q_OBJECT

    QPointer<Frmtesk> window;

private slots:
    void init() { window = showMainWindow(); }
    void cleanup() { closeAll(); }

    void randomTexts() {
        QRandomGenerator random(20261213);
        auto *cmbel = control<QComboBox>(window, u"cmbel");
        auto *cmdok = control<QAbstractButton>(window, u"cmdok");
        int matches = 0;
        for (int i = 0; i < 10000; ++i) {
            const QString text = randomText(random);
            const QStringList before = values(window);
            cmbel->setEditText(text);
            QTest::mouseClick(cmdok, Qt::LeftButton);
            const qsizetype row = rowOf(cmbel->currentText());
            if (row >= 0) {
                ++matches;
                QStringList expected;
                for (QStringView cell : elements::table()[std::size_t(row)].cells)
                    expected << cell.toString();
                QCOMPARE(values(window), expected);
            } else {
                QCOMPARE(values(window), before);
            }
        }
        QCOMPARE_GT(matches, 0);
    }

    void hugePastes() {
        auto *cmbel = control<QComboBox>(window, u"cmbel");
        confirm(window, u"Fe"_s);
        const QStringList iron = values(window);
        for (const QString &paste :
             {QString(1 << 20, u'H'), u"Fe"_s.repeated(1 << 19), QString(1 << 20, QChar(0x0416))}) {
            cmbel->setEditText(paste);
            click(window, u"cmdok");
            QCOMPARE(values(window), iron);
        }
    }
};

QTEST_MAIN(LookupFuzzTest)
#include "tst_lookup_fuzz.moc"
