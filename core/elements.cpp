#include "elements.h"

#include <algorithm>

namespace elements {

namespace {

constexpr QStringView absent;

// Temperatures in kelvin, densities in kg/m³ (bromine's too, like every
// other liquid and solid), chlorine and arsenic by their English names, and
// vanadium's and cobalt's atomic masses as they are measured: 50.942 and
// 58.9332.
constexpr Element rows[] = {
    // clang-format off
    {u"H",  {u"Hydrogen",   u"IA",    u"1", u"1.00797", u"20.4",  u"14",   u"0.08375", u"1"}},
    {u"He", {u"Helium",     u"VIIIA", u"1", u"4.0026",  u"4.21",  u"1",    u"0.1664",  u"2"}},
    {u"Li", {u"Lithium",    u"IA",    u"2", u"6.939",   u"1590",  u"454",  u"535",     u"3"}},
    {u"Be", {u"Beryllium",  u"IIA",   u"2", u"9.0122",  u"3243",  u"1551", u"1848",    u"4"}},
    {u"B",  {u"Boron",      u"IIIA",  u"2", u"10.811",  u"2820",  u"2573", u"2460",    u"5"}},
    {u"C",  {u"Carbon",     u"IVA",   u"2", u"12.0115", u"5100",  u"3823", u"2267",    u"6"}},
    {u"N",  {u"Nitrogen",   u"VA",    u"2", u"14.0067", u"77.3",  u"63",   u"1.1649",  u"7"}},
    {u"O",  {u"Oxygen",     u"VIA",   u"2", u"16",      u"90.2",  u"55",   u"1.3318",  u"8"}},
    {u"F",  {u"Fluorine",   u"VIIA",  u"2", u"18.9984", u"85.01", u"53",   u"1.696",   u"9"}},
    {u"Ne", {u"Neon",       u"VIII",  u"2", u"20.179",  u"27.2",  u"24",   absent,     u"10"}},
    {u"Na", {u"Sodium",     u"IA",    u"3", u"22.9898", u"1165",  u"371",  absent,     u"11"}},
    {u"Mg", {u"Magnesium",  u"IIA",   u"3", u"24.312",  u"1380",  u"922",  absent,     u"12"}},
    {u"Al", {u"Aluminium",  u"IIIA",  u"3", u"26.9815", u"2740",  u"933",  absent,     u"13"}},
    {u"Si", {u"Silicon",    u"IVA",   u"3", u"28.086",  u"2628",  u"1683", absent,     u"14"}},
    {u"P",  {u"Phosphorus", u"VA",    u"3", u"30.9738", u"552",   u"317",  u"1823",    u"15"}},
    {u"S",  {u"Sulphur",    u"VIA",   u"3", u"32.064",  u"717.7", u"386",  u"1960",    u"16"}},
    {u"Cl", {u"Chlorine",   u"VIIA",  u"3", u"35.453",  u"238.5", u"172",  u"3.214",   u"17"}},
    {u"Ar", {u"Argon",      u"VIII",  u"3", u"39.948",  u"87.4",  u"84",   u"1.6626",  u"18"}},
    {u"K",  {u"Potassium",  u"IA",    u"4", u"39.098",  u"1047",  u"337",  u"856",     u"19"}},
    {u"Ca", {u"Calcium",    u"IIA",   u"4", u"40.08",   u"1760",  u"1112", u"1550",    u"20"}},
    {u"Sc", {u"Scandium",   u"IIIB",  u"4", u"44.956",  u"3000",  u"1812", u"2985",    u"21"}},
    {u"Ti", {u"Titanium",   u"IVB",   u"4", u"47.9",    u"3530",  u"1933", u"4507",    u"22"}},
    {u"V",  {u"Vanadium",   u"VB",    u"4", u"50.942",  u"3300",  u"2163", u"6110",    u"23"}},
    {u"Cr", {u"Chromium",   u"VIB",   u"4", u"51.996",  u"2755",  u"2130", u"7140",    u"24"}},
    {u"Mn", {u"Manganese",  u"VIIB",  u"4", u"54.938",  u"2370",  u"1517", u"7470",    u"25"}},
    {u"Fe", {u"Iron",       u"VIII",  u"4", u"55.847",  u"3300",  u"1808", u"7874",    u"26"}},
    {u"Co", {u"Cobalt",     u"VIII",  u"4", u"58.9332", u"3170",  u"1768", u"8900",    u"27"}},
    {u"Ni", {u"Nickel",     u"VIII",  u"4", u"58.71",   u"3005",  u"1726", u"8908",    u"28"}},
    {u"Cu", {u"Copper",     u"IB",    u"4", u"63.54",   u"2868",  u"1356", u"8920",    u"29"}},
    {u"Zn", {u"Zinc",       u"IIB",   u"4", u"65.37",   u"1180",  u"693",  u"7140",    u"30"}},
    {u"Ga", {u"Gallium",    u"IIIA",  u"4", u"69.72",   u"2676",  u"303",  u"5904",    u"31"}},
    {u"Ge", {u"Germanium",  u"IVA",   u"4", u"72.59",   u"3100",  u"1210", u"5323",    u"32"}},
    {u"As", {u"Arsenic",    u"VA",    u"4", u"74.9216", u"886",   u"1090", u"5727",    u"33"}},
    {u"Se", {u"Selenium",   u"VIA",   u"4", u"78.96",   u"958",   u"490",  u"4819",    u"34"}},
    {u"Br", {u"Bromine",    u"VIIA",  u"4", u"79.904",  u"331.9", u"266",  u"3120",    u"35"}},
    {u"Kr", {u"Krypton",    u"VIII",  u"4", u"83.8",    u"120.8", u"116",  u"3.488",   u"36"}},
    {u"Rb", {u"Rubidium",   u"IA",    u"5", u"85.47",   u"961",   u"312",  u"1532",    u"37"}},
    {u"Sr", {u"Strontium",  u"IIA",   u"5", u"87.62",   u"1657",  u"1042", u"2630",    u"38"}},
    {u"Y",  {u"Yttrium",    u"IIIB",  u"5", u"88.905",  u"3200",  u"1796", u"4472",    u"39"}},
    {u"Zr", {u"Zirconium",  u"IVB",   u"5", u"91.22",   u"3851",  u"2125", u"6511",    u"40"}},
    {u"Nb", {u"Niobium",    u"VB",    u"5", u"92.906",  u"5200",  u"2741", u"8570",    u"41"}},
    {u"Mo", {u"Molybdenum", u"VIB",   u"5", u"95.94",   u"5830",  u"2890", u"10280",   u"42"}},
    {u"Tc", {u"Technetium", u"VIIB",  u"5", u"98.906",  u"4900",  u"2445", u"11500",   u"43"}},
    // clang-format on
};

constexpr QStringView symbolList[] = {
    // clang-format off
    u"H",  u"He", u"Li", u"Be", u"B",  u"C",  u"N",  u"O",  u"F",   u"Ne",
    u"Na", u"Mg", u"Al", u"Si", u"P",  u"S",  u"Cl", u"Ar", u"K",   u"Ca",
    u"Sc", u"Ti", u"V",  u"Cr", u"Mn", u"Fe", u"Co", u"Ni", u"Cu",  u"Zn",
    u"Ga", u"Ge", u"As", u"Se", u"Br", u"Kr", u"Rb", u"Sr", u"Y",   u"Zr",
    u"Nb", u"Mo", u"Tc", u"Ru", u"Rh", u"Pd", u"Ag", u"Cd", u"In",  u"Sn",
    u"Sb", u"Te", u"I",  u"Xe", u"Cs", u"Ba", u"La", u"Ce", u"Pr",  u"Nd",
    u"Pm", u"Sm", u"Eu", u"Gd", u"Tb", u"Dy", u"Ho", u"Er", u"Tm",  u"Yb",
    u"Lu", u"Hf", u"Ta", u"W",  u"Re", u"Os", u"Ir", u"Pt", u"Au",  u"Hg",
    u"Tl", u"Pb", u"Bi", u"Po", u"At", u"Rn", u"Fr", u"Ra", u"Ac",  u"Th",
    u"Pa", u"U",  u"Np", u"Pu", u"Am", u"Cm", u"Bk", u"Cf", u"Es",  u"Fm",
    u"Md", u"No", u"Lr", u"Ku", u"Ha", u"Sg", u"Bh", u"Hs", u"Mt",  u"Uun",
    u"Uuu", u"Uub",
    // clang-format on
};

} // namespace

std::span<const Element> table() {
    return rows;
}

std::span<const QStringView> symbols() {
    return symbolList;
}

const Element *find(QStringView text) {
    // QStringView's == compares code unit by code unit: no case folding,
    // trimming or normalisation.
    const auto *row = std::ranges::find(rows, text, &Element::symbol);
    return row == std::end(rows) ? nullptr : row;
}

} // namespace elements
