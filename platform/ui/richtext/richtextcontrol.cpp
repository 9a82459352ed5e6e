/*
 * Edits rich text in a QTextEdit under two toolbars and loads and saves it as RTF through the
 * exchange reader and writer. A toolbar choice becomes a character, paragraph or list format
 * applied at the editor's cursor. The other way round, the editor's cursor and format signals run
 * updateCharTools() and updateParagraphTools(), which make the toolbars show what stands at the
 * cursor. The file bar must be built before the format bar, and both before the signals are
 * connected, because the later steps use widgets and actions made by the earlier ones.
 */
#include "richtextcontrol.h"

#include "findreplacedialog.h"
#include "paragraphdialog.h"

#include "platform/core/atomicfile.h"
#include "platform/ui/filedialogs.h"
#include "platform/ui/messagebox.h"

#include "platform/exchange/rtfreader.h"
#include "platform/exchange/rtfwriter.h"
#include "platform/exchange/templatemerge.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QAction>
#include <QtGui/QActionGroup>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtGui/QTextList>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFontComboBox>
#include <QtWidgets/QMenu>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace ui {

namespace {

// The character sets offered for a font, as RTF numbers them.
const struct
{
    const char *name;
    int charset;
} charsets[] = {
    {"Western", 0},
    {"Central European", 238},
    {"Cyrillic", 204},
    {"Greek", 161},
    {"Turkish", 162},
    {"Baltic", 186},
};

// The names and the styles below are matched by position, and the list box's index picks the
// style. A new entry goes into both arrays, and the bounds 5 and 6 used further down must follow.
const char *const bulletStyleNames[] = {"Bullets",       "Arabic numbers",      "Lower letters",
                                        "Upper letters", "Lower Roman numbers", "Upper Roman numbers"};
const QTextListFormat::Style bulletStyles[] = {
    QTextListFormat::ListDisc,       QTextListFormat::ListDecimal,    QTextListFormat::ListLowerAlpha,
    QTextListFormat::ListUpperAlpha, QTextListFormat::ListLowerRoman, QTextListFormat::ListUpperRoman};

// An invalid colour stands for "Automatic" and is drawn as an empty frame. A 15 by 15 rectangle
// fills the 16-pixel icon to its edge, as the one-pixel outline adds a pixel to each side's
// length.
QIcon colorIcon(const QColor &color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(color.isValid() ? color : QColor(Qt::transparent));
    if (!color.isValid()) {
        QPainter p(&pixmap);
        p.drawRect(0, 0, 15, 15);
    }
    return QIcon(pixmap);
}

} // namespace

// The control's widgets and state. The widgets have Qt parents that delete them, so these are
// plain pointers.
struct RichTextControl::Private
{
    QTextEdit *edit = nullptr;
    QToolBar *fileBar = nullptr;
    QToolBar *formatBar = nullptr;
    // Keyed by the Tool value as an int; filled by addTool() and read through action().
    QHash<int, QAction *> actions;
    QActionGroup *alignment = nullptr;
    QComboBox *bulletStyle = nullptr;
    QFontComboBox *fontName = nullptr;
    QComboBox *fontSize = nullptr;
    QComboBox *charset = nullptr;
    QToolButton *textColor = nullptr;
    QToolButton *background = nullptr;
    bool viewMode = false;
    // True while the toolbars are being set from the text, so that applyBulletStyle() does not
    // take that for a choice by the user.
    bool updating = false;
    // The last file opened or saved with success; it is also what the file dialogs start from.
    QString fileName;
    QString error;
    Internal::FindReplaceDialog *findDialog = nullptr;
};

