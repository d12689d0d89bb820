/*
 * Shows Markdown pages in one text browser that keeps the visited pages itself; Back and Contents
 * just steer that history, so the dialog holds no page state of its own.
 */
#include "window/ManualWindow.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace varnhold {

ManualWindow::ManualWindow(const QString& firstPage, const QRect& screenArea, QWidget* parent)
    : QDialog(parent), browser_(new QTextBrowser(this))
{
    setWindowTitle(tr("Varnhold user manual"));
    browser_->setObjectName(QStringLiteral("manualBrowser"));
    browser_->setOpenExternalLinks(true);
    browser_->setSource(QUrl::fromLocalFile(firstPage), QTextDocument::MarkdownResource);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* back = buttons->addButton(tr("&Back"), QDialogButtonBox::ActionRole);
    QPushButton* contents = buttons->addButton(tr("C&ontents"), QDialogButtonBox::ActionRole);
    // Nothing comes before the first page, so Back starts disabled; from then on backwardAvailable
    // switches it as the history gains or loses earlier pages.
    back->setEnabled(false);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(contents, &QPushButton::clicked, browser_, &QTextBrowser::home);
    // Close has the reject role, so the box answers it with rejected; Back and Contents have the
    // action role and leave the dialog open.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(browser_);
    layout->addWidget(buttons);
    // Wide enough for the manual's tables, within the screen it opens on.
    resize(qMin(900, screenArea.width() * 9 / 10), qMin(800, screenArea.height() * 9 / 10));
}

} // namespace varnhold
