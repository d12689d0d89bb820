/*
 * Runs each box modally and returns once the artist has closed it. Boxes that tell go through
 * Show, those that ask through AskWithButton, which hands the answer back as a bool. Both set
 * plain text, so markup in a name appears as typed.
 */
#include "platform/widgets/MessageBoxes.h"

#include "platform/core/ShownText.h"
#include "platform/widgets/Application.h"

#include <QMessageBox>
#include <QPushButton>

namespace varnhold {
namespace {

void Show(QMessageBox::Icon icon, QWidget* owner, const QString& message, const QString& details = {})
{
    // Messages carry names from files and folders: never read as markup, never a control
    // character that could break a line or hide the rest.
    QMessageBox box(icon, ApplicationTitle, EscapeControls(message, LineBreaks::Kept), QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);
    // Details that equal the message would only repeat it; empty ones, as from ShowErrorBox, add
    // no details button.
    if (details != message)
        box.setDetailedText(EscapeControls(details, LineBreaks::Kept));
    box.exec();
}

bool AskWithButton(QWidget* owner, const QString& question, const QString& yes,
                   QMessageBox::Icon icon = QMessageBox::Question)
{
    QMessageBox box(icon, ApplicationTitle, question, QMessageBox::NoButton, owner);
    box.setTextFormat(Qt::PlainText);
    QPushButton* accept = box.addButton(yes, QMessageBox::AcceptRole);
    // Enter on a freshly opened box cancels, so going ahead takes a deliberate choice.
    box.setDefaultButton(box.addButton(QMessageBox::Cancel));
    box.exec();
    // The result of exec is opaque for a button added by its text, so the clicked button itself is
    // compared: Cancel, Escape and closing the box all give false.
    return box.clickedButton() == accept;
}

} // namespace

bool AskToReplace(QWidget* owner, const QString& question)
{
    return AskWithButton(owner, question, QObject::tr("Replace"));
}

bool AskToExport(QWidget* owner, const QString& question)
{
    return AskWithButton(owner, question, QObject::tr("Export"));
}

bool AskToSwitchLibrary(QWidget* owner, const QString& question)
{
    return AskWithButton(owner, EscapeControls(question, LineBreaks::Kept), QObject::tr("Open library"));
}

bool AskToChooseAnotherFile(QWidget* owner, const QString& message, const QString& choose)
{
    return AskWithButton(owner, EscapeControls(message, LineBreaks::Kept), choose, QMessageBox::Warning);
}

void ShowErrorBox(QWidget* owner, const QString& message)
{
    Show(QMessageBox::Critical, owner, message);
}

void ShowWarningBox(QWidget* owner, const QString& summary, const QString& details)
{
    Show(QMessageBox::Warning, owner, summary, details);
}

} // namespace varnhold