RichTextControl::RichTextControl(QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<Private>())
{
    d->edit = new QTextEdit(this);
    d->edit->setAcceptRichText(true);
    // The editor has no right-click menu of its own.
    d->edit->setContextMenuPolicy(Qt::NoContextMenu);
    d->fileBar = new QToolBar(this);
    d->formatBar = new QToolBar(this);
    d->fileBar->setIconSize(QSize(16, 16));
    d->formatBar->setIconSize(QSize(16, 16));

    // The order matters: the file bar creates the bullet style box that the format bar then
    // places, and the connections below look up the Undo and Redo actions.
    buildFileBar();
    buildFormatBar();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(d->fileBar);
    layout->addWidget(d->formatBar);
    layout->addWidget(d->edit, 1);
    // Focus given to the control goes to the text itself.
    setFocusProxy(d->edit);

    connect(d->edit, &QTextEdit::currentCharFormatChanged, this, &RichTextControl::updateCharTools);
    connect(d->edit, &QTextEdit::cursorPositionChanged, this, &RichTextControl::updateParagraphTools);
    connect(d->edit, &QTextEdit::textChanged, this, &RichTextControl::textChanged);
    connect(d->edit, &QTextEdit::undoAvailable, d->actions.value(int(Tool::Undo)), &QAction::setEnabled);
    connect(d->edit, &QTextEdit::redoAvailable, d->actions.value(int(Tool::Redo)), &QAction::setEnabled);
    // The two signals report changes, so the state of a new, empty document is set by hand.
    d->actions.value(int(Tool::Undo))->setEnabled(false);
    d->actions.value(int(Tool::Redo))->setEnabled(false);
    updateCharTools();
    updateParagraphTools();
}

QAction *RichTextControl::addTool(QToolBar *bar, Tool tool, const QString &text, const QKeySequence &key, bool checkable)
{
    auto *action = bar->addAction(text);
    action->setCheckable(checkable);
    if (!key.isEmpty()) {
        // The control carries the action too, so that its key works while
        // the text has the focus.
        action->setShortcut(key);
        // The key works while the focus is in the control or a child of it, so two editors on one
        // form do not compete for the same shortcut.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(action);
    }
    d->actions.insert(int(tool), action);
    return action;
}

// New, Open, Save, Print, Find, Replace, the clipboard, undo and redo, the
// tab stops and indents, the alignment and the bullets switch.
void RichTextControl::buildFileBar()
{
    connect(addTool(d->fileBar, Tool::New, QStringLiteral("New")), &QAction::triggered, this,
            &RichTextControl::newDocument);
    connect(addTool(d->fileBar, Tool::Open, QStringLiteral("Open")), &QAction::triggered, this,
            &RichTextControl::openWithDialog);
    connect(addTool(d->fileBar, Tool::Save, QStringLiteral("Save")), &QAction::triggered, this,
            &RichTextControl::saveWithDialog);
    connect(addTool(d->fileBar, Tool::Print, QStringLiteral("Print")), &QAction::triggered, this,
            &RichTextControl::print);
    d->fileBar->addSeparator();
    connect(addTool(d->fileBar, Tool::Find, QStringLiteral("Find"), QKeySequence::Find), &QAction::triggered,
            this, [this] { showFindDialog(false); });
    // No key for Replace: Ctrl+H belongs to the forms' field history.
    connect(addTool(d->fileBar, Tool::Replace, QStringLiteral("Find and Replace")),
            &QAction::triggered, this, [this] { showFindDialog(true); });
    d->fileBar->addSeparator();
    connect(addTool(d->fileBar, Tool::Cut, QStringLiteral("Cut")), &QAction::triggered, d->edit, &QTextEdit::cut);
    connect(addTool(d->fileBar, Tool::Copy, QStringLiteral("Copy")), &QAction::triggered, d->edit,
            &QTextEdit::copy);
    connect(addTool(d->fileBar, Tool::Paste, QStringLiteral("Paste")), &QAction::triggered, d->edit,
            &QTextEdit::paste);
    connect(addTool(d->fileBar, Tool::Undo, QStringLiteral("Undo")), &QAction::triggered, d->edit,
            &QTextEdit::undo);
    connect(addTool(d->fileBar, Tool::Redo, QStringLiteral("Redo")), &QAction::triggered, d->edit,
            &QTextEdit::redo);
    d->fileBar->addSeparator();
    connect(addTool(d->fileBar, Tool::TabStops, QStringLiteral("Tab stops")), &QAction::triggered, this,
            &RichTextControl::editTabStops);
    connect(addTool(d->fileBar, Tool::Indents, QStringLiteral("Paragraph indents")), &QAction::triggered, this,
            &RichTextControl::editIndents);
    d->fileBar->addSeparator();

    d->alignment = new QActionGroup(this);
    const std::pair<Tool, const char *> alignments[] = {{Tool::AlignLeft, "Left"},
                                                        {Tool::AlignCenter, "Center"},
                                                        {Tool::AlignRight, "Right"},
                                                        {Tool::AlignJustify, "Justify"}};
    // The action group is exclusive: checking one alignment unchecks the others, which
    // updateParagraphTools() relies on.
    for (const auto &[tool, text] : alignments)
        d->alignment->addAction(addTool(d->fileBar, tool, QString::fromLatin1(text), {}, true));
    d->actions.value(int(Tool::AlignLeft))->setChecked(true);
    // The triggered signal follows a user's action and not setChecked(), so showing the current
    // alignment does not apply it again.
    connect(d->alignment, &QActionGroup::triggered, this, &RichTextControl::applyAlignment);

    connect(addTool(d->fileBar, Tool::Bullets, QStringLiteral("Bullets and numbering"), {}, true), &QAction::triggered, this,
            &RichTextControl::applyBullets);
    // Made here, beside the switch it belongs to, but put on the second bar by buildFormatBar().
    d->bulletStyle = new QComboBox(this);
    for (const char *name : bulletStyleNames)
        d->bulletStyle->addItem(QString::fromLatin1(name));
    d->bulletStyle->setToolTip(QStringLiteral("Bullets styles"));
    connect(d->bulletStyle, &QComboBox::activated, this, &RichTextControl::applyBulletStyle);
}

