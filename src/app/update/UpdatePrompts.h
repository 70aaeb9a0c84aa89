#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>

class QMessageBox;
class QProgressDialog;

namespace vantrel {

// What the updater shows the user. Every call replaces what is on screen.
class UpdatePrompts {
public:
    enum class Choice { Install, Skip, Later };
    struct Offer {
        QString displayVersion;
        QString currentVersion;
        QUrl notes; // may be empty
    };

    virtual ~UpdatePrompts() = default;
    // Asks about a new version; `choose` gets the answer (closing the dialog
    // is "Later").
    virtual void offer(const Offer& offer, std::function<void(Choice)> choose) = 0;
    // Work under way ("Downloading Vantrel 0.2…").
    virtual void working(const QString& text) = 0;
    // A result, or with `problem` a failure, under a title.
    virtual void tell(const QString& title, const QString& text, bool problem = false) = 0;
    // Takes down whatever is shown.
    virtual void dismiss() = 0;
};

// Small non-modal message boxes.
class UpdateDialogs final : public QObject, public UpdatePrompts {
    Q_OBJECT

public:
    explicit UpdateDialogs(QObject* parent = nullptr) : QObject(parent) {}
    ~UpdateDialogs() override;

    void offer(const Offer& offer, std::function<void(Choice)> choose) override;
    void working(const QString& text) override;
    void tell(const QString& title, const QString& text, bool problem = false) override;
    void dismiss() override;

    // What is on screen now, if anything.
    QWidget* current() const;

private:
    void show(QWidget* dialog);

    QPointer<QWidget> current_;
};

} // namespace vantrel
