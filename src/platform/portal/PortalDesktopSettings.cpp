/*
 * Derives two accessibility flags, reduced motion and high contrast, from the settings portal's
 * values and keeps them current. readAll fetches the wanted namespaces in one asynchronous call,
 * keeps only the keys in kKeys and records the answering unique name. After that, SettingChanged
 * signals update single keys, but only from that name. Both paths feed values_, and evaluate
 * recomputes the flags from it, emitting changed only when one flips. The service watcher clears
 * the owner and reads again whenever the portal starts anew.
 */
#include "platform/portal/PortalDesktopSettings.h"

#include "platform/SystemLog.h"

#include <QDBusArgument>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>

namespace vantrel {

namespace {

const QString kAppearance = QStringLiteral("org.freedesktop.appearance");
const QString kGnomeInterface = QStringLiteral("org.gnome.desktop.interface");
const QString kGnomeA11y = QStringLiteral("org.gnome.desktop.a11y.interface");
const QString kKde = QStringLiteral("org.kde.kdeglobals.KDE");

// The keys read, as "namespace key".
const QStringList kKeys = {
    kAppearance + QStringLiteral(" contrast"),              // 1: high
    kAppearance + QStringLiteral(" reduced-motion"),        // 1: reduced
    kGnomeInterface + QStringLiteral(" enable-animations"), // false: none
    kGnomeA11y + QStringLiteral(" high-contrast"),          // true
    kKde + QStringLiteral(" AnimationDurationFactor"),      // 0: none
};

// Portals wrap values in variants, some of them twice.
QVariant unwrap(QVariant value)
{
    // At most four layers are peeled, so a value nested deeper comes back still wrapped;
    // variant(variant(uint 1)) becomes uint 1 after two passes.
    for (int depth = 0; depth < 4 && value.canConvert<QDBusVariant>(); ++depth)
        value = value.value<QDBusVariant>().variant();
    return value;
}

// Walks ReadAll's a{sa{sv}} and flattens it into "namespace key" entries. For example,
// org.freedesktop.appearance with key contrast becomes "org.freedesktop.appearance contrast".
QVariantMap readNamespaces(const QDBusArgument& argument)
{
    QVariantMap values;
    argument.beginMap();
    while (!argument.atEnd()) {
        QString group;
        QVariantMap keys;
        argument.beginMapEntry();
        argument >> group >> keys;
        argument.endMapEntry();
        for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
            const QString name = group + QLatin1Char(' ') + it.key();
            // Keys outside kKeys are dropped, so values_ holds only what evaluate reads.
            if (kKeys.contains(name))
                values.insert(name, unwrap(it.value()));
        }
    }
    argument.endMap();
    return values;
}

} // namespace

PortalDesktopSettings::PortalDesktopSettings(QDBusConnection bus, QObject* parent)
    : QObject(parent), bus_(std::move(bus)), watcher_(service, bus_, QDBusServiceWatcher::WatchForOwnerChange)
{
    // Without a bus, no signal or watcher callback is hooked up and both flags stay false for
    // good.
    if (!bus_.isConnected())
        return;
    // From any sender: the slot keeps only what the portal says.
    if (!bus_.connect(QString(), path, interface, QStringLiteral("SettingChanged"), this,
                      SLOT(settingChanged(QDBusMessage))))
        SystemLog::write(QStringLiteral("The desktop's motion and contrast settings will not be followed: ")
                         + bus_.lastError().message());
    // A portal that starts (or starts again) later is read then.
    connect(&watcher_, &QDBusServiceWatcher::serviceOwnerChanged, this, [this](const QString&, const QString&, const QString& owner) {
        // Cleared at once, so SettingChanged from the departing owner is ignored until the new one
        // answers ReadAll.
        owner_.clear();
        if (!owner.isEmpty())
            readAll();
    });
    readAll();
}

void PortalDesktopSettings::readAll()
{
    auto call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("ReadAll"));
    call << QStringList{kAppearance, kGnomeInterface, kGnomeA11y, kKde};
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* self) {
        self->deleteLater();
        const QDBusMessage reply = self->reply();
        // An error reply, or one without arguments, leaves owner_ empty and the flags as they
        // were.
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
            // No portal is an ordinary desktop without these choices.
            SystemLog::write(QStringLiteral("The desktop's motion and contrast settings are not available: ")
                             + reply.errorMessage());
            return;
        }
        const QVariant first = reply.arguments().constFirst();
        if (!first.canConvert<QDBusArgument>()) {
            SystemLog::write(QStringLiteral("The settings portal answered ReadAll with ")
                             + QString::fromLatin1(first.typeName()));
            return;
        }
        // Set only from a successful answer; settingChanged compares each sender with this name.
        owner_ = reply.service();
        // Changes that arrived first are newer than this answer.
        QVariantMap read = readNamespaces(first.value<QDBusArgument>());
        // Entries already in values_ overwrite the freshly read ones.
        for (auto it = values_.cbegin(); it != values_.cend(); ++it)
            read.insert(it.key(), it.value());
        values_ = read;
        evaluate();
    });
}

void PortalDesktopSettings::settingChanged(const QDBusMessage& message)
{
    const QVariantList arguments = message.arguments();
    // Besides the owner check, a signal that does not carry exactly three arguments is dropped.
    if (owner_.isEmpty() || message.service() != owner_ || arguments.size() != 3)
        return;
    const QString name = arguments.at(0).toString() + QLatin1Char(' ') + arguments.at(1).toString();
    if (!kKeys.contains(name))
        return;
    values_.insert(name, unwrap(arguments.at(2)));
    evaluate();
}

void PortalDesktopSettings::evaluate()
{
    auto value = [this](const QString& group, const char* key) {
        return values_.value(group + QLatin1Char(' ') + QLatin1String(key));
    };
    const QVariant animations = value(kGnomeInterface, "enable-animations");
    const QVariant factor = value(kKde, "AnimationDurationFactor");
    // Any one source asking for less motion is enough. Appearance reduced-motion 0 together with
    // KDE's factor 0.0 still gives reduce. A key absent from values_ yields an invalid QVariant,
    // which counts as no request.
    const bool reduce = value(kAppearance, "reduced-motion").toUInt() == 1
                        || (animations.isValid() && !animations.toBool())
                        || (factor.isValid() && factor.toDouble() <= 0.0);
    // Contrast works the same way: appearance contrast of 1, or GNOME's high-contrast true.
    // Missing keys read as 0 and false.
    const bool contrast = value(kAppearance, "contrast").toUInt() == 1 || value(kGnomeA11y, "high-contrast").toBool();
    // With no change there is no log and no signal, so repeated SettingChanged signals carrying
    // the same value stay quiet.
    if (reduce == reduceMotion_ && contrast == highContrast_)
        return;
    reduceMotion_ = reduce;
    highContrast_ = contrast;
    SystemLog::write(QStringLiteral("The desktop asks for %1 motion and %2 contrast")
                         .arg(reduce ? QStringLiteral("less") : QStringLiteral("normal"),
                              contrast ? QStringLiteral("high") : QStringLiteral("normal")));
    Q_EMIT changed();
}

} // namespace vantrel