// The bullets' style, the font, its size and character set, bold, italic,
// underline and the colours. The style list begins this row, where it reads
// on from the bullets switch that ends the first: there both rows stand whole
// across a form on a 1366-pixel screen.
void RichTextControl::buildFormatBar()
{
    d->formatBar->addWidget(d->bulletStyle);
    d->formatBar->addSeparator();
    d->fontName = new QFontComboBox(this);
    d->fontName->setToolTip(QStringLiteral("Font name"));
    d->formatBar->addWidget(d->fontName);
    connect(d->fontName, &QFontComboBox::textActivated, this, &RichTextControl::applyFontFamily);
    d->fontSize = new QComboBox(this);
    // Editable, so a size outside the list, such as 10.5, can be typed; applyFontSize() checks
    // what was entered.
    d->fontSize->setEditable(true);
    for (int size : fontSizes())
        d->fontSize->addItem(QString::number(size));
    d->fontSize->setToolTip(QStringLiteral("Font size"));
    d->formatBar->addWidget(d->fontSize);
    connect(d->fontSize, &QComboBox::textActivated, this, &RichTextControl::applyFontSize);
    d->charset = new QComboBox(this);
    // The number travels as item data, so the order of the table can change without affecting the
    // stored character sets.
    for (const auto &c : charsets)
        d->charset->addItem(QString::fromLatin1(c.name), c.charset);
    d->charset->setCurrentIndex(d->charset->findData(exchange::DefaultFontCharset));
    d->charset->setToolTip(QStringLiteral("Font charset"));
    d->formatBar->addWidget(d->charset);
    connect(d->charset, &QComboBox::activated, this, &RichTextControl::applyCharsetIndex);
    d->formatBar->addSeparator();

    QAction *bold = addTool(d->formatBar, Tool::Bold, QStringLiteral("Bold"), QKeySequence::Bold, true);
    QFont boldFont = bold->font();
    boldFont.setBold(true);
    bold->setFont(boldFont);
    connect(bold, &QAction::triggered, this, [this](bool on) {
        // The format carries just the property being switched. Merging it leaves the font, colour
        // and other attributes of the text as they are.
        QTextCharFormat f;
        f.setFontWeight(on ? QFont::Bold : QFont::Normal);
        mergeFormat(f);
    });
    QAction *italic = addTool(d->formatBar, Tool::Italic, QStringLiteral("Italic"), QKeySequence::Italic, true);
    connect(italic, &QAction::triggered, this, [this](bool on) {
        QTextCharFormat f;
        f.setFontItalic(on);
        mergeFormat(f);
    });
    QAction *underline =
        addTool(d->formatBar, Tool::Underline, QStringLiteral("Underline"), QKeySequence::Underline, true);
    connect(underline, &QAction::triggered, this, [this](bool on) {
        QTextCharFormat f;
        f.setFontUnderline(on);
        mergeFormat(f);
    });
    d->formatBar->addSeparator();

    // The colour menus: "Automatic" and the sixteen standard colours.
    auto colorButton = [this](const QString &text, void (RichTextControl::*apply)(const QColor &)) {
        auto *button = new QToolButton(this);
        button->setText(text);
        button->setToolTip(text);
        // A click opens the menu at once; the button has no action of its own.
        button->setPopupMode(QToolButton::InstantPopup);
        auto *menu = new QMenu(button);
        // An invalid colour asks the setter to take the colour property away.
        connect(menu->addAction(colorIcon(QColor()), QStringLiteral("Automatic")), &QAction::triggered, this,
                [this, apply] { (this->*apply)(QColor()); });
        const QList<QColor> colors = standardColors();
        const QStringList names = standardColorNames();
        for (qsizetype i = 0; i < colors.size(); ++i) {
            // Copied for this turn of the loop and captured by value, so each menu entry keeps its
            // own colour after the loop has ended.
            const QColor color = colors.at(i);
            connect(menu->addAction(colorIcon(color), names.at(i)), &QAction::triggered, this,
                    [this, apply, color] { (this->*apply)(color); });
        }
        button->setMenu(menu);
        d->formatBar->addWidget(button);
        return button;
    };
    d->textColor = colorButton(QStringLiteral("Font color"), &RichTextControl::setTextColor);
    d->background = colorButton(QStringLiteral("Highlight"), &RichTextControl::setTextBackground);
}

