#pragma once

#include "platform/LoginItem.h"

#include <QString>

namespace vantrel {

// An XDG autostart entry, $XDG_CONFIG_HOME/autostart/<app id>.desktop, that
// starts the given program.
class XdgAutostartLoginItem final : public LoginItem {
public:
    XdgAutostartLoginItem(QString entryPath, QString program);

    static QString standardPath(); // .../autostart/org.vantrel.Vantrel.desktop

    bool isEnabled() const override;
    void enable() override;
    void disable() override;

    // A program path as one argument of a desktop entry's Exec key.
    static QString quoteExecArgument(const QString& path);
    // The desktop entry that starts `program` (an absolute path) as Vantrel.
    static QByteArray launcherEntry(const QString& program);

private:
    QString entryPath_;
    QString program_;
};

} // namespace vantrel
