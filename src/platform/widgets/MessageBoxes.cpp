#include "platform/widgets/MessageBoxes.h"

#include "platform/widgets/Application.h"

#include <QMessageBox>

namespace varnhold {
namespace {

void Show(QMessageBox::Icon icon, QWidget* owner, const QString& message)
{
    QMessageBox box(icon, ApplicationTitle, message, QMessageBox::Ok, owner);
    box.exec();
}

} // namespace

void ShowErrorBox(QWidget* owner, const QString& message)
{
    Show(QMessageBox::Critical, owner, message);
}

void ShowWarningBox(QWidget* owner, const QString& message)
{
    Show(QMessageBox::Warning, owner, message);
}

} // namespace varnhold
