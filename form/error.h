#pragma once

#include <QString>

namespace form {

// A failed step of a command. It travels to the program-wide error trap,
// which reports it and ends the process.
struct Error {
    int number;
    QString description;
};

// The numbers the trap reports for the failures we can name.
inline constexpr int outOfMemory = 7;
inline constexpr int invalidPicture = 481;
inline constexpr int internalError = 51;

} // namespace form
