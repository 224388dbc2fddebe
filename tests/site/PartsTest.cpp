#include "Parts.h"
#include "support/SiteProcess.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zepta {
namespace {

TEST(SiteParts, FindsTheSamePartsWhateverPiecesTheBodyComesIn)
{
    const QTemporaryDir folder;
    // With what starts like a delimiter and is none.
    const QByteArray picture = "\r\n--BOUNDAR\r\n-" + QByteArray(300, 'p') + "\r\n--";
    const QByteArray body = SiteProcess::multipartBody({{"effect_id", "space"}, {"Filedata", picture}});
    for (const qsizetype piece : {1, 2, 3, 5, 7, 13, 64, 4096}) {
        SCOPED_TRACE(piece);
        site::Parts parts(folder.path(), SiteProcess::MULTIPART.toLatin1());
        for (qsizetype at = 0; at < body.size(); at += piece)
            ASSERT_TRUE(parts.append(body.constData() + at, std::min(piece, body.size() - at)));
        const auto fields = parts.fields();
        ASSERT_TRUE(fields);
        EXPECT_EQ(fields->value("effect_id"), "space");
        EXPECT_EQ(fields->value("Filedata"), picture);
    }
}

} // namespace
} // namespace zepta
