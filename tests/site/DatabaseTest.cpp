#include "Database.h"
#include "Files.h"

#include <QTemporaryDir>

#include <SQLiteCpp/SQLiteCpp.h>

#include <gtest/gtest.h>

namespace zepta {
namespace {

using site::Database;

TEST(SiteDatabase, ADiskWithoutRoomForAWriteIsTheSitesWantOfRoomAndLeavesTheRowsAsTheyWere)
{
    QTemporaryDir folder;
    Database database(folder.filePath("site.db"));
    const QString insert = "INSERT INTO uploads (fid, name, effect, width, height) VALUES (?, ?, ?, ?, ?)";
    database.run(insert.toUtf8(), {"a", "first", "duo", 10, 10});
    // As a full disk does, the database may grow by no more pages.
    const QString pages = database.run("PRAGMA page_count").first().value("page_count");
    database.run(("PRAGMA max_page_count = " + pages).toUtf8());

    EXPECT_THROW(database.run(insert.toUtf8(), {"b", "second", QString(100'000, 'x'), 10, 10}), site::NoRoom);
    EXPECT_EQ(database.run("SELECT name FROM uploads").size(), 1);
    // Any other fault stays what it was.
    EXPECT_THROW(database.run("SELECT * FROM no_such_table"), SQLite::Exception);
}

} // namespace
} // namespace zepta
