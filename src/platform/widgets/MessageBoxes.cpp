#include "platform/widgets/MessageBoxes.h"

#include "platform/widgets/Application.h"

#include <QMessageBox>

namespace varnhold {
namespace {

void Show(QMessageBox::Icon icon, QWidget* owner, const QString& message, const QString& details = {})
{
    QMessageBox box(icon, ApplicationTitle, message, QMessageBox::Ok, owner);
    if (details != message)
        box.setDetailedText(details);
    box.exec();
}

} // namespace

void ShowErrorBox(QWidget* owner, const QString& message)
{
    Show(QMessageBox::Critical, owner, message);
}

void ShowWarningBox(QWidget* owner, const QString& summary, const QString& details)
{
    Show(QMessageBox::Warning, owner, summary, details);
}

} // namespace varnhold
