/*
 * Hashes the time, the capabilities, a random number and a running count with SHA-1, and writes
 * the first 16 of the digest's 20 bytes as a UUID.
 */
#include "vo/GUID.h"

#include "platform/data/NumberText.h"
#include "platform/time/Random.h"
#include "settings/Config.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QUuid>

#include <algorithm>

namespace zepta::GUID {

QString create(const QDateTime& now, const QString& capabilities, Random& random)
{
    constexpr int IDENTIFIER_BYTES = 16;
    static int counter = 0;

    // The count keeps two sources apart even when time, capabilities and random number agree.
    const QString source = QString::number(now.toMSecsSinceEpoch()) + capabilities +
                           numberText(random.next() * std::numeric_limits<double>::max()) + QString::number(counter++);
    // One byte per UTF-16 unit: U+0141 is hashed as 0x41, just like "A".
    QByteArray lowBytes(source.size(), Qt::Uninitialized);
    std::ranges::transform(source, lowBytes.begin(), [](QChar unit) { return static_cast<char>(unit.cell()); });

    const QByteArray digest = QCryptographicHash::hash(lowBytes, QCryptographicHash::Sha1);
    return QUuid::fromRfc4122(digest.first(IDENTIFIER_BYTES)).toString(QUuid::WithoutBraces).toUpper() +
           Config::ZEPTA_EMAIL_PREFIX;
}

} // namespace zepta::GUID
