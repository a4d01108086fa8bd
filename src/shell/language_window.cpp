/*
 * A tool window that lists the languages and switches the editor to the row that is picked, with a
 * translator panel beside the list that starts hidden. The translator holds two language tables
 * read from the localiser: primary_ for reference and secondary_ for editing. It lays them side by
 * side in a tree whose rows follow the English texts, with one parent row per section. Edits in
 * the tree change secondary_ and set edited_, and Button1Click writes secondary_ to the first
 * language folder and clears the flag. Both tables are read the first time the translator is
 * shown, while primary_index_ is still negative.
 */
#include "shell/language_window.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "localisation/language_text.h"
#include "localisation/localiser.h"
#include "localisation/window_texts.h"
#include "shell/main_form.h"

namespace rw {

namespace {

// The window's place and size without the translator; the list takes its width less the 4-pixel
// margins on each side, 170 - 8 = 162.
constexpr QRect kDesignedRect(240, 120, 170, 240);
// The window's size while the translator is shown.
constexpr QSize kTranslatorSize(780, 480);

enum Column { kKeyColumn, kPrimaryColumn, kSecondaryColumn };
// Each control row keeps its section and key under these roles in the key column, so
// TreeView1Edited finds the entry without relying on the texts shown.
constexpr int kSectionRole = Qt::UserRole;
constexpr int kKeyRole = Qt::UserRole + 1;

// Only the secondary language's texts are edited, and only those of a control.
class SecondaryColumnOnly : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        // Returning nullptr leaves the cell uneditable, and parent rows are the ones whose own
        // parent index is invalid.
        if (index.column() != kSecondaryColumn || !index.parent().isValid()) return nullptr;
        return QStyledItemDelegate::createEditor(parent, option, index);
    }
};

QString language_name(int index) {
    // The index must lie within kLanguages, and it is not checked here.
    const std::string_view name = kLanguages[static_cast<size_t>(index)].name;
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

QComboBox* language_choice(const char* name, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    for (int i = 0; i < static_cast<int>(kLanguages.size()); ++i)
        combo->addItem(language_name(i));
    keep_untranslated(*combo);
    return combo;
}

// A text as the file writes it, so a line break or a space at an end can be seen and typed.
QString shown(const std::string& text) {
    return QString::fromStdString(encode_language_text(text));
}

std::string typed(const QString& text) {
    // The text is trimmed before decoding, so a space at an end survives only in its encoded form.
    return decode_language_text(text.trimmed().toStdString());
}

}  // namespace

TFlanguage::TFlanguage(TForm1& form)
    : ToolWindow(form, "flanguage", kLanguageCaption, kDesignedRect) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName("ListBox1");
    for (int i = 0; i < static_cast<int>(kLanguages.size()); ++i)
        ListBox1->addItem(language_name(i));
    keep_untranslated(*ListBox1);  // each language is named in itself
    ListBox1->setFixedWidth(kDesignedRect.width() - 8);
    layout->addWidget(ListBox1);
    connect(ListBox1, &QListWidget::currentRowChanged, this, [this] { ListBox1Click(); });

    Panel2 = new QWidget(this);
    Panel2->setObjectName("Panel2");
    // The panel is built at once but hidden, and refresh marks the current language without
    // applying it again.
    build_translator(Panel2);
    layout->addWidget(Panel2, 1);
    Panel2->hide();
    refresh();
}

