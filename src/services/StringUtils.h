/// Helpers for text that the user typed.
#pragma once

#include <QString>

namespace zepta::StringUtils {

inline QString trimWhitespace(const QString& text)
{
    return text.trimmed();
}

} // namespace zepta::StringUtils
