// Hands the target that ZEPTA_FUZZ_TARGET names to libFuzzer. A folder given as the first argument gets its corpus.

#include "fuzz/FuzzTarget.h"
#include "platform/time/Random.h"

#include <QDir>
#include <QGuiApplication>
#include <QRegularExpression>
#include <gtest/gtest.h>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

using namespace zepta;

namespace {

// The variable is looked up at the first call, and later calls return the same target. An unset or
// unknown name ends the run in qFatal(), which does not return, so the lambda needs no value after
// it.
const FuzzTarget& target()
{
    static const FuzzTarget chosen = [] {
        for (const FuzzTarget& each : FuzzTarget::all()) {
            if (qgetenv("ZEPTA_FUZZ_TARGET") == each.name)
                return each;
        }
        qFatal("ZEPTA_FUZZ_TARGET names no target");
    }();
    return chosen;
}

void writeCorpus(const QDir& folder)
{
    int number = 0;
    for (const QByteArray& input : target().inputs()) {
        if (QFile file(folder.filePath(QString("seed-%1").arg(++number))); file.open(QIODevice::WriteOnly))
            file.write(input);
    }
}

/// A run of the whole app is too dear to spend on text that no longer parses.
QByteArray withOddValue(QByteArray json, Random& random)
{
    static const QByteArrayList oddValues =
        QByteArray(R"(null true false 0 -1 0.5 90 1e-300 1e9 -1e9 2147483648 1e19 1e308 -1e308 [] {} [[]] [{}] "" "0")"
                   R"( "-1" "1e308" "NaN" "Infinity" "0,0" "1e308,1e-308" "-5,x" ",|," "\u0000" "\ud800" "\n\n" "%1%u")"
                   R"( "\u202e<b>" "file:///x" "http://")")
            .split(' ')
        << '"' + QByteArray(2000, 'W') + '"' << '"' + QByteArray(1000, ',') + '"';
    // \K drops the quote and the colon from the match, so that only the value is replaced. An
    // object matches only without braces inside it, and then as a whole: {"a":{"b":1}} yields
    // {"b":1}, not the 1.
    static const QRegularExpression member(R"(":\K("[^"]*"|[-+.\w]+|\{[^{}]*\}))");

    std::vector<QRegularExpressionMatch> values;
    // Latin-1 turns each byte into one character, so positions found in the string hold for the
    // bytes of json too.
    for (const QRegularExpressionMatch& match : member.globalMatch(QString::fromLatin1(json)))
        values.push_back(match);
    if (values.empty())
        return json;
    const QRegularExpressionMatch value = random.pick(values);
    return json.replace(value.capturedStart(), value.capturedLength(), random.pick(oddValues));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Both variables have to be set before the application is made, as Qt reads them while it
    // starts.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*=false");
    static const auto* const application = new QGuiApplication(*argc, *argv); // libFuzzer never returns.
    Q_UNUSED(application);
    // By default gtest only records a failed expectation and goes on; this turns it into an
    // exception.
    GTEST_FLAG_SET(throw_on_failure, true);
    // An option such as -runs=100 is no existing folder, so nothing is written for it.
    if (*argc > 1 && QDir((*argv)[1]).exists())
        writeCorpus(QDir((*argv)[1]));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    target().feed(QByteArrayView(data, static_cast<qsizetype>(size)).toByteArray());
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed)
{
    constexpr double shareOfByteChanges = 0.3;
    // Seeded by libFuzzer alone, so that the same seed and input give the same change of a value
    // again.
    Random random(seed);
    if (!target().takesJson || random.next() < shareOfByteChanges)
        return LLVMFuzzerMutate(data, size, maxSize);

    const QByteArray changed = withOddValue(QByteArrayView(data, static_cast<qsizetype>(size)).toByteArray(), random);
    // An odd value of 2,002 bytes can push the text past maxSize, the room there is in data, so
    // the end is cut off.
    const std::size_t length = std::min<std::size_t>(changed.size(), maxSize);
    std::copy_n(changed.begin(), length, data);
    return length;
}

/// Fontconfig keeps its patterns behind offsets, which the leak check cannot follow.
extern "C" const char* __lsan_default_suppressions() // NOLINT(bugprone-reserved-identifier)
{
    return "leak:libfontconfig";
}
