/// A running site, and pictures to send to it.
#pragma once

#include "platform/media/ImageCodec.h"
#include "support/Printers.h"
#include "support/SiteProcess.h"

#include <QDir>
#include <QJsonArray>
#include <gmock/gmock.h>

namespace zepta {

// The defaults give a small picture of one colour, for tests to which the content doesn't matter.
// The result is the encoded file, ready to submit, not a bare image.
inline QByteArray plainJpeg(QSize size = {30, 40})
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(0x0041AA);
    return encodeJpeg(image);
}

// GoogleTest builds a new fixture object for each test, so each test talks to a SiteProcess of its
// own.
class SiteFixture : public testing::Test {
protected:
    QJsonValue rows(const SiteProcess::Fields& query = {}) const
    {
        return site.get("/gallery/rest/views/webgallery.json", query).json();
    }

    /// The node ids of a page of the gallery, joined by blanks.
    QString nids(const SiteProcess::Fields& query = {}) const
    {
        QStringList nids;
        // toArray gives an empty array for a reply that is no array, so an error reply reads as an
        // empty text here.
        for (const QJsonValue row : rows(query).toArray())
            nids.append(row["nid"].toString());
        return nids.join(' ');
    }

    void fillGallery(int submissions) const
    {
        for (int i = 0; i < submissions; ++i)
            site.submit(plainJpeg());
    }

    void writeDataFile(const QString& name, const QByteArray& content) const
    {
        QFile file(site.dataPath(name));
        // A failed ASSERT leaves only this method, which is why it returns void; the calling test
        // is marked as failed but runs on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QStringList storedPictures() const { return QDir(site.dataPath("pictures")).entryList(QDir::Files); }

    SiteProcess site;
};

} // namespace zepta
