/// Makes user identifiers, which have the form of an e-mail address because they stand in for one.
#pragma once

#include <QString>

class QDateTime;

namespace zepta {

class Random;

namespace GUID {

/// Upper-case hexadecimal digits in the groups 8-4-4-4-12, then the product's mail suffix.
QString create(const QDateTime& now, const QString& capabilities, Random& random);

} // namespace GUID
} // namespace zepta
