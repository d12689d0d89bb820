/*
 * Draws the document's recent random characters in a row and hands a click back to the party as an
 * index. The pictures are composed anew when the party, the library or the playback frame changes,
 * and on showing; while the window is hidden, just the labels and the scroll area are switched.
 * Each redraw ends by framing the characters equal to the edited one.
 */
#include "window/PartyWindow.h"

#include "document/Document.h"
#include "platform/widgets/Application.h"
#include "views/ImageRow.h"
#include "window/core/WindowPlacement.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace varnhold {
namespace {

constexpr int PartyGap = 8;
constexpr int PartyFrameOutset = 3;

} // namespace

PartyWindow::PartyWindow(Document* document, const QString& randomCommand, const QRect& screenArea, QWidget* parent)
    : QDialog(parent), document_(document), screenArea_(screenArea)
{
    setObjectName(QStringLiteral("partyWindow"));
    setWindowTitle(tr("Varnhold party: the last random characters"));

    emptyLabel_ = new QLabel(tr("No random characters yet: %1 adds them here.").arg(randomCommand), this);
    emptyLabel_->setObjectName(QStringLiteral("partyEmptyLabel"));
    hintLabel_ = new QLabel(tr("The newest stands on the right. Click one to make it the character; Undo brings "
                               "back the one before."),
                            this);
    hintLabel_->setObjectName(QStringLiteral("partyHintLabel"));

    // Wider apart than the frames under the preview: each is a character of its own.
    partyView_ = new ImageRow(PartyGap, PartyFrameOutset);
    partyView_->setAccessibleName(tr("The last random characters"));
    partyView_->setObjectName(QStringLiteral("partyView"));
    partyView_->setCursor(Qt::PointingHandCursor);
    partyView_->setToolTip(tr("Click a character to make it the one you edit"));
    connect(partyView_, &ImageRow::imageClicked, this,
            [this](int character) { RunHandler([&] { document_->party().takeBack(character); }); });
    // A library with large tiles makes a party wider than the screen: it scrolls sideways.
    partyScroll_ = new QScrollArea(this);
    partyScroll_->setObjectName(QStringLiteral("partyScroll"));
    partyScroll_->setFrameShape(QFrame::NoFrame);
    partyScroll_->setBackgroundRole(QPalette::Window);
    partyScroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    partyScroll_->setWidget(partyView_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(emptyLabel_);
    layout->addWidget(hintLabel_);
    layout->addWidget(partyScroll_);

    connect(&document_->party(), &Party::partyChanged, this, [this] { refill(); });
    // Editing changes none of the party's pictures, only which of them match, so the frames are
    // renewed without composing anything.
    connect(&document_->character(), &EditedCharacter::compositionChanged, this, [this] { frameEditedCharacter(); });
    // Each character is drawn from the library as it is, in the frame the playback shows: once a
    // reading of the library, however many parts it read.
    connect(&document_->library(), &OpenLibrary::contentsChanged, this, [this] { refill(); });
    connect(&document_->playback(), &PlaybackClock::frameChanged, this, [this] { refill(); });
    // The window is not on screen yet, so this call just chooses between the hint and the empty
    // label; showEvent brings the pictures.
    refill();
}

void PartyWindow::showEvent(QShowEvent* event)
{
    // The window already counts as visible here, so refill gets past its early return and catches
    // up with whatever changed while it was hidden.
    QDialog::showEvent(event);
    refill();
}

void PartyWindow::refill()
{
    const std::vector<Composition>& party = document_->party().characters();
    emptyLabel_->setVisible(party.empty());
    hintLabel_->setVisible(!party.empty());
    partyScroll_->setVisible(!party.empty());
    // Spares composing every character at each playback frame for a hidden window; fittedLength_
    // stays as it was, so a changed count is still fitted on the next showing.
    if (!isVisible())
        return;
    std::vector<Image> characters;
    characters.reserve(party.size());
    for (const Composition& character : party)
        characters.push_back(document_->composeCharacter(character));
    partyView_->setImages(std::move(characters));
    // The scroll area leaves its widget's size alone unless told otherwise, so the row must be
    // resized by hand.
    partyView_->resize(partyView_->sizeHint());
    const int scrollBar = partyScroll_->horizontalScrollBar()->sizeHint().height();
    // There is no vertical scroll bar, so room is kept for the horizontal one: a row 40 high with
    // a bar of 15 needs 55.
    partyScroll_->setMinimumHeight(partyView_->height() + scrollBar);
    if (int(party.size()) != fittedLength_)
        fitToParty();
    frameEditedCharacter();
}

void PartyWindow::fitToParty()
{
    fittedLength_ = int(document_->party().characters().size());
    layout()->activate();
    const QMargins margins = layout()->contentsMargins();
    // Grows to hold the row but keeps a greater width: at 300 wide, a row of 500 with margins of 9
    // gives 518. If the screen leaves 450, the window takes 450 and the row scrolls.
    int fitted = std::max(width(), partyView_->width() + margins.left() + margins.right());
    if (!screenArea_.isEmpty())
        fitted = std::min(fitted, screenArea_.width() - WindowFrameAllowance.left() - WindowFrameAllowance.right());
    resize(fitted, layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(fitted)
                                                 : layout()->totalSizeHint().height());
}

void PartyWindow::frameEditedCharacter()
{
    const std::vector<Composition>& party = document_->party().characters();
    // Equal characters are all framed: with A, B, A in the party and A edited, 0 and 2; with no
    // match, the empty list is passed on.
    std::vector<int> alike;
    for (int character = 0; character < int(party.size()); ++character)
        if (party[std::size_t(character)] == document_->character().composition())
            alike.push_back(character);
    partyView_->setFramed(std::move(alike));
}

} // namespace varnhold