// Defined here, where Private is a complete type, as its unique_ptr needs in order to delete it.
RichTextControl::~RichTextControl() = default;

QByteArray RichTextControl::rtf() const
{
    return exchange::RtfWriter::write(d->edit->document());
}

void RichTextControl::setRtf(const QByteArray &rtf)
{
    exchange::RtfReader::read(rtf, d->edit->document());
    // Loading is a new starting point: Undo cannot bring back the previous text, and isModified()
    // answers false until the next edit.
    d->edit->document()->clearUndoRedoStacks();
    d->edit->document()->setModified(false);
    d->edit->moveCursor(QTextCursor::Start);
    // Called directly because the cursor may already have been at the start, and then moving it
    // raises no signal.
    updateCharTools();
    updateParagraphTools();
}

void RichTextControl::clear()
{
    // Going through setRtf() also resets the undo history and the modified flag. The file name
    // stays; newDocument() clears that.
    setRtf(QByteArray());
}

QTextDocument *RichTextControl::document() const
{
    return d->edit->document();
}

QTextEdit *RichTextControl::textEdit() const
{
    return d->edit;
}

bool RichTextControl::isModified() const
{
    return d->edit->document()->isModified();
}

void RichTextControl::setViewMode(bool viewMode)
{
    d->viewMode = viewMode;
    for (Tool tool : {Tool::New, Tool::Open, Tool::Save, Tool::Print, Tool::Find, Tool::Replace, Tool::Cut,
                      Tool::Copy, Tool::Paste, Tool::Undo, Tool::Redo, Tool::TabStops, Tool::Indents})
        action(tool)->setEnabled(!viewMode);
    if (!viewMode) {
        // Undo and Redo return to what the document's history allows, instead of being switched on
        // with the rest.
        action(Tool::Undo)->setEnabled(d->edit->document()->isUndoAvailable());
        action(Tool::Redo)->setEnabled(d->edit->document()->isRedoAvailable());
    }
    for (QWidget *w : std::initializer_list<QWidget *>{d->bulletStyle, d->fontName, d->fontSize, d->charset,
                                                       d->textColor, d->background})
        w->setEnabled(!viewMode);
}

bool RichTextControl::isViewMode() const
{
    return d->viewMode;
}

int RichTextControl::replaceAll(const QString &find, const QString &replacement, bool wholeWords,
                                bool matchCase)
{
    const Qt::CaseSensitivity cs = matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // Whole words are left to the exchange module, which also gives the count.
    if (wholeWords)
        return exchange::replaceAllWholeWords(d->edit->document(), find, replacement, cs);
    if (find.isEmpty())
        return 0;
    // Without whole words: every occurrence, searched with the document's own
    // find, going on after each inserted value.
    QTextDocument *doc = d->edit->document();
    QTextDocument::FindFlags flags;
    if (matchCase)
        flags |= QTextDocument::FindCaseSensitively;
    int count = 0;
    // This cursor edits nothing. It opens one edit block round the loop, so a single Undo takes
    // back all the replacements.
    QTextCursor edit(doc);
    edit.beginEditBlock();
    QTextCursor found = doc->find(find, 0, flags);
    while (!found.isNull()) {
        // The found cursor stands at the end of the match, so this is the format of the match's
        // last character, and the whole replacement takes it.
        const QTextCharFormat format = found.charFormat();
        found.insertText(replacement, format);
        ++count;
        // The search resumes behind the inserted text, so a replacement that contains the search
        // text does not loop for ever. Replacing "a" with "aa" in "aba" gives "aabaa" and a count
        // of 2.
        found = doc->find(find, found.position(), flags);
    }
    edit.endEditBlock();
    return count;
}

