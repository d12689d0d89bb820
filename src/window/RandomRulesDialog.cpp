/*
 * Edits a copy of a library's random rules and hands it back through rules(); nothing here writes
 * the file. The two group editors share one set of methods, each working on the GroupEditor it is
 * passed, whose Value is the truth that showGroups puts into the widgets. The empty chances and
 * the weights have no such copy: they live in their widgets until rules() reads them. Cancelling
 * therefore needs no undoing, as the caller just doesn't take the result.
 */
#include "window/RandomRulesDialog.h"

#include "catalogue/Catalogue.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace varnhold {
namespace {

QString GroupText(const std::vector<Part>& group)
{
    QStringList names;
    for (Part part : group)
        names << PartName(part);
    return names.join(QStringLiteral(" + "));
}

// The prefix keeps names apart, since the same part has a check box in both group editors and in
// the empty editor.
QString ObjectName(const QString& prefix, Part part)
{
    return prefix + QLatin1Char(' ') + PartName(part);
}

} // namespace

RandomRulesDialog::RandomRulesDialog(const RandomRules& rules, const QString& libraryFile, const QStringList& unread,
                                     QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("randomRulesDialog"));
    setWindowTitle(tr("Random rules"));
    // Both values must be in place before createGroupEditor runs, because it ends by showing them.
    together_.Value = rules.Together;
    apart_.Value = rules.Apart;

    auto* intro = new QLabel(tr("How Edit → Random character draws in this library. OK writes the rules into %1 and "
                                "they hold at once; the file's other contents stay as they are.")
                                 .arg(libraryFile),
                             this);
    intro->setWordWrap(true);
    auto* grid = new QGridLayout;
    grid->addWidget(createGroupEditor(together_, QStringLiteral("together"), tr("Drawn together"),
                                      tr("Their variants are matched by name: the first part leads.")),
                    0, 0);
    grid->addWidget(createGroupEditor(apart_, QStringLiteral("apart"), tr("Drawn apart"),
                                      tr("At most one of them is drawn.")),
                    0, 1);
    grid->addWidget(createEmptyEditor(rules), 1, 0);
    grid->addWidget(createWeightsEditor(rules), 1, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    if (!unread.isEmpty()) {
        auto* problems = new QLabel(tr("These rules of the file could not be read; OK leaves them out:\n%1")
                                        .arg(unread.join(QLatin1Char('\n'))),
                                    this);
        problems->setObjectName(QStringLiteral("unreadRules"));
        // The lines come from the library file, so anything in them that looks like markup is
        // shown as typed.
        problems->setTextFormat(Qt::PlainText);
        problems->setWordWrap(true);
        layout->addWidget(problems);
    }
    layout->addLayout(grid);
    layout->addWidget(buttons);
}

