/*
 * Builds the OK and Cancel row of a dialog that writes to a typed path, wiring both buttons to the
 * dialog and letting the field's text switch OK on and off.
 */
#include "window/DialogButtons.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>

namespace varnhold {

QDialogButtonBox* WriteToPathButtons(QDialog& dialog, const QString& okText, QLineEdit* path)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(okText);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    const auto updateOk = [buttons, path] { buttons->button(QDialogButtonBox::Ok)->setEnabled(!path->text().trimmed().isEmpty()); };
    QObject::connect(path, &QLineEdit::textChanged, &dialog, updateOk);
    // Run once by hand, since textChanged says nothing of text already in the field.
    updateOk();
    return buttons;
}

} // namespace varnhold
