/// Starts other programs, with an argument list and never through a shell, and tells whether they took the job.
#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

namespace zepta {

/// The programs outlive the launcher; their answers do not.
class Launcher : private QObject {
public:
    using OnAnswer = std::function<void(bool started)>;

    static bool isInstalled(const QString& program);

    /// Answers once, later. A program has taken the job if it ends without an error or is still running after a moment.
    void start(const QString& program, const QStringList& arguments, OnAnswer onAnswer);
};

} // namespace zepta
