// The form layer: fonts, colours and readers' names in Qt's terms, and the
// compiled-in pictures it decodes.

#include "form/accessible.h"
#include "form/colours.h"
#include "form/compiled_in.h"
#include "form/error.h"
#include "form/faces.h"
#include "form/icon.h"
#include "form/pictures.h"

#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QIcon>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QByteArray resource(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no resource %s", qPrintable(path));
    return file.readAll();
}

quint32 byteAt(const QByteArray &b, qsizetype at) {
    return quint8(b.at(at));
}

quint16 le16(const QByteArray &b, qsizetype at) {
    return quint16(byteAt(b, at) | byteAt(b, at + 1) << 8);
}
quint32 le32(const QByteArray &b, qsizetype at) {
    return le16(b, at) | quint32(le16(b, at + 2)) << 16;
}
quint16 be16(const QByteArray &b, qsizetype at) {
    return quint16(byteAt(b, at) << 8 | byteAt(b, at + 1));
}

} // namespace

class FormTest : public QObject {
    Q_OBJECT

private slots:
    // A colour value the classic scheme does not name is a failed step.
    void unknownSystemColourIsAnError() {
        QVERIFY_THROWS_EXCEPTION(form::Error, form::colour(0x80000063u));
    }

    void fontDescriptions() {
        const QFont plain = form::font({u"MS Sans Serif", 13.5, 700, false});
        QCOMPARE(QFontInfo(plain).family(), u"Tesk Sans"_s);
        QCOMPARE(plain.pointSizeF(), 13.5);
        QCOMPARE(plain.weight(), QFont::Bold);
        QVERIFY(!plain.italic());
        const QFont casual = form::font({u"Comic Sans MS", 18, 700, true});
        QCOMPARE(QFontInfo(casual).family(), u"Tesk Casual"_s);
        QVERIFY(QFontInfo(casual).bold());
        QVERIFY(QFontInfo(casual).italic());
        // Both stand-ins must draw Cyrillic themselves.
        QVERIFY(QFontMetrics(plain).inFontUcs4(U'Ж'));
        QVERIFY(QFontMetrics(casual).inFontUcs4(U'Ж'));
    }

    void describingAMissingControlIsAnError() {
        QWidget window;
        const form::Accessible table[] = {{.control = u"nowhere"}};
        QVERIFY_THROWS_EXCEPTION(form::Error, form::describe(&window, table));
    }

    void undecodablePictureIsAnError() {
        try {
            form::picture({u":/assets/missing.jpg"});
            QFAIL("no error");
        } catch (const form::Error &error) {
            QCOMPARE(error.number, form::invalidPicture);
            QVERIFY(!error.description.isEmpty());
        }
    }