QWidget* RandomRulesDialog::createGroupEditor(GroupEditor& editor, const QString& name, const QString& title,
                                              const QString& hint)
{
    auto* box = new QGroupBox(title, this);
    box->setObjectName(name + QStringLiteral("Group"));
    editor.Groups = new QListWidget(box);
    editor.Groups->setObjectName(name + QStringLiteral("List"));
    auto* parts = new QGridLayout;
    for (Part part : AllParts) {
        auto* check = new QCheckBox(PartName(part), box);
        check->setObjectName(ObjectName(name, part));
        // Three boxes to a row: the part numbered 7 lands in row 2, column 1.
        parts->addWidget(check, int(part) / 3, int(part) % 3);
        editor.Parts[part] = check;
    }
    editor.Add = new QPushButton(tr("&Add the ticked parts as a group"), box);
    editor.Add->setObjectName(name + QStringLiteral("AddButton"));
    editor.Remove = new QPushButton(tr("Remove the group"), box);
    editor.Remove->setObjectName(name + QStringLiteral("RemoveButton"));
    // The lambdas hold the editor by reference, so it must live as long as the buttons do. The
    // members together_ and apart_ do; a local GroupEditor would dangle.
    connect(editor.Add, &QPushButton::clicked, this, [this, &editor] { addGroup(editor); });
    connect(editor.Remove, &QPushButton::clicked, this, [this, &editor] {
        const int row = editor.Groups->currentRow();
        // The current row is -1 when nothing is selected. Otherwise it indexes Value directly,
        // because the list shows the groups in the same order.
        if (row < 0 || row >= int(editor.Value.size()))
            return;
        editor.Value.erase(editor.Value.begin() + row);
        showGroups(editor);
    });
    // Each tick runs showGroups again, which recounts the ticks and so decides whether Add is
    // enabled.
    for (Part part : AllParts)
        connect(editor.Parts[part], &QCheckBox::toggled, this, [this, &editor] { showGroups(editor); });
    connect(editor.Groups, &QListWidget::currentRowChanged, this,
            [&editor](int row) { editor.Remove->setEnabled(row >= 0); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(editor.Add);
    buttons->addWidget(editor.Remove);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(new QLabel(hint, box));
    layout->addWidget(editor.Groups);
    layout->addLayout(parts);
    layout->addLayout(buttons);
    showGroups(editor);
    return box;
}

void RandomRulesDialog::showGroups(GroupEditor& editor)
{
    // The list is refilled only when the counts differ, so ticking a box keeps the selected row.
    // That is enough because every edit adds or removes one group; a change to a group in place
    // would not show.
    if (editor.Groups->count() != int(editor.Value.size())) {
        editor.Groups->clear();
        for (const std::vector<Part>& group : editor.Value)
            editor.Groups->addItem(GroupText(group));
    }
    // A part stands in one group of a kind at most, and a group holds two parts or more.
    int ticked = 0;
    for (Part part : AllParts) {
        const bool grouped = std::any_of(editor.Value.begin(), editor.Value.end(), [part](const std::vector<Part>& group) {
            return std::find(group.begin(), group.end(), part) != group.end();
        });
        editor.Parts[part]->setEnabled(!grouped);
        // Unticking emits toggled and so runs showGroups again inside this loop. The list is
        // already refilled by then, and a box that is off emits nothing more, so the nesting ends.
        if (grouped)
            editor.Parts[part]->setChecked(false);
        // Counted after the unticking above, so a grouped part never counts towards a new group.
        ticked += editor.Parts[part]->isChecked() ? 1 : 0;
    }
    editor.Add->setEnabled(ticked >= 2);
    editor.Remove->setEnabled(editor.Groups->currentRow() >= 0);
}

void RandomRulesDialog::addGroup(GroupEditor& editor)
{
    std::vector<Part> group;
    // The parts go in by the order of AllParts, not the order of ticking, which settles which part
    // comes first in the group.
    for (Part part : AllParts)
        if (editor.Parts[part]->isChecked())
            group.push_back(part);
    if (group.size() < 2)
        return;
    // The group is stored before its boxes are cleared. The first box cleared runs showGroups,
    // which finds the parts grouped, lists the new group and unticks the others; the later
    // setChecked calls then change nothing.
    editor.Value.push_back(group);
    for (Part part : group)
        editor.Parts[part]->setChecked(false);
    showGroups(editor);
}

QWidget* RandomRulesDialog::createEmptyEditor(const RandomRules& rules)
{
    auto* box = new QGroupBox(tr("Chance of being left empty"), this);
    box->setObjectName(QStringLiteral("emptyGroup"));
    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel(tr("Ticked parts are left empty this often; the others as the library has them."), box),
                    0, 0, 1, 4);
    for (Part part : AllParts) {
        auto* set = new QCheckBox(PartName(part), box);
        set->setObjectName(ObjectName(QStringLiteral("emptySet"), part));
        auto* chance = new QDoubleSpinBox(box);
        chance->setObjectName(ObjectName(QStringLiteral("emptyChance"), part));
        chance->setRange(0, 100);
        chance->setDecimals(1);
        chance->setSingleStep(5);
        chance->setSuffix(QStringLiteral(" %"));
        // A part without a value starts unticked with a disabled 0 %, while a chance of 0 starts
        // ticked. The rules hold fractions and the field percent: 0.125 shows as 12.5 %.
        set->setChecked(rules.Empty[part].has_value());
        chance->setValue(rules.Empty[part].value_or(0) * 100);
        // Set by hand because the box was ticked before the connection below exists, so no signal
        // has told the field.
        chance->setEnabled(set->isChecked());
        connect(set, &QCheckBox::toggled, chance, &QWidget::setEnabled);
        // Six parts to a column pair, below the hint in row 0: the part numbered 8 gets row 3, its
        // box in column 2 and its chance in column 3.
        const int row = 1 + int(part) % 6;
        const int column = int(part) / 6 * 2;
        grid->addWidget(set, row, column);
        grid->addWidget(chance, row, column + 1);
        emptySet_[part] = set;
        emptyChance_[part] = chance;
    }
    return box;
}

QWidget* RandomRulesDialog::createWeightsEditor(const RandomRules& rules)
{
    auto* box = new QGroupBox(tr("Weights"), this);
    box->setObjectName(QStringLiteral("weightsGroup"));
    weights_ = new QTableWidget(0, 2, box);
    weights_->setObjectName(QStringLiteral("weightsTable"));
    weights_->setHorizontalHeaderLabels({tr("Part/file pattern"), tr("Weight")});
    weights_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    weights_->verticalHeader()->hide();
    for (const auto& [pattern, weight] : rules.Weights)
        addWeightRow(pattern, weight);
    auto* add = new QPushButton(tr("Add a &weight"), box);
    add->setObjectName(QStringLiteral("weightsAddButton"));
    auto* remove = new QPushButton(tr("Remove the weight"), box);
    remove->setObjectName(QStringLiteral("weightsRemoveButton"));
    connect(add, &QPushButton::clicked, this, [this] {
        addWeightRow(QStringLiteral("Head/*"), 1);
        // Making the new row's pattern cell current lets editItem open it at once, ready to be
        // typed over.
        weights_->setCurrentCell(weights_->rowCount() - 1, 0);
        weights_->editItem(weights_->currentItem());
    });
    connect(remove, &QPushButton::clicked, this, [this] {
        if (weights_->currentRow() >= 0)
            weights_->removeRow(weights_->currentRow());
    });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(remove);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(new QLabel(tr("Variants whose \"Part/file\" matches a pattern (* for any letters) are drawn "
                                    "that much more often; the others weigh 1."),
                                 box));
    layout->addWidget(weights_);
    layout->addLayout(buttons);
    return box;
}

void RandomRulesDialog::addWeightRow(const QString& pattern, double weight)
{
    const int row = weights_->rowCount();
    weights_->insertRow(row);
    weights_->setItem(row, 0, new QTableWidgetItem(pattern));
    auto* weightItem = new QTableWidgetItem;
    // Stored as a number under EditRole, not as text, so the cell is edited as a number and
    // rules() reads it back as one.
    weightItem->setData(Qt::EditRole, weight);
    weights_->setItem(row, 1, weightItem);
}

RandomRules RandomRulesDialog::rules() const
{
    RandomRules rules;
    rules.Together = together_.Value;
    rules.Apart = apart_.Value;
    // An unticked part gets no value, whatever its disabled field still shows.
    for (Part part : AllParts)
        if (emptySet_[part]->isChecked())
            rules.Empty[part] = emptyChance_[part]->value() / 100;
    for (int row = 0; row < weights_->rowCount(); ++row) {
        const QString pattern = weights_->item(row, 0) ? weights_->item(row, 0)->text().trimmed() : QString();
        bool number = false;
        const double weight = weights_->item(row, 1) ? weights_->item(row, 1)->data(Qt::EditRole).toDouble(&number) : 0;
        // A row left without a pattern or a weight of 0 or more says nothing.
        if (!pattern.isEmpty() && number && weight >= 0)
            rules.Weights.emplace_back(pattern, weight);
    }
    return rules;
}

} // namespace varnhold
