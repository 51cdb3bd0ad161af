#include "faces.h"

#include "compiled_in.h"
#include "error.h"

#include <QFontDatabase>

using namespace Qt::StringLiterals;

namespace form {

namespace {

// The faces built into the program (see form/CMakeLists.txt), and the faces
// the layout was drawn for, which they stand in for. Both cover Cyrillic.
struct Face {
    QStringView drawnFor;
    QStringView builtIn;
};

constexpr Face faces[] = {
    {u"MS Sans Serif", u"Tesk Sans"},   // PT Sans, regular and bold
    {u"Comic Sans MS", u"Tesk Casual"}, // Andika, bold italic
};

constexpr QStringView faceFiles[] = {
    u":/faces/TeskSans-Regular.ttf",
    u":/faces/TeskSans-Bold.ttf",
    u":/faces/TeskCasual-BoldItalic.ttf",
};

void installFaces() {
    for (QStringView file : faceFiles) {
        // Handed to Qt where they lie: Qt reads them in place.
        const QByteArrayView bytes = compiledIn(file.toString());
        if (bytes.isEmpty() || QFontDatabase::addApplicationFontFromData(
                                   QByteArray::fromRawData(bytes.data(), bytes.size())) < 0)
            throw Error{invalidPicture, u"Invalid face %1"_s.arg(file)};
    }
    for (const Face &face : faces)
        QFont::insertSubstitution(face.drawnFor.toString(), face.builtIn.toString());
}

} // namespace

QFont font(const FontDesc &desc, qreal scale) {
    static const bool facesInstalled = (installFaces(), true);
    Q_UNUSED(facesInstalled);
    // Asking for the built-in face itself spares Qt a search through every
    // installed face for one that stands in for a face it does not have.
    QFont result(QFont::substitute(desc.face.toString()));
    result.setPointSizeF(desc.points * scale);
    result.setWeight(static_cast<QFont::Weight>(desc.weight));
    result.setItalic(desc.italic);
    // Fitted to the pixel grid vertically only, whatever the system would
    // choose: horizontal stems land whole on pixel rows, crisp and dark,
    // while the advances stay as designed, so texts keep the widths the
    // layout was drawn for. (FreeType's light hinting, as Debian's fonts
    // are set up by default.)
    result.setHintingPreference(QFont::PreferVerticalHinting);
    return result;
}

} // namespace form
