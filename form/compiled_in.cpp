#include "compiled_in.h"

#include <QResource>

namespace form {

QByteArrayView compiledIn(const QString &path) {
    const QResource resource(path);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    return {reinterpret_cast<const char *>(resource.data()), qsizetype(resource.size())};
}

} // namespace form
