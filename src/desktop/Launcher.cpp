/*
 * Starts a program and reports once whether it took the job. Its end, an error and a timer compete
 * to answer, and the first one decides.
 */
#include "desktop/Launcher.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <chrono>
#include <memory>

namespace zepta {

namespace {

constexpr std::chrono::milliseconds TIME_TO_FAIL{1500};

/// Unlike a plain QProcess it leaves its program running: a half-written mail must survive the app.
class IndependentProcess : public QProcess {
public:
    using QProcess::QProcess;
    ~IndependentProcess() override { setProcessState(NotRunning); }
};

} // namespace

bool Launcher::isInstalled(const QString& program)
{
    return !QStandardPaths::findExecutable(program).isEmpty();
}

void Launcher::start(const QString& program, const QStringList& arguments, OnAnswer onAnswer)
{
    // The copies of this lambda share one callback, which is emptied before it is called, so later
    // events find nothing to call.
    const auto answer = [pending = std::make_shared<OnAnswer>(std::move(onAnswer))](bool started) {
        if (const OnAnswer first = std::exchange(*pending, nullptr))
            first(started);
    };
    auto* process = new IndependentProcess(this);
    const auto end = [process, answer](bool succeeded) {
        process->deleteLater();
        answer(succeeded);
    };
    connect(process, &QProcess::finished, this, [end](int exitCode) { end(exitCode == 0); });
    // Queued, because a program that cannot be started may raise this error inside start(), before
    // the caller has returned.
    connect(
        process, &QProcess::errorOccurred, this, [end] { end(false); }, Qt::QueuedConnection);
    // Bound to the process, so the timer is dropped if the process is deleted first.
    QTimer::singleShot(TIME_TO_FAIL, process, [answer] { answer(true); });

    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    process->start(program, arguments);
}

} // namespace zepta
