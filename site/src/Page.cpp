#include "Page.h"

#include "Files.h"

#include <QRegularExpression>

namespace zepta::site {
namespace {

QString source(const QString& name)
{
    return QString::fromUtf8(readFile(":/pages/" + name + ".html"));
}

} // namespace

Reply page(const QString& name, const QString& title, QHash<QString, QString> values)
{
    static const QRegularExpression PLACEHOLDER(R"(\{\{(\w+)\}\})");
    const QString text = source("layout").replace("<!-- content -->", source(name));
    values.insert("title", title);

    // One pass, so that a value which looks like a placeholder stays as it is.
    QString html;
    qsizetype done = 0;
    for (const auto& match : PLACEHOLDER.globalMatch(text)) {
        html += text.mid(done, match.capturedStart() - done) + values.value(match.captured(1)).toHtmlEscaped();
        done = match.capturedEnd();
    }
    return {.type = "text/html; charset=utf-8", .body = (html + text.mid(done)).toUtf8()};
}

} // namespace zepta::site
