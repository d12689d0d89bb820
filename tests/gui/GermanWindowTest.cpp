#include "WindowFixture.h"

#include "window/CastDialog.h"
#include "window/CharacterExportDialog.h"
#include "window/LibraryQuestions.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <QTranslator>

#include <algorithm>
#include <set>

namespace varnhold {
namespace {

using testing::ActionIn;
using testing::AnswerModal;
using testing::LibraryFolderFixture;
using testing::MakeImage;
using testing::RunningWindow;
using testing::TempFolder;
using testing::WriteBytes;

// The window's words in the language loaded now, as the code writes them in English.
QString Words(const char* context, const char* english)
{
    return QCoreApplication::translate(context, english);
}

// Varnhold's German and Qt's own, installed for as long as the value lives.
class German {
public:
    German()
    {
        loaded_ = varnhold_.load(QStringLiteral(":/translations/varnhold_de.qm"))
                  && qt_.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        QCoreApplication::installTranslator(&varnhold_);
        QCoreApplication::installTranslator(&qt_);
    }
    ~German()
    {
        QCoreApplication::removeTranslator(&qt_);
        QCoreApplication::removeTranslator(&varnhold_);
    }
    bool Loaded() const { return loaded_; }

private:
    QTranslator varnhold_;
    QTranslator qt_;
    bool loaded_ = false;
};

// An animated library of one head with palettes of its own and a ramp: every control the window
// has for them is there. Its names are the library's and are shown as they are in any language.
struct FullLibrary {
    LibraryFolderFixture Folder;
    FullLibrary()
    {
        Folder.AddVariants(Part::Head, {MakeImage(96, 64, 0xFFFFFF, [](int, int) { return Rgb(0x804020); })});
        WriteBytes(Folder.File("library.json"),
                   R"({"format": "varnhold-library", "version": 1, "tile": [32, 32], "animations": [
                       {"name": "walk", "directions": ["down", "up"], "frames": 3, "ms": 100}]})");
        QDir(Folder.Path()).mkpath(QStringLiteral("Head/Palettes"));
        QDir(Folder.Path()).mkpath(QStringLiteral("Palettes/Skin"));
        for (const char* palette :
             {"Head/Palettes/Base.gpl", "Head/Palettes/Gold.gpl", "Palettes/Skin/Base.gpl", "Palettes/Skin/Pale.gpl"})
            WriteBytes(Folder.File(palette), "GIMP Palette\n128 64 32\n");
    }
};

// The names a library gives (its parts' folders, files, palettes, ramps, animations and
// directions) and the program's: never translated. And the words German writes as English does.
const QStringList LibrarysOwn{"Head",
                              "Torso",
                              "Arm left",
                              "Arm right",
                              "Legs",
                              "Robe",
                              "Cloak front left",
                              "Cloak front right",
                              "Cloak",
                              "Item left",
                              "Item right",
                              "01.bmp",
                              "Gold",
                              "Base",
                              "Skin",
                              "Pale",
                              "walk",
                              "down",
                              "up",
                              "Varnhold"};
const QStringList SpelledAlike{"Animation", "Palette", "Desktop", "OK", "Alt", "Enter"};

// Whether text says anything in words once the library's names, the words spelled alike and the
// mnemonics are taken out: a key's name ("F1") or a number is no word.
bool HasWords(QString text)
{
    text.remove(QLatin1Char('&'));
    // The longer names first: "Pale" is in "Palette".
    QStringList names = LibrarysOwn + SpelledAlike;
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (const QString& name : names)
        text.remove(name);
    return text.contains(QRegularExpression(QStringLiteral("\\p{L}{2,}")));
}

// Every text the artist may read, keyed by where it is shown, in the order the widgets have.
class WordsShown {
public:
    void Add(const QString& where, const QString& text)
    {
        if (!text.isEmpty())
            texts_[where.toStdString()] = text;
    }

