// A stand-in for a function our static Qt for Windows leaves out.
//
// Qt 6.8's modernwindows style plugin (the windowsvista and windows11
// styles in one) calls QApplication::styleSheet() whatever the
// configuration, while a Qt configured without style sheets
// (-no-feature-style-stylesheet, as tools/build-qt configures it)
// declares the function but does not define it: no program linking the
// plugin would link. Without style sheets an application has none, which
// is what this returns. For Qt 6.8 (the only Qt the Windows build uses);
// the link fails the other way, with a duplicate, once a Qt defines it.

#include <QApplication>
#include <QString>

QString QApplication::styleSheet() const {
    return {};
}
