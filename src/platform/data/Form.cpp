/*
 * Encodes names and values before joining them, so an "=" or "&" inside a text cannot pass for a
 * separator.
 */
#include "platform/data/Form.h"

#include <QStringList>

namespace zepta {

QString percentEncoded(const QString& text)
{
    // UTF-8 comes first, so "é" becomes "%C3%A9"; a space becomes "%20", not "+".
    return QString::fromLatin1(text.toUtf8().toPercentEncoding());
}

QString formEncoded(const Form& form)
{
    QStringList pairs;
    for (const auto& [name, value] : form)
        pairs << percentEncoded(name) + '=' + percentEncoded(value);
    return pairs.join('&');
}

} // namespace zepta
