/*
 * Loads the gallery as a chain of requests, where each reply starts the next request: the count,
 * the page, then the page's pictures in turn. The chain stops in `waiting` after the last row, and
 * loadNextPage starts it again one page further on. Asking for the count before each page shows
 * how far new submissions have shifted the rows.
 */
#include "share/GalleryPager.h"

#include "platform/device/Http.h"
#include "platform/media/ImageCodec.h"
#include "services/UserGalleryCountManager.h"
#include "settings/Config.h"

#include <QJsonArray>

#include <algorithm>

namespace zepta {

GalleryPager::GalleryPager(Http& http) : _http(http)
{
    requestCount();
}

void GalleryPager::loadNextPage()
{
    if (_state != State::waiting)
        return;
    _offset += Config::GALLERY_DRUPAL_LIMIT;
    requestCount();
    report(State::loading);
}

QString GalleryPager::statusText() const
{
    // Both are 0 until the first count arrives, so the text is empty then too.
    const bool completelyLoaded = _loadedImages == _totalImages;
    if (_state != State::loading || completelyLoaded)
        return {};
    const int toCome = Config::GALLERY_DRUPAL_LIMIT - _currentindex;
    return toCome > 0 ? QString("LOADING %1 MORE...").arg(toCome) : "LOADING MORE...";
}

void GalleryPager::requestCount()
{
    _request = _http.get(Config::ZEPTA_URL_GALLERY_DRUPAL_COUNT, [this](const HttpReply& reply) { onCount(reply); });
}

void GalleryPager::onCount(const HttpReply& reply)
{
    const auto count = galleryCountOf(reply);
    if (!count)
        return report(State::ended);

    const int before = std::exchange(_totalImages, std::max(0, count->toInt()));
    // If the count rises from 50 to 53 between two pages, the next page opens with 3 rows that are
    // loaded already. Before the first page there is nothing to skip.
    if (_offset > 0)
        _rowsToSkip += std::max(0, _totalImages - before);

    const QString query = QString("?limit=%1&offset=%2").arg(Config::GALLERY_DRUPAL_LIMIT).arg(_offset);
    _request = _http.get(Config::ZEPTA_URL_GALLERY_DRUPAL + query, [this](const HttpReply& page) { onPage(page); });
}

void GalleryPager::onPage(const HttpReply& reply)
{
    const QJsonArray rows = reply.json().value_or(QJsonValue()).toArray();
    if (rows.isEmpty())
        return report(State::ended);

    _rows.clear();
    for (const QJsonValue row : rows) {
        if (_rowsToSkip > 0)
            --_rowsToSkip;
        else
            _rows.push_back(GalleryImageVO::ofRow(row));
    }
    _currentindex = 0;
    loadNextImage();
}

void GalleryPager::loadNextImage()
{
    if (_currentindex == std::ssize(_rows))
        return report(State::waiting);
    _request = _http.getFile(_rows[_currentindex].imageUrlMid, [this](const HttpReply& reply) { onImage(reply); });
    report(State::loading);
}

void GalleryPager::onImage(const HttpReply& reply)
{
    // The reference outlasts the dispatch: the state is `loading`, so a listener's call of
    // loadNextPage returns before _rows can be replaced.
    const GalleryImageVO& row = _rows[_currentindex++];
    if (const QImage picture = reply.ok ? decodeImage(reply.body).image : QImage(); !picture.isNull()) {
        ++_loadedImages;
        dispatch(IMAGE_LOADED, {row, picture});
    }
    loadNextImage();
}

void GalleryPager::report(State state)
{
    // Set first, so that a listener of PROGRESS reads the new state and can ask for the next page
    // at once.
    _state = state;
    dispatch(PROGRESS);
}

} // namespace zepta
