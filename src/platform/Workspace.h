#pragma once

#include <QImage>
#include <QObject>
#include <QString>

#include <optional>

namespace vantrel {

// An application as the desktop names it.
struct RunningApplication {
    // Its desktop-entry id ("org.gnome.Terminal"), or its window class when
    // it has no entry. Empty when the window says nothing about itself.
    QString identifier;
    // In the user's language where the desktop entry has it; else the identifier.
    QString name;
    // One of Vantrel's own windows.
    bool own = false;

    bool operator==(const RunningApplication&) const = default;
};

// The desktop's frontmost application and the applications' icons. One
// implementation per kind of session; users depend only on this.
class Workspace : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // The application whose window is active now, if any.
    virtual std::optional<RunningApplication> frontmostApplication() = 0;
    // The application's icon at about size × size pixels; a generic
    // application icon when it has none, a null image when not even that.
    virtual QImage icon(const QString& identifier, int size) = 0;
    // Why this desktop cannot say which application is frontmost, in one
    // line that says what to do about it; empty when it can.
    virtual QString unavailableReason() const { return {}; }

Q_SIGNALS:
    // Another window became active; carries its application.
    void applicationActivated(const vantrel::RunningApplication& application);
    // unavailableReason() now says something else (or nothing).
    void unavailableReasonChanged();
};

} // namespace vantrel
