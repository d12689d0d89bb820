#include "window/CreditsWindow.h"

#include "compose/VariantsUsed.h"
#include "credits/Credits.h"
#include "document/Document.h"
#include "platform/core/ShownText.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace varnhold {
namespace {

// What one reading of the credits files says of the character: its credits and the problems.
struct CreditsReading {
    QString Text;
    QStringList Problems;
};

// Runs on another thread: it is given copies of all it reads from.
CreditsReading ReadCredits(const QString& libraryFolder, const PerPart<std::vector<QString>>& variantFiles,
                           const std::vector<UsedVariant>& used)
{
    std::vector<CreditsProblem> problems;
    const LibraryCredits credits = ReadLibraryCredits(libraryFolder, variantFiles, problems);
    CreditsReading reading;
    // The encoded credits may end their lines with CR LF; the box, and so the clipboard, gets
    // plain line feeds.
    reading.Text = QString::fromUtf8(EncodeCredits(used, credits)).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const CreditsProblem& problem : problems)
        reading.Problems << EscapeControls(problem.Message());
    return reading;
}

} // namespace

CreditsWindow::CreditsWindow(const Document* document, QWidget* parent)
    : QDialog(parent), document_(document), text_(new QPlainTextEdit(this)), problems_(new QLabel(this))
{
    setObjectName(QStringLiteral("creditsWindow"));
    setWindowTitle(tr("Credits of this character"));
    text_->setObjectName(QStringLiteral("creditsText"));
    text_->setReadOnly(true);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    problems_->setObjectName(QStringLiteral("creditsProblems"));
    problems_->setTextFormat(Qt::PlainText);
    problems_->setWordWrap(true);
    problems_->hide();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* copy = buttons->addButton(tr("&Copy"), QDialogButtonBox::ActionRole);
    copy->setObjectName(QStringLiteral("copyCreditsButton"));
    connect(copy, &QPushButton::clicked, this, [this] {
        QGuiApplication::clipboard()->setText(text_->toPlainText());
        emit copied();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Who made each variant this character draws, as the sheet's credits file lists them:"),
                                 this));
    layout->addWidget(text_, 1);
    layout->addWidget(problems_);
    layout->addWidget(buttons);
    resize(640, 320);

    // A part folder read again may hold a changed credits file, and new picks new variants.
    const auto followIfOpen = [this] {
        if (isVisible())
            refresh();
    };
    // Told as well when the library is read again, once the whole reading is in.
    connect(&document_->character(), &EditedCharacter::compositionChanged, this, followIfOpen);
}

void CreditsWindow::refresh()
{
    // The flag is enough: the running reading checks it when it ends and starts over with the
    // picks of that moment.
    if (reading_) {
        readAgain_ = true;
        return;
    }
    startReading();
}

void CreditsWindow::startReading()
{
    reading_ = true;
    readAgain_ = false;
    auto* watcher = new QFutureWatcher<CreditsReading>(this);
    connect(watcher, &QFutureWatcher<CreditsReading>::finished, this, [this, watcher] {
        const CreditsReading reading = watcher->result();
        watcher->deleteLater();
        reading_ = false;
        text_->setPlainText(reading.Text);
        problems_->setText(reading.Problems.join(QLatin1Char('\n')));
        problems_->setVisible(!reading.Problems.isEmpty());
        if (readAgain_)
            startReading();
        else
            emit creditsShown();
    });
    // Everything the reading needs is copied here, on the window's thread: the picks and the
    // strips may change while it runs.
    watcher->setFuture(QtConcurrent::run(ReadCredits, document_->library().libraryFolder(), VariantFilesOf(document_->library().strips()),
                                         VariantsUsed({document_->character().composition()}, document_->library().strips())));
}

} // namespace varnhold
