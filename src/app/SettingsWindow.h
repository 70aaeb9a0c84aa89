#pragma once

#include "panel/DataTransferActions.h"

#include <QObject>
#include <QPointer>

class QQmlEngine;
class QQuickView;

namespace vantrel {

class BackgroundTransfer;
class Clock;
class LoginItem;
class LoginItemToggle;
class LanguageChoice;
class NotchCoordinator;
class ShortcutSetting;

// The settings window: made on first open, centred (clear of the open
// panel), then only shown and raised again where the person left it. Its
// export and import ask through the desktop's file dialogs.
class SettingsWindow : public QObject {
    Q_OBJECT

public:
    using Importer = std::function<void(const QString& path, DataTransferActions::Done done)>;

    struct Parts {
        QQmlEngine& engine;
        NotchCoordinator& coordinator;
        LoginItem& loginItem;
        ShortcutSetting& shortcut;
        LanguageChoice& language;
        BackgroundTransfer& transfers;
        Clock& clock;
    };

    // importer reads a file into the database and calls back once the
    // stores show it.
    SettingsWindow(Parts parts, Importer importer, QObject* parent = nullptr);
    ~SettingsWindow() override;

    void open();
    // The window's title in the language now installed (its view is
    // retranslated with the engine's).
    void retranslate();
    // None until first opened.
    QQuickView* window() const { return window_; }

private:
    void make();

    Parts parts_;
    Importer importer_;
    LoginItemToggle* loginToggle_ = nullptr;
    DataTransferActions* transfer_ = nullptr;
    QPointer<QQuickView> window_;
};

} // namespace vantrel