void TFlanguage::build_translator(QWidget* panel) {
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* label1 = new QLabel("Primary", panel);
    label1->setObjectName("Label1");
    auto* label2 = new QLabel("Secondary", panel);
    label2->setObjectName("Label2");
    ComboBox1 = language_choice("ComboBox1", panel);
    ComboBox2 = language_choice("ComboBox2", panel);
    set_hint(ComboBox1, "The language shown beside the one you translate");
    set_hint(ComboBox2, "The language you translate: double-click a text to change it");
    grid->addWidget(label1, 0, 0);
    grid->addWidget(ComboBox1, 0, 1);
    grid->addWidget(label2, 0, 2);
    grid->addWidget(ComboBox2, 0, 3);

    TreeView1 = new QTreeWidget(panel);
    TreeView1->setObjectName("TreeView1");
    TreeView1->setColumnCount(3);
    TreeView1->setHeaderLabels({"Window and control", "Primary", "Secondary"});
    TreeView1->setItemDelegate(new SecondaryColumnOnly(TreeView1));
    // AnyKeyPressed lets typing start an edit; the delegate still refuses every cell that is not a
    // control's secondary text.
    TreeView1->setEditTriggers(QAbstractItemView::DoubleClicked |
                               QAbstractItemView::EditKeyPressed |
                               QAbstractItemView::AnyKeyPressed);
    TreeView1->header()->resizeSection(kKeyColumn, 200);
    TreeView1->header()->resizeSection(kPrimaryColumn, 250);
    // The tree and the bottom row span five grid columns; column 4 holds nothing and takes the
    // spare width, so the combos keep their sizes.
    grid->addWidget(TreeView1, 1, 0, 1, 5);

    Label3 = new QLabel(panel);
    Label3->setObjectName("Label3");
    keep_untranslated(*Label3);  // it shows a path
    Button1 = new QPushButton("Save", panel);
    Button1->setObjectName("Button1");
    set_hint(Button1, "Save the secondary language in your own language folder");
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Label3, 1);
    bottom->addWidget(Button1);
    grid->addLayout(bottom, 2, 0, 1, 5);
    grid->setColumnStretch(4, 1);

    // These are connected only after the combos are filled, so adding the items fires none of the
    // handlers.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(); });
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, [this] { ComboBox2Change(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(TreeView1, &QTreeWidget::itemChanged, this,
            [this](QTreeWidgetItem* item, int column) { TreeView1Edited(item, column); });
}

void TFlanguage::refresh() {
    // Blocked so that moving the row does not run ListBox1Click and apply the language again.
    const QSignalBlocker blocker(ListBox1);
    ListBox1->setCurrentRow(form_.language_index());
}

void TFlanguage::Open(bool translate) {
    refresh();
    // Open(false) leaves the translator shown or hidden as it was.
    if (translate) show_translator(true);
    show();
    raise();
    activateWindow();
}

void TFlanguage::ShiftF2() {
    // When the window is hidden, this opens it with the translator; when it is visible, this only
    // toggles the translator.
    if (!isVisible()) {
        Open(true);
    } else {
        show_translator(!translating());
    }
}

bool TFlanguage::translating() const {
    // isHidden rather than isVisible, so the panel still counts as shown while the window itself
    // is hidden.
    return !Panel2->isHidden();
}

void TFlanguage::show_translator(bool shown) {
    if (shown == translating()) return;
    if (shown) {
        if (primary_index_ < 0) {
            // English beside the language shown, or beside French when English is shown.
            const int current = form_.language_index();
            // Blocked so that setting both combos does not run ComboBox1Change and
            // ComboBox2Change; the tables are read once below. For example, with language 2 shown,
            // English becomes primary and 2 becomes secondary.
            const QSignalBlocker b1(ComboBox1), b2(ComboBox2);
            ComboBox1->setCurrentIndex(kEnglishLanguage);
            ComboBox2->setCurrentIndex(current == kEnglishLanguage ? 0 : current);
            // The indices are read back from the combos, so the cached indices match what the
            // combos hold.
            primary_index_ = ComboBox1->currentIndex();
            secondary_index_ = ComboBox2->currentIndex();
            primary_ = form_.localiser().read_language(primary_index_);
            read_secondary();
        }
        // The tree is refilled each time the translator is shown, so it reflects the current
        // tables.
        fill_tree();
        Panel2->show();
        resize(kTranslatorSize);
    } else {
        Panel2->hide();
        resize(kDesignedRect.size());
    }
}

void TFlanguage::ListBox1Click() {
    const int row = ListBox1->currentRow();
    // The row is -1 when the list has no current row, and nothing is applied then.
    if (row >= 0) form_.apply_language(row);
}

void TFlanguage::ComboBox1Change() {
    primary_index_ = ComboBox1->currentIndex();
    // The primary table is never edited here, so it is reread on every change without asking to
    // save.
    primary_ = form_.localiser().read_language(primary_index_);
    fill_tree();
}

void TFlanguage::ComboBox2Change() {
    // If the user cancels, or the save fails, the combo is put back with signals blocked so this
    // handler does not run again.
    if (!keep_or_drop_edits()) {
        const QSignalBlocker blocker(ComboBox2);
        ComboBox2->setCurrentIndex(secondary_index_);
        return;
    }
    secondary_index_ = ComboBox2->currentIndex();
    read_secondary();
    fill_tree();
}

void TFlanguage::read_secondary() {
    secondary_ = form_.localiser().read_language(secondary_index_);
    // Rereading drops any edits, so a change of secondary language first goes through
    // keep_or_drop_edits.
    edited_ = false;
    Label3->clear();
}

bool TFlanguage::keep_or_drop_edits() {
    if (!edited_) return true;
    const std::string question = "The texts of " + language_name(secondary_index_).toStdString() +
                                 " have changes that are not saved. Save them first?";
    switch (form_.dialogs().ask_save_changes(question)) {
        case SaveAnswer::kYes:
            Button1Click();
            // Button1Click clears edited_ only when the write succeeds, so after a failed save the
            // combo change is refused.
            return !edited_;
        case SaveAnswer::kNo:
            return true;
        case SaveAnswer::kCancel:
            break;
    }
    return false;
}

QString TFlanguage::secondary_path() const {
    const std::string_view name = kLanguages[static_cast<size_t>(secondary_index_)].file_name;
    // folders() must not be empty. The file is saved in the first folder listed, whichever folder
    // the language was read from.
    return QDir(form_.localiser().folders().front())
        .filePath(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

void TFlanguage::Button1Click() {
    // The index is negative until the translator has been shown once, and then there is no table
    // to save.
    if (secondary_index_ < 0) return;
    const QString path = secondary_path();
    QString error;
    if (!write_language_file(path, secondary_, &error)) {
        form_.dialogs().show_error("The language file " + path.toStdString() +
                                   " cannot be written: " + error.toStdString());
        return;
    }
    edited_ = false;
    Label3->setText("Saved to " + path);
    if (secondary_index_ == form_.language_index())
        form_.apply_language(secondary_index_);  // show the new texts at once
    // When both combos name the same language, the primary column is reread so it shows what was
    // just saved.
    if (primary_index_ == secondary_index_) ComboBox1Change();
}

void TFlanguage::TreeView1Edited(QTreeWidgetItem* item, int column) {
    // Only a control row's secondary text is taken; the changes fill_tree makes itself arrive with
    // signals blocked.
    if (column != kSecondaryColumn || item->parent() == nullptr) return;
    const std::string section = item->data(kKeyColumn, kSectionRole).toString().toStdString();
    const std::string key = item->data(kKeyColumn, kKeyRole).toString().toStdString();
    const std::string text = typed(item->text(kSecondaryColumn));
    const std::string* old = secondary_.find(section, key);
    // A text left as it was stored changes nothing and keeps edited_ as it is. A missing entry
    // counts as changed, even when the typed text is empty.
    if (old != nullptr && *old == text) return;
    secondary_.set(section, key, text);
    edited_ = true;
    Label3->setText("Not saved");
}

void TFlanguage::fill_tree() {
    // Blocked so that building the rows does not fire itemChanged into TreeView1Edited.
    const QSignalBlocker blocker(TreeView1);
    TreeView1->clear();
    QTreeWidgetItem* window = nullptr;
    // Rows follow english_texts in order, and a new parent starts whenever the section differs
    // from the previous entry's. Entries of one section must therefore be adjacent, or that
    // section appears twice.
    for (const LanguageEntry& english : form_.localiser().english_texts()) {
        if (window == nullptr || window->text(kKeyColumn).toStdString() != english.section) {
            window = new QTreeWidgetItem(TreeView1, {QString::fromStdString(english.section)});
            // Parent rows can be neither selected nor edited.
            window->setFlags(Qt::ItemIsEnabled);
        }
        const std::string* primary = primary_.find(english.section, english.key);
        const std::string* secondary = secondary_.find(english.section, english.key);
        auto* item = new QTreeWidgetItem(
            window, {QString::fromStdString(english.key), shown(primary ? *primary : english.text),
                     secondary ? shown(*secondary) : QString()});
        item->setData(kKeyColumn, kSectionRole, QString::fromStdString(english.section));
        item->setData(kKeyColumn, kKeyRole, QString::fromStdString(english.key));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
        // A primary text the language lacks shows its English, greyed.
        if (primary == nullptr) item->setForeground(kPrimaryColumn, Qt::gray);
        // The caption entry also labels its window's parent row with the primary and secondary
        // captions.
        if (english.key == "caption") {
            window->setText(kPrimaryColumn, item->text(kPrimaryColumn));
            window->setText(kSecondaryColumn, item->text(kSecondaryColumn));
        }
    }
}

}  // namespace rw
