/// Numbers as the texts that servers send and stored values keep, and back.
#pragma once

#include <QString>

#include <limits>

namespace zepta {

inline constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

/// The whole text read as a decimal number. An empty or blank text is 0; any other that is no number is NaN.
double toNumber(const QString& text);

/// The shortest text that reads back as this number: "3", "12.5", "1.5e+308", "NaN".
QString numberText(double number);

/// Cut toward zero and held inside the range of `int`; 0 for NaN.
int toInteger(double number);

/// More than any gallery holds, and well inside the range of `int`.
inline constexpr double LARGEST_COUNT = 1e9;

/// True for a whole number from 0 to LARGEST_COUNT, as a count or an offset from a site or a page must be.
bool isCount(double number);

} // namespace zepta
