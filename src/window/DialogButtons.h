#pragma once

class QDialog;
class QDialogButtonBox;
class QLineEdit;
class QString;

namespace varnhold {

// The OK and Cancel of a dialog that writes where the artist types: OK reads okText and stays
// disabled while path is blank, for then there is nowhere to write.
QDialogButtonBox* WriteToPathButtons(QDialog& dialog, const QString& okText, QLineEdit* path);

} // namespace varnhold
