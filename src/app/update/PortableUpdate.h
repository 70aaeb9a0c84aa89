#pragma once

#include <QString>

#include <memory>

class QTemporaryDir;

namespace vantrel {

// Puts a new portable copy in place of the running one: the archive (one top
// folder holding the binary `vantrel`) is unpacked into a hidden folder
// beside the copy, and the two folders are exchanged in one step. Until the
// exchange nothing about the running copy changes; after it, the old copy
// waits in the hidden folder until this object goes (at the relaunch), so
// that the running program can still read its files meanwhile.
class PortableUpdate {
public:
    ~PortableUpdate();
    PortableUpdate(const PortableUpdate&) = delete;
    PortableUpdate& operator=(const PortableUpdate&) = delete;

    // Installs `archive` (a verified .tar.gz) over the copy in `folder`. On
    // failure, none, `error` says why in a sentence, and `folder` is as it was.
    static std::unique_ptr<PortableUpdate> install(const QString& archive, const QString& folder, QString* error);

    // The new program, at the copy's own path.
    const QString& binary() const { return binary_; }

private:
    PortableUpdate() = default;

    std::unique_ptr<QTemporaryDir> staging_;
    QString binary_;
};

} // namespace vantrel