bool RichTextControl::findNext(const QString &find, bool wholeWords, bool matchCase)
{
    if (find.isEmpty())
        return false;
    QTextDocument::FindFlags flags;
    if (wholeWords)
        flags |= QTextDocument::FindWholeWords;
    if (matchCase)
        flags |= QTextDocument::FindCaseSensitively;
    // With a selection, Qt starts from its end, so repeated calls move on from match to match.
    QTextCursor found = d->edit->document()->find(find, d->edit->textCursor(), flags);
    // Nothing further down: one more try from the start of the document. A sole match that is
    // already selected is therefore found again.
    if (found.isNull())
        found = d->edit->document()->find(find, 0, flags);
    if (found.isNull())
        return false;
    // Selects the match, which is what the replace dialog compares before it replaces.
    d->edit->setTextCursor(found);
    return true;
}

bool RichTextControl::openFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // On failure the text and the file name stay as they were; just the error text changes.
        d->error = file.errorString();
        return false;
    }
    setRtf(file.readAll());
    d->fileName = path;
    return true;
}

bool RichTextControl::saveFile(const QString &path)
{
    // Whole or not at all: a failed save leaves the earlier file as it was.
    if (!core::writeWholeFile(path, rtf(), &d->error))
        return false;
    // Name and modified flag change after the write has succeeded, so a failed save still counts
    // as unsaved.
    d->fileName = path;
    d->edit->document()->setModified(false);
    return true;
}

QString RichTextControl::fileName() const
{
    return d->fileName;
}

QString RichTextControl::errorString() const
{
    // Read this right after openFile() or saveFile() returned false; a later successful open does
    // not clear it.
    return d->error;
}

void RichTextControl::setTextColor(const QColor &color)
{
    // A copy of the editor's cursor, so widening it to a word further down does not change what
    // the user sees selected.
    QTextCursor cursor = d->edit->textCursor();
    QTextCharFormat format;
    if (color.isValid()) {
        format.setForeground(color);
        mergeFormat(format);
        return;
    }
    // "Automatic": the colour property is taken away, not set to black.
    if (!cursor.hasSelection())
        cursor.select(QTextCursor::WordUnderCursor);
    cursor.beginEditBlock();
    // Clearing a property needs each fragment's own format.
    const int start = cursor.selectionStart();
    // With no word under the cursor, start and end are equal and the loop does nothing; the typing
    // format is still cleared below.
    const int end = cursor.selectionEnd();
    QTextCursor walk(d->edit->document());
    // Merging a format can add or change properties but not remove one, so each character is
    // selected in turn and given its own format without the colour. A selection from 4 to 7 visits
    // positions 4, 5 and 6, and fonts that differ between them are kept.
    for (int pos = start; pos < end; ++pos) {
        walk.setPosition(pos);
        walk.setPosition(pos + 1, QTextCursor::KeepAnchor);
        QTextCharFormat f = walk.charFormat();
        f.clearForeground();
        walk.setCharFormat(f);
    }
    cursor.endEditBlock();
    // The next typed text takes its format from the editor, not from the characters just changed,
    // so it is cleared separately.
    QTextCharFormat typed = d->edit->currentCharFormat();
    typed.clearForeground();
    d->edit->setCurrentCharFormat(typed);
}

