#pragma once

#include "panel/StoreWrites.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace vantrel {

class StoreWrites;

// One tool of the panel: names itself, holds its feature's long-lived store
// and says which view shows it. The root view creates that view anew each
// time the tab is shown, so view state always starts empty.
class NotchTab : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Tabs are made by the application")
    Q_PROPERTY(QString id READ id CONSTANT)
    // The title as shown and spoken, in the person's language; `id` is what
    // matches a tab.
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(QString systemImage READ systemImage CONSTANT)
    Q_PROPERTY(QObject* store READ store CONSTANT)
    // What became of the store's writes; null for a tool that writes nothing.
    Q_PROPERTY(vantrel::StoreWrites* writes READ writes CONSTANT)

public:
    // `view` is the QML component of the tab's view; it gets the store as `store`.
    NotchTab(QString id, QString title, QString systemImage, QObject* store, QUrl view, QObject* parent = nullptr);

    const QString& id() const { return id_; }
    QString title() const;
    const QString& systemImage() const { return systemImage_; }
    QObject* store() const { return store_; }
    StoreWrites* writes() const { return writes_; }
    void setWrites(StoreWrites* writes) { writes_ = writes; }

    Q_INVOKABLE QUrl makeView() const { return view_; }
    // Writes unsaved state without waiting (at quit).
    virtual void flush();
    void setFlush(std::function<void()> flush) { flush_ = std::move(flush); }
    // The title is read again in the language now installed.
    void retranslate() { Q_EMIT titleChanged(); }

Q_SIGNALS:
    void titleChanged();

private:
    QString id_, title_, systemImage_;
    QObject* store_;
    StoreWrites* writes_ = nullptr;
    QUrl view_;
    std::function<void()> flush_;
};

} // namespace vantrel
