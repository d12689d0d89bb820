#pragma once

#include <QDialog>

class QLabel;
class QScrollArea;

namespace varnhold {

class Document;
class ImageRow;

// The last random characters side by side, each drawn from the library as it is now, the one being
// edited framed; a click on one makes it the character, as one step to undo. Without any it says
// how to make some. It follows the party, the character and the library while it is open.
class PartyWindow : public QDialog {
    Q_OBJECT

public:
    // randomCommand names the command that makes random characters, with its key, for the words
    // shown while the party is empty.
    PartyWindow(Document* document, const QString& randomCommand, const QRect& screenArea, QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Draws every character of the party again; nothing while the window is hidden, as it is drawn
    // when it shows.
    void refill();
    // As wide as the party where the screen allows, never narrower than the artist made it, and as
    // high as the characters and the words above them: done each time the party grows, the window
    // otherwise left as the artist sized it.
    void fitToParty();
    // Frames the characters alike to the one being edited.
    void frameEditedCharacter();

    Document* document_;
    QRect screenArea_;
    QLabel* emptyLabel_;
    QLabel* hintLabel_;
    QScrollArea* partyScroll_;
    ImageRow* partyView_;
    // How many characters the window was last fitted to; none before it first shows.
    int fittedLength_ = -1;
};

} // namespace varnhold
