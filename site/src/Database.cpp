/*
 * Runs SQL on one SQLite connection, which a mutex hands to one thread at a time. run() prepares
 * the statement, binds the values, steps through the result and copies it out as texts, so the
 * rows a caller holds do not depend on the connection. first() builds on it.
 */
#include "Database.h"

#include "Files.h"

#include <QRandomGenerator>

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <array>

namespace zepta::site {
namespace {

constexpr int BUSY_TIMEOUT_MS = 5000;

// Anything but a QString is bound as an integer: true becomes 1, and an invalid QVariant becomes
// 0, not NULL.
void bind(SQLite::Statement& statement, int index, const QVariant& value)
{
    if (value.typeId() == QMetaType::QString)
        statement.bind(index, value.toString().toStdString());
    else
        statement.bind(index, static_cast<int64_t>(value.toLongLong()));
}

// A NULL becomes an empty text. Of two columns with the same name, the later one wins.
Row currentRow(const SQLite::Statement& statement)
{
    Row row;
    for (int i = 0; i < statement.getColumnCount(); ++i)
        row.insert(statement.getColumnName(i), QString::fromStdString(statement.getColumn(i).getString()));
    return row;
}

} // namespace

Database::Database(const QString& path)
    : _connection(std::make_unique<SQLite::Database>(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                     BUSY_TIMEOUT_MS))
{
    // Runs at every start, so the schema must bear being applied to a database that already has
    // its tables.
    _connection->exec(readFile(":/schema.sql").constData());
}

Database::~Database() = default;

QList<Row> Database::run(const char* sql, const QVariantList& values)
{
    const std::scoped_lock lock(_mutex);
    try {
        SQLite::Statement statement(*_connection, sql);
        for (int i = 0; i < values.size(); ++i)
            bind(statement, i + 1, values[i]);

        QList<Row> rows;
        while (statement.executeStep())
            rows.append(currentRow(statement));
        return rows;
    } catch (const SQLite::Exception& failure) {
        // SQLite leaves the database as it was.
        if (failure.getErrorCode() == SQLITE_FULL)
            throw NoRoom(failure.what());
        throw;
    }
}

std::optional<Row> Database::first(const char* sql, const QVariantList& values)
{
    const QList<Row> rows = run(sql, values);
    return rows.isEmpty() ? std::nullopt : std::optional(rows.first());
}

QString randomKey()
{
    std::array<quint32, 4> bits{};
    QRandomGenerator::system()->generate(bits.begin(), bits.end());
    // toHex() writes lower-case digits, the only ones that the gallery's page route accepts.
    return QByteArray(reinterpret_cast<const char*>(bits.data()), sizeof bits).toHex();
}

} // namespace zepta::site