void RichTextControl::setTextBackground(const QColor &color)
{
    QTextCursor cursor = d->edit->textCursor();
    if (color.isValid()) {
        QTextCharFormat format;
        format.setBackground(color);
        mergeFormat(format);
        return;
    }
    if (!cursor.hasSelection())
        cursor.select(QTextCursor::WordUnderCursor);
    cursor.beginEditBlock();
    QTextCursor walk(d->edit->document());
    // The same walk as for the text colour. The bounds can be read again on each turn because
    // formatting moves no positions.
    for (int pos = cursor.selectionStart(); pos < cursor.selectionEnd(); ++pos) {
        walk.setPosition(pos);
        walk.setPosition(pos + 1, QTextCursor::KeepAnchor);
        QTextCharFormat f = walk.charFormat();
        f.clearBackground();
        walk.setCharFormat(f);
    }
    cursor.endEditBlock();
    QTextCharFormat typed = d->edit->currentCharFormat();
    typed.clearBackground();
    d->edit->setCurrentCharFormat(typed);
}

void RichTextControl::setFontCharset(int charset)
{
    QTextCharFormat format;
    // A property of the program's own on the characters; the text is not recoded.
    // updateCharTools() reads it back to show the set at the cursor.
    format.setProperty(exchange::FontCharsetProperty, charset);
    mergeFormat(format);
}

// Three cases: an undefined style takes the selected paragraphs out of their lists, a cursor
// inside a list restyles that list, and otherwise a new list is made. The edit block makes
// whichever it is one Undo step.
void RichTextControl::setListStyle(QTextListFormat::Style style)
{
    QTextCursor cursor = d->edit->textCursor();
    cursor.beginEditBlock();
    if (style == QTextListFormat::ListStyleUndefined) {
        // The walk includes this block: it is handled first and compared afterwards. Without a
        // selection the first and last blocks are the same, and one paragraph is treated.
        const QTextBlock last = d->edit->document()->findBlock(cursor.selectionEnd());
        for (QTextBlock block = d->edit->document()->findBlock(cursor.selectionStart()); block.isValid();
             block = block.next()) {
            if (QTextList *list = block.textList()) {
                list->remove(block);
                QTextCursor c(block);
                QTextBlockFormat f = block.blockFormat();
                // Qt moves the list's indent onto a paragraph that leaves the list, so it must be
                // put back to 0 or the text would stay indented.
                f.setIndent(0);
                c.setBlockFormat(f);
            }
            if (block == last)
                break;
        }
    } else if (QTextList *list = cursor.currentList()) {
        // The format belongs to the list, so its items outside the selection change style as well.
        // The indent and other list settings are kept.
        QTextListFormat format = list->format();
        format.setStyle(style);
        list->setFormat(format);
    } else {
        QTextListFormat format;
        format.setStyle(style);
        format.setIndent(1);
        cursor.createList(format);
    }
    cursor.endEditBlock();
    // The cursor need not have moved, so the switch and the style box are brought up to date here.
    updateParagraphTools();
}

QList<QColor> RichTextControl::standardColors()
{
    // In the same order as standardColorNames(); the colour menus pair the two lists by index, so
    // both must keep the same length.
    return {QColor(0, 0, 0),       QColor(128, 0, 0),   QColor(0, 128, 0),   QColor(128, 128, 0),
            QColor(0, 0, 128),     QColor(128, 0, 128), QColor(0, 128, 128), QColor(128, 128, 128),
            QColor(192, 192, 192), QColor(255, 0, 0),   QColor(0, 255, 0),   QColor(255, 255, 0),
            QColor(0, 0, 255),     QColor(255, 0, 255), QColor(0, 255, 255), QColor(255, 255, 255)};
}

QStringList RichTextControl::standardColorNames()
{
    return {QStringLiteral("Black"), QStringLiteral("Maroon"), QStringLiteral("Green"),
            QStringLiteral("Olive"), QStringLiteral("Navy"),   QStringLiteral("Purple"),
            QStringLiteral("Teal"),  QStringLiteral("Gray"),   QStringLiteral("Silver"),
            QStringLiteral("Red"),   QStringLiteral("Lime"),   QStringLiteral("Yellow"),
            QStringLiteral("Blue"),  QStringLiteral("Fuchsia"), QStringLiteral("Aqua"),
            QStringLiteral("White")};
}

