#pragma once

#include "libraryfile/RandomRules.h"

#include <QDialog>

class QCheckBox;
class QDoubleSpinBox;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace varnhold {

// Library → Random rules…: the library's rules for random characters, shown and changed without
// typing JSON. Parts drawn together (their variants matched by name), parts of which at most one
// is drawn, each part's chance of being left empty, and a weight for each pattern of names.
class RandomRulesDialog : public QDialog {
    Q_OBJECT

public:
    // unread: the rules of the file that could not be read, which OK leaves out; said above the rest.
    RandomRulesDialog(const RandomRules& rules, const QString& libraryFile, const QStringList& unread,
                      QWidget* parent = nullptr);

    // The rules as the dialog shows them now.
    RandomRules rules() const;

private:
    // One kind of group (together or apart): its groups listed, the parts to make a new one of,
    // and the buttons that add and remove.
    struct GroupEditor {
        QListWidget* Groups = nullptr;
        PerPart<QCheckBox*> Parts{};
        QPushButton* Add = nullptr;
        QPushButton* Remove = nullptr;
        std::vector<std::vector<Part>> Value;
    };
    QWidget* createGroupEditor(GroupEditor& editor, const QString& name, const QString& title, const QString& hint);
    void showGroups(GroupEditor& editor);
    void addGroup(GroupEditor& editor);
    QWidget* createEmptyEditor(const RandomRules& rules);
    QWidget* createWeightsEditor(const RandomRules& rules);
    void addWeightRow(const QString& pattern, double weight);

    GroupEditor together_;
    GroupEditor apart_;
    PerPart<QCheckBox*> emptySet_{};
    PerPart<QDoubleSpinBox*> emptyChance_{};
    QTableWidget* weights_ = nullptr;
};

} // namespace varnhold