    void AddWidget(QWidget* widget, const QString& where)
    {
        if (!seen_.insert(widget).second)
            return;
        if (widget->isWindow())
            Add(where + "/title", widget->windowTitle());
        Add(where + "/tooltip", widget->toolTip());
        Add(where + "/status", widget->statusTip());
        Add(where + "/whatsthis", widget->whatsThis());
        Add(where + "/accessible", widget->accessibleName());
        Add(where + "/description", widget->accessibleDescription());
        if (auto* label = qobject_cast<QLabel*>(widget))
            AddLines(where + "/text", label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            Add(where + "/text", button->text());
        if (auto* group = qobject_cast<QGroupBox*>(widget))
            Add(where + "/text", group->title());
        if (auto* line = qobject_cast<QLineEdit*>(widget))
            Add(where + "/placeholder", line->placeholderText());
        if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
            Add(where + "/prefix", spin->prefix());
            Add(where + "/suffix", spin->suffix());
        }
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget))
            Add(where + "/special", spin->specialValueText());
        if (auto* box = qobject_cast<QComboBox*>(widget))
            for (int index = 0; index < box->count(); ++index)
                Add(where + QStringLiteral("/item%1").arg(index), box->itemText(index));
        if (auto* tabs = qobject_cast<QTabWidget*>(widget))
            for (int index = 0; index < tabs->count(); ++index)
                Add(where + QStringLiteral("/tab%1").arg(index), tabs->tabText(index));
        if (auto* toolBar = qobject_cast<QToolBar*>(widget))
            Add(where + "/title", toolBar->windowTitle());
        if (auto* status = qobject_cast<QStatusBar*>(widget))
            Add(where + "/message", status->currentMessage());
        if (auto* view = qobject_cast<QAbstractItemView*>(widget); view && view->model()) {
            for (int column = 0; column < view->model()->columnCount(); ++column)
                Add(where + QStringLiteral("/column%1").arg(column),
                    view->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
            for (int row = 0; row < view->model()->rowCount(); ++row) {
                const QModelIndex index = view->model()->index(row, 0);
                Add(where + QStringLiteral("/row%1").arg(row), index.data(Qt::DisplayRole).toString());
                Add(where + QStringLiteral("/row%1/tooltip").arg(row), index.data(Qt::ToolTipRole).toString());
            }
        }
        if (auto* menu = qobject_cast<QMenu*>(widget)) {
            Add(where + "/text", menu->title());
            CheckMnemonics(menu->actions(), where);
        }
        if (auto* bar = qobject_cast<QMenuBar*>(widget))
            CheckMnemonics(bar->actions(), where);
        const QList<QAction*> actions = widget->actions();
        for (int index = 0; index < actions.size(); ++index)
            AddAction(actions[index], where + QStringLiteral("/action%1").arg(index));
        // The manual's pages are Markdown in English, shown as written.
        if (qobject_cast<QTextBrowser*>(widget))
            return;
        std::map<QString, int> counts;
        for (QObject* child : widget->children())
            if (auto* shown = qobject_cast<QWidget*>(child)) {
                const QString name = shown->objectName().isEmpty()
                                         ? QString::fromLatin1(shown->metaObject()->className())
                                         : shown->objectName();
                AddWidget(shown, where + QLatin1Char('/') + name + QString::number(counts[name]++));
            }
    }

    // A dialog opened after others were closed may have its controls where theirs were: what
    // was seen of those says nothing of it.
    void AddDialog(QWidget* dialog, const QString& where)
    {
        seen_.clear();
        AddWidget(dialog, where);
    }

    std::map<std::string, QString> Texts() const { return texts_; }
    // Letters that open two commands of one menu, with the menu and the two.
    QStringList MnemonicClashes() const { return clashes_; }

private:
    void AddAction(QAction* action, const QString& where)
    {
        if (!seen_.insert(action).second)
            return;
        Add(where + "/text", action->text());
        Add(where + "/tooltip", action->toolTip());
        Add(where + "/status", action->statusTip());
        if (action->menu())
            AddWidget(action->menu(), where + "/menu");
    }

    // Rich text line by line, so that one line left in English is found among translated ones.
    void AddLines(const QString& where, const QString& text)
    {
        QTextDocument document;
        document.setHtml(text);
        const QStringList lines
            = Qt::mightBeRichText(text) ? document.toPlainText().split(QLatin1Char('\n')) : QStringList{text};
        for (int index = 0; index < lines.size(); ++index)
            Add(where + QStringLiteral("#%1").arg(index), lines[index].trimmed());
    }

    // Alt and a letter, or the letter in an open menu, chooses one command only.
    void CheckMnemonics(const QList<QAction*>& actions, const QString& where)
    {
        std::map<QChar, QString> taken;
        for (QAction* action : actions) {
            const QRegularExpressionMatch mnemonic
                = QRegularExpression(QStringLiteral("(?<!&)&([^&])")).match(action->text());
            if (!mnemonic.hasMatch() || !action->isVisible())
                continue;
            const QChar letter = mnemonic.captured(1).at(0).toLower();
            if (const auto other = taken.find(letter); other != taken.end())
                clashes_ << QStringLiteral("%1: %2 and %3").arg(where, other->second, action->text());
            taken[letter] = action->text();
        }
    }

    std::map<std::string, QString> texts_;
    QStringList clashes_;
    std::set<const QObject*> seen_;
};