QList<int> RichTextControl::fontSizes()
{
    return {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
}

QAction *RichTextControl::action(Tool tool) const
{
    // Gives null for a tool that was not added to a bar, and the callers in this class use the
    // result without a check.
    return d->actions.value(int(tool));
}

QComboBox *RichTextControl::bulletStyleBox() const
{
    return d->bulletStyle;
}

QFontComboBox *RichTextControl::fontNameBox() const
{
    return d->fontName;
}

QComboBox *RichTextControl::fontSizeBox() const
{
    return d->fontSize;
}

QComboBox *RichTextControl::charsetBox() const
{
    return d->charset;
}

QToolButton *RichTextControl::textColorButton() const
{
    return d->textColor;
}

QToolButton *RichTextControl::backgroundColorButton() const
{
    return d->background;
}

void RichTextControl::newDocument()
{
    clear();
    // The next Save dialog then starts without the name of the previous file.
    d->fileName.clear();
}

void RichTextControl::openWithDialog()
{
    const QString path = FileDialogs::openFile(QStringLiteral("Open"), d->fileName,
                                               QStringLiteral("Rich Text Format (*.rtf);;All files (*)"), this);
    // An empty path means that the dialog was cancelled, so nothing is opened and no message is
    // shown.
    if (!path.isEmpty() && !openFile(path))
        MessageBox::show(d->error, QStringLiteral("Open"), MessageIcon::Exclamation, QStringLiteral("&OK"), 1,
                         false, this);
}

void RichTextControl::saveWithDialog()
{
    const QString path =
        FileDialogs::saveFile(QStringLiteral("Save"), d->fileName, QStringLiteral("Rich Text Format (*.rtf)"), this);
    if (!path.isEmpty() && !saveFile(path))
        MessageBox::show(d->error, QStringLiteral("Save"), MessageIcon::Exclamation, QStringLiteral("&OK"), 1,
                         false, this);
}

void RichTextControl::print()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    // Printing just the selection is offered when there is one; QTextEdit::print() then follows
    // the range chosen in the dialog.
    if (d->edit->textCursor().hasSelection())
        dialog.setOption(QAbstractPrintDialog::PrintSelection);
    if (dialog.exec() == QDialog::Accepted)
        d->edit->print(&printer);
}

void RichTextControl::showFindDialog(bool replace)
{
    if (d->findDialog)
        d->findDialog->deleteLater();
    // Made anew at each opening, because the constructor fixes the form (with or without replace)
    // and takes over the current selection as the search text. It is shown modeless, so the text
    // can be edited between searches.
    d->findDialog = new Internal::FindReplaceDialog(this, replace);
    d->findDialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(d->findDialog, &QObject::destroyed, this, [this] { d->findDialog = nullptr; });
    d->findDialog->show();
}

