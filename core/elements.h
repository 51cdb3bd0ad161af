#pragma once

#include <QStringView>

#include <array>
#include <span>

namespace elements {

// The cells of a row, in the order the look-up writes them into the labels.
enum Cell { Name, Group, Period, AtomicMass, Boiling, Melting, Density, AtomicNumber, CellCount };

// A row of the element table. Every text is shown exactly as stored: no
// number is parsed or formatted, whatever the locale. A null cell is absent.
struct Element {
    QStringView symbol;
    std::array<QStringView, CellCount> cells;
};

// Hydrogen to technetium, in order of atomic number.
std::span<const Element> table();

// The chooser's symbols in their stored order; the first 43 are the table's.
std::span<const QStringView> symbols();

// The row whose symbol equals `text` exactly (case-sensitive, untrimmed).
const Element *find(QStringView text);

} // namespace elements
