/// Named texts, in order, for the query of an address or the body of a form.
#pragma once

#include <QString>

#include <utility>
#include <vector>

namespace zepta {

using Form = std::vector<std::pair<QString, QString>>;

/// Everything but letters, digits and "-._~" as %XX, so that a server reads back exactly this text.
QString percentEncoded(const QString& text);

/// "name=value&name=value", percent-encoded.
QString formEncoded(const Form& form);

} // namespace zepta