void RichTextControl::editTabStops()
{
    QTextCursor cursor = d->edit->textCursor();
    // The dialog starts from the paragraph at the cursor, while the result goes to all the
    // selected paragraphs.
    Internal::TabStopsDialog dialog(cursor.blockFormat().tabPositions(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Holds the tab positions alone, so merging leaves the paragraphs' margins and alignment
    // untouched.
    QTextBlockFormat format;
    format.setTabPositions(dialog.tabs());
    cursor.mergeBlockFormat(format);
}

void RichTextControl::editIndents()
{
    QTextCursor cursor = d->edit->textCursor();
    const QTextBlockFormat current = cursor.blockFormat();
    Internal::IndentsDialog dialog(current.leftMargin(), current.rightMargin(), current.textIndent(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // All three values are written even if one was changed, so selected paragraphs with different
    // indents end up alike.
    QTextBlockFormat format;
    format.setLeftMargin(dialog.left());
    format.setRightMargin(dialog.right());
    format.setTextIndent(dialog.firstLine());
    cursor.mergeBlockFormat(format);
}

void RichTextControl::applyAlignment(QAction *a)
{
    // AlignAbsolute keeps left and right literal; without it Qt swaps them in right-to-left
    // paragraphs.
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignAbsolute;
    if (a == action(Tool::AlignCenter))
        alignment = Qt::AlignHCenter;
    else if (a == action(Tool::AlignRight))
        alignment = Qt::AlignRight | Qt::AlignAbsolute;
    else if (a == action(Tool::AlignJustify))
        alignment = Qt::AlignJustify;
    d->edit->setAlignment(alignment);
}

void RichTextControl::applyBullets(bool on)
{
    // Switching on uses the style shown in the box. The bound turns an index of -1 (no choice)
    // into 0, the plain bullets.
    setListStyle(on ? bulletStyles[qBound(0, d->bulletStyle->currentIndex(), 5)]
                    : QTextListFormat::ListStyleUndefined);
}

void RichTextControl::applyBulletStyle(int index)
{
    if (d->updating || index < 0)
        return;
    // Choosing a style numbers the current paragraphs in it.
    setListStyle(bulletStyles[qBound(0, index, 5)]);
}

void RichTextControl::applyFontFamily(const QString &family)
{
    QTextCharFormat format;
    // Replaces the whole family list with this one name, so earlier fallback families do not stay
    // behind.
    format.setFontFamilies(QStringList{family});
    mergeFormat(format);
}

void RichTextControl::applyFontSize(const QString &size)
{
    bool ok = false;
    const qreal points = size.toDouble(&ok);
    if (!ok || points <= 0)
        return;
    QTextCharFormat format;
    format.setFontPointSize(points);
    mergeFormat(format);
}

void RichTextControl::applyCharsetIndex(int index)
{
    if (index >= 0)
        setFontCharset(d->charset->itemData(index).toInt());
}

// Applies the format to the selection, or to the word under the cursor when
// nothing is selected, and to the text typed next.
void RichTextControl::mergeFormat(const QTextCharFormat &format)
{
    QTextCursor cursor = d->edit->textCursor();
    // The word is selected on a copy of the cursor, so the user's own cursor stays where it was.
    if (!cursor.hasSelection())
        cursor.select(QTextCursor::WordUnderCursor);
    cursor.mergeCharFormat(format);
    // Needed besides the line above: with nothing selected, this sets the format of the text typed
    // next.
    d->edit->mergeCurrentCharFormat(format);
}

void RichTextControl::updateCharTools()
{
    d->updating = true;
    const QTextCharFormat format = d->edit->currentCharFormat();
    // DemiBold and heavier count as bold, so text from a file with a semi-bold weight also shows
    // the button pressed.
    action(Tool::Bold)->setChecked(format.fontWeight() >= QFont::DemiBold);
    action(Tool::Italic)->setChecked(format.fontItalic());
    action(Tool::Underline)->setChecked(format.fontUnderline());
    const QStringList families = format.fontFamilies().toStringList();
    const QFont font = format.font();
    // Text that names no family shows the document's default font; where several are named, the
    // first is shown.
    d->fontName->setCurrentFont(families.isEmpty() ? d->edit->document()->defaultFont() : QFont(families.first()));
    // The format gives 0 when no point size is set, and then the size comes from the resolved
    // font.
    const qreal size = format.fontPointSize() > 0 ? format.fontPointSize() : font.pointSizeF();
    // Set as text and not by index, so a size that is missing from the list can be shown too.
    d->fontSize->setCurrentText(QString::number(size));
    const int charset = format.hasProperty(exchange::FontCharsetProperty)
                            ? format.intProperty(exchange::FontCharsetProperty)
                            : exchange::DefaultFontCharset;
    const int index = d->charset->findData(charset);
    // A character set that is not in the table leaves the box on its earlier entry.
    if (index >= 0)
        d->charset->setCurrentIndex(index);
    d->updating = false;
}

void RichTextControl::updateParagraphTools()
{
    d->updating = true;
    const QTextCursor cursor = d->edit->textCursor();
    const Qt::Alignment alignment = d->edit->alignment();
    // A single check is enough, as the exclusive group releases the button that was pressed
    // before. An alignment that matches no test counts as left.
    if (alignment & Qt::AlignHCenter)
        action(Tool::AlignCenter)->setChecked(true);
    else if (alignment & Qt::AlignJustify)
        action(Tool::AlignJustify)->setChecked(true);
    else if (alignment & (Qt::AlignRight | Qt::AlignTrailing))
        action(Tool::AlignRight)->setChecked(true);
    else
        action(Tool::AlignLeft)->setChecked(true);
    QTextList *list = cursor.currentList();
    action(Tool::Bullets)->setChecked(list != nullptr);
    // Outside a list the box keeps its last style, which the bullets switch will use next. A style
    // that is missing from the table leaves it unchanged too.
    if (list) {
        for (int i = 0; i < 6; ++i) {
            if (bulletStyles[i] == list->format().style())
                d->bulletStyle->setCurrentIndex(i);
        }
    }
    d->updating = false;
}

} // namespace ui
