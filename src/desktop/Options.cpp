/*
 * Turns the command line into either checked options or a message and a status to exit with.
 * Syntax errors, help, version and stray arguments are settled first, in that order, and the
 * option values are checked after them. The first problem found is the only one reported.
 */
#include "desktop/Options.h"

#include "platform/device/Http.h"
#include "settings/Config.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <algorithm>

namespace zepta {

namespace {

constexpr int usageStatus = 2;

Options::Exit refusal(const QString& reason)
{
    return {"zepta: " + reason + "\nTry 'zepta --help'.\n", usageStatus};
}

QString deviceNames()
{
    QStringList names;
    for (const DeviceProfile& profile : DeviceProfile::all())
        names << profile.name;
    return names.join(", ");
}

void describe(QCommandLineParser& parser)
{
    parser.setApplicationDescription("ZEPTA turns photos into geometric and kaleidoscopic art.\n\n"
                                     "Click to tap and drag to swipe. Left and Right swipe too,\n"
                                     "Space shakes the device, and Esc is the back key.");
    parser.addOptions({
        {{"h", "help"}, "Show this help."},
        {{"v", "version"}, "Show the version."},
        {"device", "Lay the app out for one of: " + deviceNames() + ".", "name", DeviceProfile::all().front().name},
        {"data-dir", "Keep creations and settings in this folder, and leave the keyring alone.", "dir"},
        {"site-url", "Use the product site at this address.", "url"},
        {"camera-file", "Let this picture stand in for the camera.", "file"},
    });
}

std::variant<Options, Options::Exit> read(const QCommandLineParser& parser)
{
    const auto devices = DeviceProfile::all();
    // The match is exact, including case. Without --device the parser gives the first profile's
    // name, so the search then finds that one.
    const auto device = std::ranges::find(devices, parser.value("device"), &DeviceProfile::name);
    if (device == devices.end())
        return refusal("Unknown device '" + parser.value("device") + "'. Choose one of: " + deviceNames() + ".");

    const QFileInfo dataDir(parser.value("data-dir"));
    // A folder that does not exist yet is accepted; an empty value or an existing path that is no
    // folder is refused. An option that was not given has an empty value too, hence the isSet
    // test.
    if (parser.isSet("data-dir") && (dataDir.filePath().isEmpty() || (dataDir.exists() && !dataDir.isDir())))
        return refusal("--data-dir needs a folder, and '" + dataDir.filePath() + "' is none.");

    const QString siteUrl = parser.value("site-url");
    if (parser.isSet("site-url") && !isWebAddress(siteUrl))
        return refusal("--site-url needs an http or https address, and '" + siteUrl + "' is none.");

    const QFileInfo cameraFile(parser.value("camera-file"));
    if (parser.isSet("camera-file") && !cameraFile.isFile())
        return refusal("--camera-file needs a file, and '" + cameraFile.filePath() + "' is none.");

    // Relative paths are resolved against the current folder here, so a later change of it does
    // not matter.
    return Options{*device, dataDir.absoluteFilePath(), siteUrl, cameraFile.absoluteFilePath()};
}

} // namespace

std::variant<Options, Options::Exit> Options::parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    describe(parser);
    // Unlike process(), parse() neither prints nor exits, which leaves errors, help and version to
    // the lines below.
    if (!parser.parse(arguments))
        return refusal(parser.errorText());
    // Answered before any value is checked, so "--help --device none" still shows the help, with
    // status 0.
    if (parser.isSet("help"))
        return Exit{parser.helpText()};
    if (parser.isSet("version"))
        return Exit{"ZEPTA " + Config::VERSION + "\n"};
    if (const QStringList stray = parser.positionalArguments(); !stray.isEmpty())
        return refusal("Unexpected argument '" + stray.first() + "'.");
    return read(parser);
}

} // namespace zepta
