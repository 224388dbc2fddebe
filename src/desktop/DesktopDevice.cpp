/*
 * Builds the desktop's services in one initialiser list and gathers them in a single Device for
 * the rest of the app. Leftovers are cleared while the file system is being made, so the store
 * opened on it afterwards finds that done. The options can replace the usual data folder and the
 * camera.
 */
#include "desktop/DesktopDevice.h"

#include "desktop/Leftovers.h"
#include "desktop/Options.h"
#include "desktop/SecureStores.h"
#include "desktop/StageWindow.h"
#include "settings/Config.h"

#include <QUrl>

namespace zepta {
namespace {

/// Before anything is read or written.
DesktopFileSystem clearedOfLeftovers(const QString& dataDir)
{
    DesktopFileSystem files(dataDir);
    // The clearing needs a file system to work on, so it uses this local one, which is then
    // returned to become the member.
    removeLeftovers(files);
    return files;
}

} // namespace

// A data folder in the options selects a FileStore over the same files instead of the system's
// secure store. Without an analytics id the collector address is passed as empty, which makes
// analytics report itself as unsupported. The resolution is copied into the web views' callback,
// so that callback does not depend on the facts living on.
DesktopDevice::DesktopDevice(Application& application, Scheduler& scheduler, StageWindow& window,
                             const DeviceFacts& facts, const Options& options)
    : _system(scheduler, facts), _files(clearedOfLeftovers(options.dataDir)),
      _store(options.dataDir.isEmpty() ? openSecureStore(_files, Config::APP_ID) : std::make_unique<FileStore>(_files)),
      _network(QUrl(Config::SITE_URL)), _dialogs(window), _links(Config::ZEPTA_URL_TWITTER_APP),
      _analytics(_http, Config::GOOGLE_ANALYTICS_ID.isEmpty() ? QString() : Config::ANALYTICS_COLLECTOR_URL,
                 DesktopSystem::identifierFor(Config::APP_ID + ".analytics")),
      _camera(window, _dialogs, options.cameraFile), _cameraRoll(window), _accelerometer(window),
      _webViews(window, [size = facts.resolution] { return size; }), _social(window, _links, _files),
      _pinterest(_links), _device{
                              .application = application,
                              .system = _system,
                              .files = _files,
                              .store = *_store,
                              .http = _http,
                              .decoder = _decoder,
                              .network = _network,
                              .dialogs = _dialogs,
                              .links = _links,
                              .analytics = _analytics,
                              .camera = _camera,
                              .cameraRoll = _cameraRoll,
                              .picker = _picker,
                              .accelerometer = _accelerometer,
                              .webViews = _webViews,
                              .social = _social,
                              .pinterest = _pinterest,
                              .instagram = _instagram,
                          }
{
}

} // namespace zepta
