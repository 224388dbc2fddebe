/*
 * Builds the site's parts around one server, one database and one set of addresses, then adds the
 * routes that belong to no part.
 */
#include "Site.h"

#include "Files.h"
#include "Page.h"

namespace zepta::site {

// Members are initialised in the order of their declaration, so the addresses and the database, to
// which Uploads keeps references, must stay declared before it.
Site::Site(Server& server, const QString& dataFolder, const QString& publicUrl, qint64 pictureMemory)
    : _addresses(publicUrl), _database(makeFolder(dataFolder) + "/site.db"),
      _uploads(server, _database, _addresses, dataFolder + "/pictures", pictureMemory),
      _gallery(server, _database, _addresses), _users(server, _database, _gallery),
      _catalog(server, _addresses, dataFolder), _checkout(server, _database, _addresses, _catalog)
{
    server.get("/|/3/newsfeed/index.php", pageError,
               [](const Request&) { return page("newsfeed", "Latest selections"); });
    // The app cancels the newsfeed's messages. Any other browser stays on the page with this answer.
    server.get("/3/newsfeed/message", pageError, [](const Request&) { return Reply{.status = Status::noContent}; });
    server.get("/app/notification.html", pageError,
               [](const Request&) { return page("notification", "Welcome aboard"); });
    // The name holds no slash and one dot, so /static/app.css reads the Qt resource
    // :/static/app.css and no path climbs out of these folders.
    server.get(R"(/(?:static|fonts|products)/[\w-]{1,64}\.\w{1,4})", pageError,
               [](const Request& request) { return Reply::file(':' + request.path); });
}

} // namespace zepta::site
