#pragma once

// Files compiled into the program (faces, pictures, icons), read where
// they lie in the executable: they are stored uncompressed, so nothing is
// unpacked or copied at start-up.

#include <QByteArrayView>
#include <QString>

#include <array>
#include <cstring>
#include <optional>

namespace form {

// A compiled-in file's bytes; empty where there is no such file or it is
// stored compressed.
QByteArrayView compiledIn(const QString &path);

// Reads 32-bit words, in the machine's own byte order, from the start of
// `bytes`, and moves past them.
template <std::size_t Count>
std::optional<std::array<quint32, Count>> words(QByteArrayView &bytes) {
    std::array<quint32, Count> read;
    if (bytes.size() < qsizetype(sizeof read))
        return std::nullopt;
    std::memcpy(read.data(), bytes.data(), sizeof read);
    bytes = bytes.sliced(sizeof read);
    return read;
}

} // namespace form
