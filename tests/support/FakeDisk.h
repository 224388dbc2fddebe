/// Files in memory, on a disk that fails when told to.
#pragma once

#include "platform/device/FileSystem.h"
#include "platform/time/Scheduler.h"

#include <QStringList>

#include <map>

namespace zepta {

class FakeDisk : public FileSystem {
public:
    explicit FakeDisk(const Scheduler& scheduler) : _scheduler(scheduler) {}

    // For the test itself: these never fail and are not counted.

    /// Returns the path. Without a date the file is created now.
    QString put(const QString& path, const QByteArray& bytes, const QDateTime& created = {});
    std::optional<QByteArray> content(const QString& path) const;
    /// Sorted; the files in subfolders too.
    QStringList paths(const QString& folder = "/") const;

    void failReads(bool fail = true) { _readsFail = fail; }
    void failWrites(bool fail = true) { _writesFail = fail; }
    void failRemoves(bool fail = true) { _removesFail = fail; }
    /// Fails one call: the n-th read, write, remove or listing from now, counted from 1.
    void failCall(int n) { _callsUntilFailure = n; }
    /// Another copy of the app takes `path` just before this one writes it, after any look.
    void takeMeanwhile(const QString& path) { _takenMeanwhile.push_back(path); }
    /// Whether the call named by `failCall` is still to come.
    bool failurePending() const { return _callsUntilFailure > 0; }

    QString inDocuments(const QString& relativePath) const override { return "/documents/" + relativePath; }
    QString inStorage(const QString& relativePath) const override { return "/storage/" + relativePath; }
    bool exists(const QString& path) override { return _files.contains(path); }
    std::optional<QByteArray> read(const QString& path) override;
    bool write(const QString& path, const QByteArray& bytes) override;
    NewFile writeNew(const QString& path, const QByteArray& bytes) override;
    bool remove(const QString& path) override;
    std::vector<FileEntry> list(const QString& folder) override;

private:
    struct File {
        QByteArray bytes;
        QDateTime created;
    };

    bool fails(bool always) { return (failurePending() && --_callsUntilFailure == 0) || always; }

    const Scheduler& _scheduler;
    std::map<QString, File> _files;
    bool _readsFail = false;
    bool _writesFail = false;
    bool _removesFail = false;
    int _callsUntilFailure = 0;
    QStringList _takenMeanwhile;
};

} // namespace zepta
