/// Fetches the online gallery for one visit: page by page, and within a page one picture at a time.
#pragma once

#include "platform/scene/EventSource.h"
#include "share/GalleryImageVO.h"

#include <QImage>

#include <cstdint>
#include <vector>

namespace zepta {

class Http;
struct HttpReply;

/// A picture that fails is passed over. A count or a page that fails ends the loading for good, as does an empty page.
class GalleryPager : public EventSource {
public:
    struct Loaded {
        GalleryImageVO vo;
        QImage picture;
    };

    static constexpr EventType<Loaded> IMAGE_LOADED{"IMAGE_LOADED"};
    /// `statusText` may have changed.
    static constexpr EventType<> PROGRESS{"PROGRESS"};

    /// Asks for the first page.
    explicit GalleryPager(Http& http);

    /// Does nothing while a page is loading.
    void loadNextPage();
    /// How much of the page is still to come; empty when nothing is.
    QString statusText() const;

private:
    enum class State : std::uint8_t { loading, waiting, ended };

    void requestCount();
    void onCount(const HttpReply& reply);
    void onPage(const HttpReply& reply);
    void loadNextImage();
    void onImage(const HttpReply& reply);
    void report(State state);

    Http& _http;
    Handle _request;
    State _state = State::loading;

    int _offset = 0;
    int _totalImages = 0;
    /// Rows that new submissions have pushed down from pages which are loaded already.
    int _rowsToSkip = 0;
    std::vector<GalleryImageVO> _rows; ///< Of the latest page.
    int _currentindex = 0;             ///< Among those rows.
    int _loadedImages = 0;
};

} // namespace zepta
