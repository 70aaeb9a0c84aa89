#include "platform/wayland/WlrToplevelWorkspace.h"

#include "platform/SystemLog.h"
#include "platform/wayland/WaylandConnection.h"

#include "wlr-foreign-toplevel-management-unstable-v1-client-protocol.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>

#include <wayland-client.h>

#include <algorithm>

namespace vantrel {

namespace {

    QString noProtocol()
    {
        //: sway, labwc and river are names of programs.
        return QCoreApplication::translate("WlrToplevelWorkspace",
                                           "This compositor does not tell other programs which window is active, so "
                                           "screen time cannot be recorded here; sway, labwc, "
                                           "river and other wlroots compositors do.");
    }

// Vantrel's own windows: natively by its desktop file name, under XWayland
// by its window class (the application name) or instance (the program's file).
bool isOwnAppId(const QString& appId)
{
    const QString bare = ApplicationNames::bareId(appId);
    if (bare.isEmpty())
        return false;
    for (const QString& own : {ApplicationNames::bareId(QGuiApplication::desktopFileName()),
                               QCoreApplication::applicationName(),
                               QFileInfo(QCoreApplication::applicationFilePath()).fileName()})
        if (!own.isEmpty() && bare.compare(own, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void ignoreString(void*, zwlr_foreign_toplevel_handle_v1*, const char*) {}
void ignoreOutput(void*, zwlr_foreign_toplevel_handle_v1*, wl_output*) {}
void ignoreParent(void*, zwlr_foreign_toplevel_handle_v1*, zwlr_foreign_toplevel_handle_v1*) {}

} // namespace

bool WlrToplevelWorkspace::offered(const WaylandConnection& connection)
{
    return connection.offers(zwlr_foreign_toplevel_manager_v1_interface.name);
}

WlrToplevelWorkspace::WlrToplevelWorkspace(WaylandConnection& connection, QStringList dataFolders, QObject* parent)
    : Workspace(parent), connection_(connection), names_(std::move(dataFolders))
{
    if (!connection_.isConnected()) {
        //: %1 is the reason.
        unavailable_ = QCoreApplication::translate("WlrToplevelWorkspace",
                                                   "Vantrel could not connect to the Wayland compositor (%1), so "
                                                   "screen time cannot be recorded; start Vantrel "
                                                   "from within the desktop session.")
                           .arg(connection_.error());
        return;
    }
    manager_ = static_cast<zwlr_foreign_toplevel_manager_v1*>(
        connection_.bind(&zwlr_foreign_toplevel_manager_v1_interface, 3));
    if (!manager_) {
        unavailable_ = noProtocol();
        return;
    }
    static const zwlr_foreign_toplevel_manager_v1_listener listener = {&onToplevel, &onFinished};
    zwlr_foreign_toplevel_manager_v1_add_listener(manager_, &listener, this);
    // Every open window and its state come in answer to the bind; the
    // frontmost application is known from the start.
    connection_.roundtrip();
    connect(&connection_, &WaylandConnection::lost, this, [this] {
        active_ = nullptr;
        reported_.reset();
        //: %1 is the reason.
        unavailable_ = QCoreApplication::translate("WlrToplevelWorkspace",
                                                   "Vantrel lost its connection to the Wayland compositor (%1); "
                                                   "restart Vantrel to record screen time again.")
                           .arg(connection_.error());
    });
}

WlrToplevelWorkspace::~WlrToplevelWorkspace()
{
    for (const auto& toplevel : toplevels_)
        zwlr_foreign_toplevel_handle_v1_destroy(toplevel->handle);
    if (manager_) {
        zwlr_foreign_toplevel_manager_v1_stop(manager_);
        zwlr_foreign_toplevel_manager_v1_destroy(manager_);
    }
    connection_.flush();
}

std::optional<RunningApplication> WlrToplevelWorkspace::frontmostApplication()
{
    if (!active_ || !connection_.isConnected())
        return std::nullopt;
    return applicationOf(*active_);
}

QImage WlrToplevelWorkspace::icon(const QString& identifier, int size)
{
    return names_.icon(identifier, size);
}

QString WlrToplevelWorkspace::unavailableReason() const
{
    return unavailable_;
}

std::optional<RunningApplication> WlrToplevelWorkspace::applicationOf(const Toplevel& toplevel)
{
    RunningApplication app = names_.fromStatedId(toplevel.appId);
    app.own = isOwnAppId(toplevel.appId);
    return app;
}

void WlrToplevelWorkspace::applied(Toplevel& toplevel)
{
    const bool renamed = toplevel.appId != toplevel.pendingAppId;
    toplevel.appId = toplevel.pendingAppId;
    toplevel.activated = toplevel.pendingActivated;
    if (!toplevel.activated) {
        if (active_ == &toplevel) {
            // Nothing is active until another window says so.
            active_ = nullptr;
            reported_.reset();
        }
        return;
    }
    if (active_ == &toplevel && !renamed)
        return;
    active_ = &toplevel;
    std::optional<RunningApplication> now = applicationOf(toplevel);
    // The active window renaming itself to the same application is no activation.
    if (now == reported_)
        return;
    reported_ = now;
    Q_EMIT applicationActivated(*reported_);
}

void WlrToplevelWorkspace::closed(Toplevel& toplevel)
{
    if (active_ == &toplevel) {
        active_ = nullptr;
        reported_.reset();
    }
    zwlr_foreign_toplevel_handle_v1_destroy(toplevel.handle);
    std::erase_if(toplevels_, [&](const auto& t) { return t.get() == &toplevel; });
}

void WlrToplevelWorkspace::managerFinished()
{
    // The compositor destroyed the manager; only our proxy is left to free.
    zwlr_foreign_toplevel_manager_v1_destroy(std::exchange(manager_, nullptr));
    unavailable_ = noProtocol();
    SystemLog::write(QStringLiteral("Frontmost application unavailable: the compositor stopped telling which "
                                    "window is active"));
}

void WlrToplevelWorkspace::onToplevel(void* data, zwlr_foreign_toplevel_manager_v1*,
                                      zwlr_foreign_toplevel_handle_v1* handle)
{
    static const zwlr_foreign_toplevel_handle_v1_listener listener = {
        .title = &ignoreString,
        .app_id = &onAppId,
        .output_enter = &ignoreOutput,
        .output_leave = &ignoreOutput,
        .state = &onState,
        .done = &onDone,
        .closed = &onClosed,
        .parent = &ignoreParent,
    };
    auto* self = static_cast<WlrToplevelWorkspace*>(data);
    auto toplevel = std::make_unique<Toplevel>();
    toplevel->workspace = self;
    toplevel->handle = handle;
    zwlr_foreign_toplevel_handle_v1_add_listener(handle, &listener, toplevel.get());
    self->toplevels_.push_back(std::move(toplevel));
}

void WlrToplevelWorkspace::onFinished(void* data, zwlr_foreign_toplevel_manager_v1*)
{
    static_cast<WlrToplevelWorkspace*>(data)->managerFinished();
}

void WlrToplevelWorkspace::onAppId(void* data, zwlr_foreign_toplevel_handle_v1*, const char* appId)
{
    static_cast<Toplevel*>(data)->pendingAppId = QString::fromUtf8(appId).trimmed();
}

void WlrToplevelWorkspace::onState(void* data, zwlr_foreign_toplevel_handle_v1*, wl_array* states)
{
    auto* toplevel = static_cast<Toplevel*>(data);
    const auto* begin = static_cast<const uint32_t*>(states->data);
    const auto* end = begin + states->size / sizeof(uint32_t);
    toplevel->pendingActivated =
        std::find(begin, end, uint32_t(ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_ACTIVATED)) != end;
}

void WlrToplevelWorkspace::onDone(void* data, zwlr_foreign_toplevel_handle_v1*)
{
    auto* toplevel = static_cast<Toplevel*>(data);
    toplevel->workspace->applied(*toplevel);
}

void WlrToplevelWorkspace::onClosed(void* data, zwlr_foreign_toplevel_handle_v1*)
{
    auto* toplevel = static_cast<Toplevel*>(data);
    toplevel->workspace->closed(*toplevel);
}

} // namespace vantrel
