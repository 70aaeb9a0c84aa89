/*
 * Shows the updater's dialogs one at a time. Each of offer, working and tell builds a non-modal
 * widget and hands it to show, which first takes down whatever current_ holds. The widget deletes
 * itself when closed, and current_ is a QPointer. It therefore reads null once the dialog is gone,
 * whether the user closed it or dismiss or the destructor deleted it. An offer reports the pressed
 * button through the caller's choose callback when the box finishes. Replacing or dismissing a box
 * first cuts its connections to this object, so a box taken down by code never reports a choice.
 */
#include "app/update/UpdatePrompts.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>

namespace vantrel {

UpdateDialogs::~UpdateDialogs()
{
    // Deletes a dialog still on screen; if the user already closed it, the QPointer is null and
    // nothing happens.
    delete current_;
}

QWidget* UpdateDialogs::current() const
{
    return current_;
}

void UpdateDialogs::show(QWidget* dialog)
{
    // Replaces rather than stacks, so at most one update dialog is ever open.
    dismiss();
    // Without this, a dialog the user closed would linger hidden and current() would still return
    // it.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowIcon(QIcon(QStringLiteral(":/vantrel/tray.svg")));
    current_ = dialog;
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
}

void UpdateDialogs::dismiss()
{
    if (current_) {
        // The connections must be cut before closing: closing a visible QMessageBox emits
        // finished, which would call choose with Later for an offer nobody answered.
        current_->disconnect(this);
        current_->close();
        // Deleting now rather than waiting for the deferred delete that close queued nulls
        // current_ before show stores the next dialog.
        delete current_;
    }
}

void UpdateDialogs::offer(const Offer& offer, std::function<void(Choice)> choose)
{
    auto* box
        = new QMessageBox(QMessageBox::Information, tr("Software Update"),
                          //: %1 is the new version number, %2 the one installed.
                          tr("Vantrel %1 is available — you have %2.").arg(offer.displayVersion, offer.currentVersion));
    // Plain text keeps the version strings from being read as markup; the informative text below
    // is built as HTML with every piece escaped.
    box->setTextFormat(Qt::PlainText);
    QString details = QStringLiteral("<p>%1</p>")
                          .arg(tr("Would you like to install it now? Vantrel restarts to finish.").toHtmlEscaped());
    if (!offer.notes.isEmpty())
        details += QStringLiteral("<p><a href=\"%1\">%2</a></p>")
                       .arg(offer.notes.toString(QUrl::FullyEncoded).toHtmlEscaped(),
                            //: A link to the page that says what is new in the offered version.
                            tr("Release notes").toHtmlEscaped());
    // The box opens the link in the browser itself.
    box->setInformativeText(details);
    QPushButton* install = box->addButton(tr("Install and Relaunch"), QMessageBox::AcceptRole);
    QPushButton* skip = box->addButton(tr("Skip This Version"), QMessageBox::DestructiveRole);
    QPushButton* later = box->addButton(tr("Remind Me Later"), QMessageBox::RejectRole);
    box->setDefaultButton(install);
    box->setEscapeButton(later);
    install->setObjectName(QStringLiteral("install"));
    skip->setObjectName(QStringLiteral("skip"));
    later->setObjectName(QStringLiteral("later"));
    // Anything other than install or skip counts as Later, including Escape, which presses later,
    // and a box closed with no button clicked.
    connect(box, &QMessageBox::finished, this, [box, install, skip, choose] {
        const QAbstractButton* clicked = box->clickedButton();
        choose(clicked == install ? Choice::Install : clicked == skip ? Choice::Skip : Choice::Later);
    });
    show(box);
}

void UpdateDialogs::working(const QString& text)
{
    // With both minimum and maximum at zero, the dialog shows a busy indicator with no percentage.
    auto* progress = new QProgressDialog(text, {}, 0, 0);
    progress->setWindowTitle(tr("Software Update"));
    // With no cancel button and zero minimum duration, it appears at once and stays until the next
    // call replaces it.
    progress->setCancelButton(nullptr);
    progress->setMinimumDuration(0);
    show(progress);
}

void UpdateDialogs::tell(const QString& title, const QString& text, bool problem)
{
    // Shows only an Ok button; problem picks the warning icon instead of the information icon.
    auto* box = new QMessageBox(problem ? QMessageBox::Warning : QMessageBox::Information, title, text, QMessageBox::Ok);
    show(box);
}

} // namespace vantrel
