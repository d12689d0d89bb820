#pragma once

#include <QDialog>

class QTextBrowser;

namespace varnhold {

// The user manual as installed, page by page: its Markdown shown as text, its links between
// pages followed here, links to the web opened in the desktop's browser.
class ManualWindow : public QDialog {
    Q_OBJECT

public:
    ManualWindow(const QString& firstPage, const QRect& screenArea, QWidget* parent);

private:
    QTextBrowser* browser_;
};

} // namespace varnhold
