// What a Windows screen reader is told of a look-up: Qt's announcement,
// which its UI Automation bridge raises as a notification
// (UiaRaiseNotificationEvent) from "потвърди", the focused button.

#include "testing.h"

#include <QAccessible>
#include <QList>
#include <QPair>

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

using namespace testing;

namespace {

// What reached the window system: the changed control's name and the text.
QList<QPair<QString, QString>> said;

void record(QAccessibleEvent *event) {
    if (event->type() == QAccessible::Announcement)
        said.append({event->object()->objectName(),
                     static_cast<QAccessibleAnnouncementEvent *>(event)->message()});
}

} // namespace

class ScreenReaderTest : public QObject {
    Q_OBJECT

    QPointer<Frmtesk> window;

private slots:
    void initTestCase() {
        // As when a reader has asked for the window's controls.
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        QAccessible::installUpdateHandler(record);
    }
    void init() {
        window = showMainWindow();
        said.clear();
    }
    void cleanup() { closeAll(); }

    void lookUpIsSaidEachTime_data() {
        QTest::addColumn<QStringList>("steps"); // a symbol to confirm, or "clear"
        QTest::addColumn<QStringList>("heard");
        QTest::newRow("one look-up") << QStringList{u"Fe"_s} << QStringList{u"Iron, 26"_s};
        QTest::newRow("the same element again")
            << QStringList{u"H"_s, u"H"_s} << QStringList{u"Hydrogen, 1"_s, u"Hydrogen, 1"_s};
        QTest::newRow("no symbol says nothing") << QStringList{u"Xx"_s} << QStringList{};
        QTest::newRow("clear says nothing")
            << QStringList{u"Fe"_s, u"clear"_s} << QStringList{u"Iron, 26"_s};
    }
    void lookUpIsSaidEachTime() {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, heard);
        for (const QString &step : steps)
            step == u"clear" ? click(window, u"cmdclear") : confirm(window, step);
        QStringList fromButton;
        for (const auto &[control, text] : said) {
            QCOMPARE(control, u"cmdok"_s);
            fromButton << text;
        }
        QCOMPARE(fromButton, heard);
        // "Where am I" reads the element shown from the button's description.
        const bool cleared = steps.last() == u"clear";
        QCOMPARE(control<QPushButton>(window, u"cmdok")->accessibleDescription(),
                 cleared || heard.isEmpty() ? QString() : heard.last());
    }
};

QTEST_MAIN(ScreenReaderTest)
#include "tst_screen_reader_windows.moc"