    // The pictures as drawn, baseline JPEGs in 24-bit colour; the 2x ones
    // are compiled in.
    void baselineJpegs_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        const QString assets = QStringLiteral(TESK_ASSETS_DIR);
        QTest::newRow("main background") << assets + u"/background.jpg"_s << QSize(723, 590);
        QTest::newRow("main background, 2x")
            << u":/assets/background@2x.jpg"_s << QSize(1446, 1180);
        QTest::newRow("About background") << assets + u"/about.jpg"_s << QSize(580, 435);
        QTest::newRow("About background, 2x") << u":/assets/about@2x.jpg"_s << QSize(1160, 870);
    }
    void baselineJpegs() {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        const QByteArray jpeg = resource(path);
        QCOMPARE(be16(jpeg, 0), 0xFFD8);
        // Walk the marker segments to the frame header.
        qsizetype at = 2;
        while (at + 4 <= jpeg.size() && quint8(jpeg[at + 1]) != 0xC0) {
            const quint8 marker = quint8(jpeg[at + 1]);
            QVERIFY2(marker < 0xC1 || marker > 0xCF || marker == 0xC4 || marker == 0xCC,
                     "a frame other than baseline");
            at += 2 + be16(jpeg, at + 2);
        }
        QVERIFY2(at + 10 <= jpeg.size(), "no baseline frame header");
        QCOMPARE(quint8(jpeg[at + 4]), 8); // bits per sample
        QCOMPARE(be16(jpeg, at + 5), size.height());
        QCOMPARE(be16(jpeg, at + 7), size.width());
        QCOMPARE(quint8(jpeg[at + 9]), 3); // 3 x 8 bits: 24-bit colour
        QCOMPARE(form::picture({path}).size(), size);
    }

    // The pictures as compiled in show exactly the pixels of the files under
    // assets/: laid out at build time to be read in place where the build
    // keeps them so, otherwise the JPEG itself, decoded at start-up.
    void compiledInAsBuilt_data() {
        QTest::addColumn<QString>("derived");
        QTest::addColumn<QString>("picture");
        const QString assets = QStringLiteral(TESK_ASSETS_DIR);
        QTest::newRow("main background")
            << u":/assets/background"_s << assets + u"/background.jpg"_s;
        QTest::newRow("About background") << u":/assets/about"_s << assets + u"/about.jpg"_s;
    }
    void compiledInAsBuilt() {
        QFETCH(QString, derived);
        QFETCH(QString, picture);
        QCOMPARE(form::compiledIn(derived).startsWith(form::derivedPixelsMark),
                 bool(TESK_PICTURES_IN_PLACE));
        const QImage decoded(picture);
        QVERIFY(!decoded.isNull());
        QCOMPARE(form::picture({derived}).toImage().convertToFormat(QImage::Format_RGB32),
                 decoded.convertToFormat(QImage::Format_RGB32));
    }
    void windowIconAsBuilt() {
        QCOMPARE(form::compiledIn(u":/assets/glassware.icon"_s).isEmpty(), !TESK_PICTURES_IN_PLACE);
        const QIcon decoded = form::icon(u":/assets/glassware.ico"_s);
        const QIcon derived = form::icon(u":/assets/glassware.ico"_s, u":/assets/glassware.icon"_s);
        QCOMPARE(derived.availableSizes(), decoded.availableSizes());
        for (const QSize &size : decoded.availableSizes())
            QCOMPARE(derived.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32),
                     decoded.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32));
    }

    // The first image of each icon file is the 32 x 32 one that classic
    // desktops take; the window icon holds its other sizes after it.
    void paletteIcons_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("bits");
        QTest::addColumn<QList<int>>("sizes");
        QTest::newRow("window icon, 16 colours")
            << u":/assets/glassware.ico"_s << 4 << QList<int>{32, 16, 24, 48, 64, 128, 256};
        QTest::newRow("sword pointer, 256 colours")
            << u":/assets/sword.ico"_s << 8 << QList<int>{32};
    }
    void paletteIcons() {
        QFETCH(QString, path);
        QFETCH(int, bits);
        QFETCH(QList<int>, sizes);
        const QByteArray ico = resource(path);
        QCOMPARE(le16(ico, 0), 0);
        QCOMPARE(le16(ico, 2), 1); // an icon, not a cursor
        QCOMPARE(le16(ico, 4), sizes.size());
        qsizetype end = 6 + 16 * sizes.size();
        for (qsizetype i = 0; i < sizes.size(); ++i) {
            const qsizetype entry = 6 + 16 * i;
            QCOMPARE(quint8(ico[entry]), quint8(sizes[i] % 256)); // 0 stands for 256
            QCOMPARE(le32(ico, entry + 12), quint32(end));        // images follow each other
            end += le32(ico, entry + 8);
        }
        QCOMPARE(ico.size(), end);
        QCOMPARE(quint8(ico[6]), 32);
        QCOMPARE(quint8(ico[7]), 32);
        QCOMPARE(le16(ico, 6 + 6), bits);
        const quint32 offset = le32(ico, 6 + 12);
        QCOMPARE(le32(ico, offset), 40u);     // BITMAPINFOHEADER
        QCOMPARE(le32(ico, offset + 8), 64u); // colour bits over the mask
        QCOMPARE(le16(ico, offset + 14), bits);
        const int colours = 1 << bits;
        const int xorBytes = 32 * 32 * bits / 8, andBytes = 32 * 4;
        QCOMPARE(le32(ico, 6 + 8), quint32(40 + colours * 4 + xorBytes + andBytes));

        const QImage image = form::picture({path}).toImage();
        QCOMPARE(image.size(), QSize(32, 32));
        QVERIFY(image.hasAlphaChannel());
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0); // the mask clears the corner

        // Qt decodes every size, each with transparent corners.
        const QIcon icon = form::icon(path);
        for (int size : sizes) {
            QVERIFY2(icon.availableSizes().contains(QSize(size, size)),
                     qPrintable(QString::number(size)));
            QCOMPARE(qAlpha(icon.pixmap(size).toImage().pixel(0, 0)), 0);
        }
    }
};

QTEST_MAIN(FormTest)
#include "tst_form.moc"
