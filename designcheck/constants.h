// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The physics of the design check, each constant with where it comes from. The gas the calculator shows is
// litres per minute of dry HHO at 0 °C and 1 atm with every amp making gas: 0.0003689 cubic feet x 28.3
// litres per amp per water cell (calculator/constants.h), 10.44 mL/min, where Faraday's law gives 10.454
// (3/4 mol of gas per faraday of 96485.33 C, 22.414 L/mol).

#include "model/numbers.h"

namespace quenlor::designcheck {

// Molar volume of an ideal gas at 0 °C and 101.325 kPa, litres per mole (CODATA 2018: 22.413 969 54).
inline constexpr Extended kMolarVolume = 22.414L;

// Higher heating value of hydrogen, joules per mole of H2: the enthalpy of formation of liquid water,
// -285.83 kJ/mol (NIST Chemistry WebBook). Divided by two faradays it is the thermoneutral voltage.
inline constexpr Extended kHydrogenHeatingValue = 285830.0L;

// Thermoneutral voltage of water electrolysis, volts per water cell: 285830 / (2 x 96485.33) = 1.481.
// Below it the cell takes heat from its surroundings; above it every extra volt becomes heat.
inline constexpr Extended kThermoneutralVolts = 1.481L;

// Reversible voltage of water electrolysis at 25 °C, volts per water cell: the Gibbs energy of formation of
// liquid water, 237.14 kJ/mol (NIST-JANAF tables), over two faradays, 237140 / (2 x 96485.33) = 1.229. Below
// it no electrolysis runs at all; between it and the thermoneutral voltage the cell draws the rest of the
// energy as heat from its surroundings, so an efficiency on the heating value of up to 1.481 / 1.229, 120.5 %,
// is physical there.
inline constexpr Extended kReversibleVolts = 1.229L;

// Molar mass of water, grams per mole (IUPAC standard atomic weights: 2 x 1.008 + 15.999).
inline constexpr Extended kWaterMolarMass = 18.015L;

// Hydrogen's share of HHO by volume: 2 H2O -> 2 H2 + O2, two volumes of hydrogen to one of oxygen. One mole
// of water gives one mole of hydrogen, so the same share turns moles of gas into moles of water.
inline constexpr Extended kHydrogenShare = 2.0L / 3.0L;

// Hydrogen's lower flammable limit in air, a volume share (4 %: Coward and Jones, US Bureau of Mines
// Bulletin 503), and a quarter of it (1 %), where gas alarms are commonly set.
inline constexpr Extended kLowerFlammableLimit = 0.04L;
inline constexpr Extended kQuarterFlammableLimit = 0.01L;

// The reference conditions of the calculator's litres: 0 °C in kelvin, and one atmosphere in kPa.
inline constexpr Extended kZeroCelsius = 273.15L;
inline constexpr Extended kStandardPressure = 101.325L;

// Volts per water cell where builders' practice sees too little current (below 1.8) and mostly heat
// (above 2.5); the window recommends 2 to 2.5.
inline constexpr Extended kLowVoltsPerCell = 1.8L;
inline constexpr Extended kHighVoltsPerCell = 2.5L;

// Vapour pressure of water over liquid water, p_w(t) = A exp((B - t/C) t/(D + t)) kPa with t in °C: Buck's
// 1996 constants (A. L. Buck, "New equations for computing vapor pressure and enhancement factor", J. Appl.
// Meteor. 20 (1981), with the 1996 update in the Buck Research CR-1A hygrometer manual). They give
// 3.17 kPa at 25 °C, 47.41 kPa at 80 °C and 101.31 kPa at 100 °C, within 0.1 % of the IAPWS-95 values
// from 0 to 100 °C, the range the check accepts.
inline constexpr Extended kBuckKilopascals = 0.61121L;
inline constexpr Extended kBuckB = 18.678L;
inline constexpr Extended kBuckC = 234.5L;
inline constexpr Extended kBuckD = 257.14L;

// The gas temperatures the check accepts, °C: liquid water from freezing to boiling at one atmosphere,
// the range of the vapour pressure formula above.
inline constexpr Extended kLowestGasCelsius = 0.0L;
inline constexpr Extended kHighestGasCelsius = 100.0L;

// The highest absolute pressure the check accepts, kPa. Up to 10 bar hydrogen and oxygen stay within 1 % of
// the ideal gas (compressibility factor of hydrogen 1.006 at 1 MPa and 25 °C, NIST Chemistry WebBook); the
// vapour the gas carries there is at most 3.5 % above the pure water figure the check uses (Buck's
// enhancement factor 1.0007 + 3.46e-6 x hPa).
inline constexpr Extended kHighestKilopascals = 1000.0L;

// A leak that makes the closed space flammable within an hour leaves too little time to notice: minutes.
inline constexpr Extended kLeakWarningMinutes = 60.0L;

inline constexpr Extended kSecondsPerMinute = 60.0L;
inline constexpr Extended kMinutesPerHour = 60.0L;
inline constexpr Extended kMillilitresPerLitre = 1000.0L;
inline constexpr Extended kGramsPerLitreOfWater = 1000.0L; // 1 kg per litre, near room temperature
inline constexpr Extended kPercent = 100.0L;

} // namespace quenlor::designcheck