// The words of the window and of every window and dialog it opens without a file of the artist's:
// its menus, controls and tooltips, the keyboard and mouse window, the party with characters in
// it, the credits, the manual or the note that it is missing, the preferences, the random rules,
// the cast and character export dialogs and the question about a library folder without part
// folders.
std::map<std::string, QString> EverythingShown(QStringList* mnemonicClashes = nullptr)
{
    FullLibrary library;
    WordsShown shown;
    {
        RunningWindow window(library.Folder.Path());
        testing::PickVariant(*window, Part::Head, 1);
        const QString edit = Words("varnhold::WindowMenus", "&Edit");
        const QString view = Words("varnhold::WindowMenus", "&View");
        const QString help = Words("varnhold::WindowMenus", "&Help");
        for (int draw = 0; draw < 2; ++draw)
            ActionIn(*window, edit, Words("varnhold::WindowMenus", "Ra&ndom character"))->trigger();
        ActionIn(*window, view, Words("varnhold::WindowMenus", "Party of random c&haracters"))->trigger();
        ActionIn(*window, help, Words("varnhold::WindowMenus", "&Keyboard and mouse"))->trigger();
        ActionIn(*window, Words("varnhold::WindowMenus", "&Library"),
                 Words("varnhold::WindowMenus", "&Credits of this character…"))
            ->trigger();
        const auto readAndClose = [&](const QString& where) {
            return [&shown, where](QWidget* modal) {
                shown.AddDialog(modal, where);
                static_cast<QDialog*>(modal)->reject();
            };
        };
        // The manual is shown where it is installed, else a box says it is not.
        bool answered = false;
        AnswerModal(readAndClose("manual"), answered, [&] {
            ActionIn(*window, help, Words("varnhold::WindowMenus", "&User manual"))->trigger();
            return true;
        });
        QCoreApplication::processEvents();
        for (std::size_t index = 0; index < window.Notices.size(); ++index)
            shown.Add(QStringLiteral("notice%1").arg(index), window.Notices[index]);
        shown.AddWidget(window.Window.get(), "window");
        // Any other window, by its kind and name: the application keeps its windows in no order.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && !qobject_cast<QMenu*>(top))
                shown.AddWidget(
                    top,
                    QStringLiteral("top/%1/%2").arg(QLatin1String(top->metaObject()->className()), top->objectName()));

        const auto openAndRead = [&](const QString& where, const char* menu, const char* command) {
            AnswerModal(readAndClose(where), answered, [&] {
                ActionIn(*window, Words("varnhold::WindowMenus", menu), Words("varnhold::WindowMenus", command))
                    ->trigger();
                return true;
            });
            EXPECT_TRUE(answered) << command;
        };
        openAndRead("preferences", "&Edit", "Pr&eferences…");
        openAndRead("randomRules", "&Library", "Random r&ules…");
        AnswerModal(readAndClose("cast"), answered, [&] { return AskWithCastDialog(window.Window.get(), {}); });
        EXPECT_TRUE(answered);
        AnswerModal(readAndClose("export"), answered, [&] {
            return AskWithCharacterExportDialog(window.Window.get(), {QStringLiteral("/art/hero.png")});
        });
        EXPECT_TRUE(answered);
    }
    TempFolder empty;
    MainWindowOptions options;
    bool answered = false;
    AnswerModal(
        [&](QWidget* modal) {
            shown.AddDialog(modal, "library");
            static_cast<QDialog*>(modal)->reject();
        },
        answered, [&] { return SettleLibraryFolder(empty.Path(), options); });
    EXPECT_TRUE(answered);
    if (mnemonicClashes)
        *mnemonicClashes = shown.MnemonicClashes();
    return shown.Texts();
}

TEST(GermanWindow, EveryTextShownIsGermanButTheLibrarysOwnNames)
{
    const std::map<std::string, QString> english = EverythingShown();
    std::map<std::string, QString> german;
    QStringList clashes;
    {
        German language;
        ASSERT_TRUE(language.Loaded());
        german = EverythingShown(&clashes);
    }
    EXPECT_TRUE(clashes.isEmpty()) << clashes.join(QLatin1Char('\n')).toStdString();
    // The walk reaches every control: the same places in both languages, and hundreds of them.
    ASSERT_GT(english.size(), 300u);
    std::vector<std::string> onlyOne;
    for (const auto& [where, text] : english)
        if (!german.count(where))
            onlyOne.push_back(where);
    for (const auto& [where, text] : german)
        if (!english.count(where))
            onlyOne.push_back(where);
    EXPECT_TRUE(onlyOne.empty()) << onlyOne.size() << " places shown in one language only, the first "
                                 << onlyOne.front();
    QStringList untranslated;
    for (const auto& [where, text] : english)
        if (const auto other = german.find(where); other != german.end() && other->second == text && HasWords(text))
            untranslated << QString::fromStdString(where) + QStringLiteral(": ") + text;
    EXPECT_TRUE(untranslated.isEmpty()) << untranslated.size() << " texts still in English:\n"
                                        << untranslated.join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace varnhold
