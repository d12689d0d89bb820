/*
 * Asks for the settings of a cast, asks what to do about an earlier cast's files, and finds an
 * unused folder name. The three functions do not call one another; each hands back an answer for
 * the caller to act on. The dialogs live on the stack and run until closed, and the controls are
 * freed with them.
 */
#include "window/CastDialog.h"

#include "window/FileDialogs.h"

#include "compose/ComposeTile.h"
#include "sheets/SheetLayout.h"
#include "window/DialogButtons.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>

namespace varnhold {

std::optional<CastRequest> AskWithCastDialog(QWidget* window, const CastRequest& proposed)
{
    QDialog dialog(window);
    dialog.setWindowTitle(QDialog::tr("Make a cast"));
    auto* count = new QSpinBox(&dialog);
    // As many as one sheet in the smallest square grid can hold: the cast's sheet is always written.
    const int largestGrid = LargestSheetSide / TileSize;
    count->setRange(1, largestGrid * largestGrid);
    // The range has to be set first: a spin box cuts a value to its current range, which ends at
    // 99 by default.
    count->setValue(proposed.Count);
    auto* seed = new QLineEdit(&dialog);
    // Nineteen digits are at most 9,999,999,999,999,999,999, below the 18,446,744,073,709,551,615
    // a quint64 holds, so a typed seed cannot overflow.
    seed->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,19}")), seed));
    seed->setPlaceholderText(QDialog::tr("chosen for you"));
    if (proposed.Seed)
        seed->setText(QString::number(*proposed.Seed));
    auto* folder = new QLineEdit(proposed.Folder, &dialog);
    folder->setMinimumWidth(folder->fontMetrics().averageCharWidth() * 48);
    auto* browse = new QPushButton(QDialog::tr("&Choose…"), &dialog);
    QObject::connect(browse, &QPushButton::clicked, &dialog, [&dialog, folder] {
        const QString chosen = AskForFolderWithDesktopDialog(&dialog, QDialog::tr("Folder for the cast"), folder->text());
        if (!chosen.isEmpty())
            folder->setText(chosen);
    });
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(folder, 1);
    folderRow->addWidget(browse);
    auto* buttons = WriteToPathButtons(dialog, QDialog::tr("&Make cast"), folder);

    auto* form = new QFormLayout(&dialog);
    form->addRow(QDialog::tr("&Characters:"), count);
    form->addRow(QDialog::tr("&Seed:"), seed);
    // A row of two controls has no label of its own to carry the mnemonic: the line is its buddy.
    auto* folderLabel = new QLabel(QDialog::tr("&Folder:"), &dialog);
    folderLabel->setBuddy(folder);
    form->addRow(folderLabel, folderRow);
    form->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    CastRequest request{count->value(), std::nullopt, folder->text().trimmed()};
    bool isNumber = false;
    // An empty line is no number, so the seed stays unset and one is chosen later; a typed 0 is a
    // number and is kept as the seed.
    const quint64 typed = seed->text().toULongLong(&isNumber);
    if (isNumber)
        request.Seed = typed;
    return request;
}

CastReplaceChoice AskToReplaceCastWithQuestionBox(QWidget* window, const QString& question)
{
    // NoButton keeps the box from adding a button of its own beside the three below.
    QMessageBox box(QMessageBox::Question, QDialog::tr("Make a cast"), question, QMessageBox::NoButton, window);
    QPushButton* replace = box.addButton(QDialog::tr("&Replace"), QMessageBox::DestructiveRole);
    QPushButton* newFolder = box.addButton(QDialog::tr("&New folder"), QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Cancel);
    // The answer that loses nothing is the one Enter gives.
    box.setDefaultButton(newFolder);
    box.exec();
    // For buttons added with their own text the result of exec() does not tell which was pressed,
    // so the clicked button is compared.
    if (box.clickedButton() == replace)
        return CastReplaceChoice::Replace;
    if (box.clickedButton() == newFolder)
        return CastReplaceChoice::NewFolder;
    // Reached by the Cancel button and also by Escape or closing the box, which count as Cancel.
    return CastReplaceChoice::Cancel;
}

QString UnusedFolderBeside(const QString& folder)
{
    // Takes off a trailing slash, so that "casts/hero/" leads to "casts/hero 2" beside the folder
    // and not to a name inside it.
    const QString base = QDir::cleanPath(folder);
    // Starts at 2, since the folder itself counts as the first; its own name is never given back.
    for (int number = 2;; ++number) {
        const QString candidate = QStringLiteral("%1 %2").arg(base).arg(number);
        // exists() follows a link and says no when its target is gone, so a dangling link needs
        // the second test to count as taken.
        if (!QFileInfo::exists(candidate) && !QFileInfo(candidate).isSymLink())
            return candidate;
    }
}

} // namespace varnhold
