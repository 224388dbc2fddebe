/// The site's SQLite database, shared by all threads. Each statement is a transaction of its own.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <memory>
#include <mutex>
#include <optional>

namespace SQLite {
class Database;
}

namespace zepta::site {

/// Values as texts, by column name.
using Row = QHash<QString, QString>;

class Database {
public:
    explicit Database(const QString& path);
    ~Database();

    /// Runs a prepared statement with `values` bound to its parameters. Throws when the database fails.
    QList<Row> run(const char* sql, const QVariantList& values = {});
    std::optional<Row> first(const char* sql, const QVariantList& values = {});

private:
    std::mutex _mutex;
    std::unique_ptr<SQLite::Database> _connection;
};

/// 128 random bits as 32 hexadecimal digits, for ids and addresses that must not be guessed.
QString randomKey();

} // namespace zepta::site
