/*
 * Keeps the command line of the variant editor in a settings file and lets the user change it in a
 * small dialog. The free functions read and write one key and shorten the command to a name for
 * menus. The dialog starts from the text it is given and never touches the settings itself, so its
 * caller reads editorProgram() once the dialog is accepted and stores the result with
 * SetEditorProgram.
 */
#include "window/PreferencesDialog.h"

#include "window/WindowSettings.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

namespace varnhold {
namespace {

const QString EditorKey = QStringLiteral("editor/program");

} // namespace

QString EditorProgram(const QString& settingsFile)
{
    // A key that was never written reads as an empty string, the same as a cleared field.
    return OpenSettings(settingsFile)->value(EditorKey).toString().trimmed();
}

void SetEditorProgram(const QString& settingsFile, const QString& program)
{
    OpenSettings(settingsFile)->setValue(EditorKey, program.trimmed());
}

QString EditorName(const QString& program)
{
    // Splitting honours quotes and drops arguments: "/opt/my tools/gimp" -n, with the path quoted,
    // gives gimp. Blank text gives no words, so first() is reached only when there is one.
    const QStringList words = QProcess::splitCommand(program);
    return words.isEmpty() ? PreferencesDialog::tr("the default program") : QFileInfo(words.first()).completeBaseName();
}

PreferencesDialog::PreferencesDialog(const QString& editorProgram, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("preferencesDialog"));
    setWindowTitle(tr("Varnhold preferences"));
    editorEdit_ = new QLineEdit(editorProgram, this);
    editorEdit_->setObjectName(QStringLiteral("editorProgram"));
    editorEdit_->setPlaceholderText(tr("The desktop's default program for the file"));
    editorEdit_->setMinimumWidth(360);
    auto* browse = new QPushButton(tr("&Browse…"), this);
    browse->setObjectName(QStringLiteral("browseEditorButton"));
    connect(browse, &QPushButton::clicked, this, [this] {
        const QString chosen = QFileDialog::getOpenFileName(this, tr("The editor that opens variants"));
        // A cancelled file dialog returns an empty string and leaves the field as it was. A path
        // with a space is quoted, because splitCommand in EditorName would otherwise cut it at the
        // space.
        if (!chosen.isEmpty())
            editorEdit_->setText(chosen.contains(QLatin1Char(' ')) ? QLatin1Char('"') + chosen + QLatin1Char('"')
                                                                   : chosen);
    });
    auto* row = new QHBoxLayout;
    row->addWidget(editorEdit_, 1);
    row->addWidget(browse);
    auto* form = new QFormLayout;
    auto* label = new QLabel(tr("&Editor for variants:"), this);
    label->setBuddy(editorEdit_);
    form->addRow(label, row);
    auto* hint = new QLabel(tr("Part → Edit variant opens the picked variant's file with this program (for example "
                               "gimp, aseprite or libresprite). Left empty, the desktop opens it with its default "
                               "program for pictures. What you save there shows at once."),
                            this);
    hint->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(hint);
    layout->addWidget(buttons);
}

QString PreferencesDialog::editorProgram() const
{
    return editorEdit_->text().trimmed();
}

} // namespace varnhold
