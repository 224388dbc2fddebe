// zepta-render: applies one effect, or all the shapes at once, to a picture file, without a display.

#include "ContactSheet.h"
#include "Renderer.h"
#include "platform/media/ImageCodec.h"
#include "settings/Config.h"

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSaveFile>
#include <iostream>

namespace {

using namespace zepta;

// Ends the run by exception, which main turns into a message on stderr and exit code 1.
[[noreturn]] void fail(const QString& message)
{
    throw std::runtime_error(message.toStdString());
}

// Display names are tried first, ignoring case, so a name that matches both a row and a class
// resolves to the row.
EffectClass effectNamed(const QString& name)
{
    for (const EffectRow& row : effectRegistry()) {
        if (row.name.compare(name, Qt::CaseInsensitive) == 0)
            return findEffect(row.className);
    }
    if (const EffectClass effect = findEffect(name))
        return effect;
    fail("unknown effect \"" + name + '"');
}

EffectColorVO parseColors(const QString& text)
{
    // Anchored to exactly six hex digits per colour, so the conversions below cannot overflow:
    // "FF8000,0000FF" gives 0xFF8000 and 0x0000FF.
    static const QRegularExpression form("^([[:xdigit:]]{6})(?:,([[:xdigit:]]{6}))?$");
    const auto match = form.match(text);
    if (!match.hasMatch())
        fail("--colors takes RRGGBB or RRGGBB,RRGGBB");
    return {match.captured(1).toUInt(nullptr, 16), match.captured(2).toUInt(nullptr, 16)};
}

QImage readPicture(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail("cannot read " + path + ": " + file.errorString());
    const DecodedImage decoded = decodeImage(file.readAll());
    if (!decoded)
        fail("cannot read " + path + ": " + decoded.error);
    return decoded.image;
}

void writePicture(const QImage& picture, const QString& path)
{
    // The suffix alone selects the encoder, and lowercasing lets "OUT.JPG" pass. Checking it
    // before opening means a bad name creates no file.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != "png" && suffix != "jpg" && suffix != "jpeg")
        fail("cannot write " + path + ": the name must end in .png or .jpg");

    // Data goes to a temporary file that replaces the target only on commit, so a failed encode or
    // write leaves an existing picture intact.
    QSaveFile file(path);
    const auto encode = [&] {
        return suffix == "png" ? picture.save(&file, "PNG")
                               : file.write(encodeJpeg(picture, Config::JPG_ENCODER_QUALITY)) > 0;
    };
    // Short-circuiting keeps the order: encode needs the opened device, and commit is reached only
    // after encoding and flushing succeed.
    if (!file.open(QIODevice::WriteOnly) || !encode() || !file.flush() || !file.commit())
        fail("cannot write " + path + ": " + file.errorString());
}

void run(const QCommandLineParser& options)
{
    const QStringList arguments = options.positionalArguments();
    const bool sheet = options.isSet("sheet");
    if (arguments.size() != (sheet ? 2 : 3))
        fail("expected EFFECT IN OUT or --sheet IN OUT; see --help");

    // The effect name is resolved before the picture is read, so a misspelt one fails early. With
    // --sheet it stays null and is not used.
    const EffectClass effect = sheet ? nullptr : effectNamed(arguments.first());
    Renderer renderer;
    if (options.isSet("colors"))
        renderer.colors = parseColors(options.value("colors"));
    // Counting from the end finds IN in both forms: index 1 of EFFECT IN OUT, index 0 of IN OUT.
    const QImage photo = readPicture(arguments[arguments.size() - 2]);

    // Started after decoding and read before encoding, so the figure covers rendering only; with
    // --sheet that includes composing the sheet.
    QElapsedTimer timer;
    timer.start();
    const QImage result = sheet ? contactSheet(renderer, photo) : renderer.render(effect, Bitmap(photo));
    if (result.isNull())
        fail("the picture could not be rendered");
    if (options.isSet("time"))
        std::cout << "render_ms " << timer.elapsed() << '\n';
    writePicture(result, arguments.last());
}

} // namespace

int main(int argc, char** argv)
{
    // Must precede the QGuiApplication constructor, which is where Qt picks its platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's warnings about a missing desktop session are of no concern to a program that needs none.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type != QtWarningMsg)
            std::cerr << message.toStdString() << '\n';
    });
    const QGuiApplication application(argc, argv);
    // Restores Qt's default handler, so warnings are silenced only while the application object is
    // constructed.
    qInstallMessageHandler(nullptr);

    QCommandLineParser options;
    options.setApplicationDescription("Applies an effect to a picture at its own size.");
    options.addHelpOption();
    options.addOptions({
        {"sheet", "Draw all the shapes as a labelled contact sheet; takes no EFFECT."},
        {"colors", "Use these colours instead of drawing them by chance.", "RRGGBB,RRGGBB"},
        {"time", "Print how long the render took."},
    });
    options.addPositionalArgument("EFFECT", "A class name (Effect_25) or a shape's name (Poser).");
    options.addPositionalArgument("IN", "A JPEG, PNG, WebP or TIFF file.");
    options.addPositionalArgument("OUT", "A .png or .jpg file.");
    // Exits the process itself for --help or an unknown option, so run sees only options declared
    // above.
    options.process(application);

    try {
        run(options);
    } catch (const std::exception& error) {
        std::cerr << "zepta-render: " << error.what() << '\n';
        return 1;
    }
}
