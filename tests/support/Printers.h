/// Lets failing tests show Qt's texts as texts.
#pragma once

#include <QByteArray>
#include <QString>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    constexpr int MOST_SHOWN = 400;
    *out << '"' << bytes.left(MOST_SHOWN).toStdString() << '"';
}
