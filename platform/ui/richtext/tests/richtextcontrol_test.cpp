/*
 * Drives the rich-text editor, its find and replace dialogs and its window through their own
 * buttons, actions and boxes, then checks the resulting document, the RTF and the files on disk.
 * Small helpers turn a piece of visible text into a document position, so a test names the word it
 * edits or inspects. The usual path is RTF text into an editor, edits through the toolbar, a save,
 * and a load into a second editor that shares nothing with the first but the file. File dialogs
 * and message boxes are answered in code by process-wide hooks, which have to be in place before
 * the action that opens them and gone before the next test.
 */
#include "platform/ui/richtext/findreplacedialog.h"
#include "platform/ui/richtext/richtextcontrol.h"
#include "platform/ui/richtext/richtextwindow.h"

#include "platform/core/atomicfile.h"
#include "platform/exchange/richtext.h"
#include "platform/ui/filedialogs.h"
#include "platform/ui/messagebox.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtGui/QAction>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtGui/QTextList>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFontComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QToolButton>

#include <gtest/gtest.h>

using ui::RichTextControl;
using Tool = ui::RichTextControl::Tool;

namespace {


// Selects `length` characters from `position`, the way the user drags.
void select(RichTextControl &editor, int position, int length)
{
    // textCursor() hands out a copy, so nothing moves on screen until setTextCursor() puts it
    // back. The first setPosition() drops the old anchor; the second keeps it and stretches the
    // selection. A length of 0 leaves a bare cursor.
    QTextCursor c = editor.textEdit()->textCursor();
    c.setPosition(position);
    c.setPosition(position + length, QTextCursor::KeepAnchor);
    editor.textEdit()->setTextCursor(c);
}

// An offset in the plain text serves as a document position because a paragraph end counts as one
// character in both. In templateRtf the first line has 17 characters and its end is position 17,
// so "Zaključen" starts at 18. Gives the first match, or -1 when there is none.
int indexOf(const RichTextControl &editor, const QString &text)
{
    return int(editor.document()->toPlainText().indexOf(text));
}

void selectText(RichTextControl &editor, const QString &text)
{
    const int at = indexOf(editor, text);
    // ASSERT_GE needs a function returning void and leaves only this helper: the test is marked
    // failed, but its next lines still run with the old selection.
    ASSERT_GE(at, 0) << text.toStdString();
    select(editor, at, int(text.size()));
}

// One character past the start puts the cursor inside the word, clear of the paragraph boundary,
// with nothing selected. The text has to be present: a miss gives -1 + 1 = 0, the start of the
// document.
void placeCursorIn(RichTextControl &editor, const QString &text)
{
    select(editor, indexOf(editor, text) + 1, 0);
}

// QTextCursor::charFormat() describes the character before the cursor, hence the + 1: for "br." at
// 7 the cursor stands at 8 and the format is that of "b". Only the first letter of the text is
// looked at.
QTextCharFormat formatOf(const RichTextControl &editor, const QString &text)
{
    QTextCursor c(editor.document());
    c.setPosition(indexOf(editor, text) + 1);
    return c.charFormat();
}

// No + 1 is needed here, since a block's first position already belongs to it.
QTextBlock blockOf(const RichTextControl &editor, const QString &text)
{
    return editor.document()->findBlock(indexOf(editor, text));
}

// Finds the colour by its menu text and triggers the action without opening the menu. It works on
// the current selection, so select the text first.
void chooseColor(QToolButton *button, const QString &name)
{
    for (QAction *a : button->menu()->actions()) {
        if (a->text() == name) {
            a->trigger();
            return;
        }
    }
    // Reached only when no entry has that name. FAIL() also returns from this helper alone, not
    // from the calling test.
    FAIL() << "no colour " << name.toStdString();
}

// The bytes are in code page 1250, where \'e8 is č and \'f0 is đ. \fs counts half points, so \fs20
// is 10 points, the size later expected of unedited text. The \par after "kraj" ends that
// paragraph and is not expected to add an empty one.
const char *const templateRtf =
    "{\\rtf1\\ansi\\ansicpg1250{\\fonttbl{\\f0\\fnil\\fcharset238 DejaVu Sans;}}"
    "\\pard\\f0\\fs20 UGOVOR br. U.BROJ\\par "
    "Zaklju\\'e8en izme\\'f0u U.OOO i U.IME\\par "
    "prva obaveza\\par "
    "druga obaveza\\par "
    "kraj\\par}";

// Loads a stored text, edits it through the toolbar, saves, reloads in a new
// editor and checks that every edit came back.
TEST(RichTextControl, EditsSurviveSaveAndReload)
{
    RichTextControl editor;
    editor.resize(800, 600);
    editor.show();
    editor.setRtf(templateRtf);
    ASSERT_EQ(editor.document()->toPlainText(),
              QString::fromUtf8("UGOVOR br. U.BROJ\nZaključen između U.OOO i U.IME\nprva obaveza\n"
                                "druga obaveza\nkraj"));
    // Loading does not count as an edit, which makes the later check that the edits set the flag
    // meaningful.
    EXPECT_FALSE(editor.isModified());

    selectText(editor, QStringLiteral("UGOVOR"));
    editor.action(Tool::Bold)->trigger();
    selectText(editor, QString::fromUtf8("Zaključen"));
    editor.action(Tool::Italic)->trigger();
    selectText(editor, QString::fromUtf8("između"));
    editor.action(Tool::Underline)->trigger();
    selectText(editor, QStringLiteral("U.OOO"));
    chooseColor(editor.textColorButton(), QStringLiteral("Red"));
    selectText(editor, QStringLiteral("U.IME"));
    chooseColor(editor.backgroundColorButton(), QStringLiteral("Yellow"));
    selectText(editor, QStringLiteral("br."));
    editor.fontSizeBox()->setCurrentText(QStringLiteral("14"));
    // textActivated is sent by Qt only when a user picks an entry, not by setCurrentText(), so the
    // test sends it by hand; otherwise the new size would never reach the selection through that
    // signal.
    emit editor.fontSizeBox()->textActivated(QStringLiteral("14"));
    // Alignment belongs to the paragraph, so a bare cursor anywhere inside it is enough.
    placeCursorIn(editor, QStringLiteral("UGOVOR"));
    editor.action(Tool::AlignCenter)->trigger();
    placeCursorIn(editor, QStringLiteral("kraj"));
    editor.action(Tool::AlignRight)->trigger();

    // Both obligations become a numbered list.
    select(editor, indexOf(editor, QStringLiteral("prva")), 0);
    {
        QTextCursor c = editor.textEdit()->textCursor();
        // The anchor stays at "prva" (49) and the cursor goes to 62 + 2 = 64, past the paragraph
        // end at 61. The selection therefore touches both paragraphs, though it covers only two
        // letters of the second.
        c.setPosition(indexOf(editor, QStringLiteral("druga")) + 2, QTextCursor::KeepAnchor);
        editor.textEdit()->setTextCursor(c);
    }
    // Entry 1 is "Arabic numbers". It is chosen before Bullets is triggered, so the new list is
    // expected to be decimal.
    editor.bulletStyleBox()->setCurrentIndex(1);
    editor.action(Tool::Bullets)->trigger();
    EXPECT_TRUE(editor.action(Tool::Bullets)->isChecked());
    EXPECT_TRUE(editor.isModified());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ugovor.rtf"));
    ASSERT_TRUE(editor.saveFile(path)) << editor.errorString().toStdString();
    // A successful save clears the modified flag; the window's question on closing depends on
    // this.
    EXPECT_FALSE(editor.isModified());

    RichTextControl reloaded;
    ASSERT_TRUE(reloaded.openFile(path));
    EXPECT_EQ(reloaded.document()->toPlainText(), editor.document()->toPlainText());
    EXPECT_EQ(formatOf(reloaded, QStringLiteral("UGOVOR")).fontWeight(), QFont::Bold);
    // The neighbouring words are checked as well, so a format that spreads past its selection on
    // saving or loading is caught.
    EXPECT_NE(formatOf(reloaded, QStringLiteral("U.BROJ")).fontWeight(), QFont::Bold);
    EXPECT_DOUBLE_EQ(formatOf(reloaded, QStringLiteral("br.")).fontPointSize(), 14);
    EXPECT_DOUBLE_EQ(formatOf(reloaded, QStringLiteral("U.BROJ")).fontPointSize(), 10);
    EXPECT_TRUE(formatOf(reloaded, QString::fromUtf8("Zaključen")).fontItalic());
    EXPECT_TRUE(formatOf(reloaded, QString::fromUtf8("između")).fontUnderline());
    EXPECT_FALSE(formatOf(reloaded, QStringLiteral("U.IME")).fontUnderline());
    EXPECT_EQ(formatOf(reloaded, QStringLiteral("U.OOO")).foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(formatOf(reloaded, QStringLiteral("U.IME")).background().color(), QColor(255, 255, 0));
    // alignment() may carry vertical or other flags, so only the horizontal bits are compared.
    EXPECT_EQ(blockOf(reloaded, QStringLiteral("UGOVOR")).blockFormat().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignHCenter);
    EXPECT_TRUE(blockOf(reloaded, QStringLiteral("kraj")).blockFormat().alignment() & Qt::AlignRight);
    QTextList *list = blockOf(reloaded, QStringLiteral("prva")).textList();
    // ASSERT rather than EXPECT, because the pointer is dereferenced on the next line.
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->format().style(), QTextListFormat::ListDecimal);
    // The same QTextList object means one list of two items. Two lists of one item would look
    // alike in style but would both start at 1.
    EXPECT_EQ(blockOf(reloaded, QStringLiteral("druga")).textList(), list);
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(blockOf(reloaded, QStringLiteral("kraj")).textList(), nullptr);

    // The toolbar follows the cursor.
    placeCursorIn(reloaded, QStringLiteral("druga"));
    EXPECT_TRUE(reloaded.action(Tool::Bullets)->isChecked());
    EXPECT_EQ(reloaded.bulletStyleBox()->currentText(), QStringLiteral("Arabic numbers"));
    placeCursorIn(reloaded, QStringLiteral("UGOVOR"));
    EXPECT_TRUE(reloaded.action(Tool::AlignCenter)->isChecked());
    EXPECT_TRUE(reloaded.action(Tool::Bold)->isChecked());

    // Saving what was reloaded gives the same text.
    EXPECT_EQ(reloaded.rtf(), editor.rtf());
}

TEST(RichTextControl, BulletsOffAutomaticColourAndCharset)
{
    RichTextControl editor;
    // The list is written in the older form, with \pntext holding the visible mark and \pn
    // describing it. The colour table opens with an empty entry 0, so \cf1 is the blue one.
    editor.setRtf("{\\rtf1\\ansi{\\colortbl ;\\red0\\green0\\blue255;}\\pard{\\pntext\\'b7\\tab}"
                  "{\\*\\pn\\pnlvlblt{\\pntxtb\\'b7}}\\cf1 plavo\\par}");
    ASSERT_NE(editor.document()->begin().textList(), nullptr);
    placeCursorIn(editor, QStringLiteral("plavo"));
    // The paragraph is already in a list, so the trigger takes it out. The indent must return to 0
    // too, or the text would stay shifted without its mark.
    editor.action(Tool::Bullets)->trigger();
    EXPECT_EQ(editor.document()->begin().textList(), nullptr);
    EXPECT_EQ(editor.document()->begin().blockFormat().indent(), 0);

    selectText(editor, QStringLiteral("plavo"));
    EXPECT_EQ(formatOf(editor, QStringLiteral("plavo")).foreground().color(), QColor(0, 0, 255));
    chooseColor(editor.textColorButton(), QStringLiteral("Automatic"));
    // "Automatic" removes the colour property altogether instead of setting black, so the text has
    // no colour of its own.
    EXPECT_FALSE(formatOf(editor, QStringLiteral("plavo")).hasProperty(QTextFormat::ForegroundBrush));

    selectText(editor, QStringLiteral("plavo"));
    // 204 is the charset number kept as the entry's data, not its place in the box; findData()
    // gives the place, or -1 if the charset is not offered.
    const int cyrillic = editor.charsetBox()->findData(204);
    ASSERT_GE(cyrillic, 0);
    editor.charsetBox()->setCurrentIndex(cyrillic);
    // Like textActivated, activated is not sent when code changes the index.
    emit editor.charsetBox()->activated(cyrillic);
    // Qt's character format has no charset field, so the number travels as a custom property
    // shared with the RTF reader and writer, and comes out as \fcharset204.
    EXPECT_EQ(formatOf(editor, QStringLiteral("plavo")).intProperty(exchange::FontCharsetProperty), 204);
    EXPECT_TRUE(editor.rtf().contains("\\fcharset204"));
}

TEST(RichTextControl, KeysWorkInTheText)
{
    RichTextControl editor;
    editor.show();
    editor.activateWindow();
    editor.textEdit()->setFocus();
    // Showing and activating take effect through the event loop, so pending events are handled
    // before the key is sent; Qt matches a shortcut only in the active window.
    QApplication::processEvents();
    editor.setRtf("{\\rtf1\\ansi jedan dva\\par}");
    selectText(editor, QStringLiteral("dva"));
    QTest::keyClick(editor.textEdit(), Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(formatOf(editor, QStringLiteral("dva")).fontWeight(), QFont::Bold);
    EXPECT_NE(formatOf(editor, QStringLiteral("jedan")).fontWeight(), QFont::Bold);
}

// View mode splits the tools: 13 actions and the choosers are switched off, while the 8 paragraph
// and character format actions stay enabled. A tool added to the editor belongs in one of the two
// lists here.
TEST(RichTextControl, ViewModeDisablesTheEditingTools)
{
    RichTextControl editor;
    editor.setViewMode(true);
    for (Tool tool : {Tool::New, Tool::Open, Tool::Save, Tool::Print, Tool::Find, Tool::Replace, Tool::Cut,
                      Tool::Copy, Tool::Paste, Tool::Undo, Tool::Redo, Tool::TabStops, Tool::Indents})
        EXPECT_FALSE(editor.action(tool)->isEnabled()) << int(tool);
    for (Tool tool : {Tool::AlignLeft, Tool::AlignCenter, Tool::AlignRight, Tool::AlignJustify, Tool::Bullets,
                      Tool::Bold, Tool::Italic, Tool::Underline})
        EXPECT_TRUE(editor.action(tool)->isEnabled()) << int(tool);
    EXPECT_FALSE(editor.bulletStyleBox()->isEnabled());
    EXPECT_FALSE(editor.fontNameBox()->isEnabled());
    EXPECT_FALSE(editor.fontSizeBox()->isEnabled());
    EXPECT_FALSE(editor.charsetBox()->isEnabled());
    EXPECT_FALSE(editor.textColorButton()->isEnabled());
    EXPECT_FALSE(editor.backgroundColorButton()->isEnabled());
    editor.setViewMode(false);
    EXPECT_TRUE(editor.action(Tool::New)->isEnabled());
    EXPECT_TRUE(editor.fontNameBox()->isEnabled());
    // With NoContextMenu the text edit shows no menu of its own and Qt leaves a right click to the
    // parent widget.
    EXPECT_EQ(editor.textEdit()->contextMenuPolicy(), Qt::NoContextMenu);
}

TEST(RichTextControl, ToolbarChoicesAreTheStandardOnes)
{
    RichTextControl editor;
    QStringList styles;
    for (int i = 0; i < editor.bulletStyleBox()->count(); ++i)
        styles << editor.bulletStyleBox()->itemText(i);
    // The order counts as much as the names, since the save and reload test picks the style by
    // index.
    EXPECT_EQ(styles, (QStringList{QStringLiteral("Bullets"), QStringLiteral("Arabic numbers"),
                                   QStringLiteral("Lower letters"), QStringLiteral("Upper letters"),
                                   QStringLiteral("Lower Roman numbers"), QStringLiteral("Upper Roman numbers")}));
    QStringList sizes;
    for (int i = 0; i < editor.fontSizeBox()->count(); ++i)
        sizes << editor.fontSizeBox()->itemText(i);
    EXPECT_EQ(sizes.join(u','), QStringLiteral("8,9,10,11,12,14,16,18,20,22,24,26,28,36,48,72"));
    const QList<QAction *> colours = editor.textColorButton()->menu()->actions();
    // "Automatic" and 16 colours. The size is asserted before first() is called, which must not
    // run on an empty list.
    ASSERT_EQ(colours.size(), 17);
    EXPECT_EQ(colours.first()->text(), QStringLiteral("Automatic"));
    // The tools' names as the forms that carry the editor give them.
    QStringList tools;
    // The order here has to match the joined string of names below, 21 in both.
    for (Tool t : {Tool::New, Tool::Open, Tool::Save, Tool::Print, Tool::Find, Tool::Replace, Tool::Cut, Tool::Copy,
                   Tool::Paste, Tool::Undo, Tool::Redo, Tool::TabStops, Tool::Indents, Tool::AlignLeft,
                   Tool::AlignCenter, Tool::AlignRight, Tool::AlignJustify, Tool::Bullets, Tool::Bold, Tool::Italic,
                   Tool::Underline})
        tools << editor.action(t)->text();
    EXPECT_EQ(tools.join(u'|'), QStringLiteral("New|Open|Save|Print|Find|Find and Replace|Cut|Copy|Paste|Undo|Redo|"
                                               "Tab stops|Paragraph indents|Left|Center|Right|Justify|"
                                               "Bullets and numbering|Bold|Italic|Underline"));
    EXPECT_EQ(editor.textColorButton()->text(), QStringLiteral("Font color"));
    EXPECT_EQ(editor.backgroundColorButton()->text(), QStringLiteral("Highlight"));
    // The lists are named by their tips.
    EXPECT_EQ(QStringList({editor.bulletStyleBox()->toolTip(), editor.fontNameBox()->toolTip(),
                           editor.fontSizeBox()->toolTip(), editor.charsetBox()->toolTip()})
                  .join(u'|'),
              QStringLiteral("Bullets styles|Font name|Font size|Font charset"));
}

// The dialogs behind the tools speak Serbian.
TEST(RichTextControl, DialogsBehindTheToolsAreInSerbian)
{
    RichTextControl editor;
    // The second argument decides the kind of dialog: false only finds, true also replaces, with
    // its own title and buttons. The & in a button's text marks the shortcut letter and is part of
    // text().
    ui::Internal::FindReplaceDialog find(&editor, false);
    EXPECT_EQ(find.windowTitle(), QString::fromUtf8("Traži"));
    EXPECT_EQ(find.findNextButton()->text(), QString::fromUtf8("&Traži dalje"));
    ui::Internal::FindReplaceDialog replace(&editor, true);
    EXPECT_EQ(replace.windowTitle(), QString::fromUtf8("Traži i zameni"));
    EXPECT_EQ(replace.replaceButton()->text(), QString::fromUtf8("&Zameni"));
    EXPECT_EQ(replace.replaceAllButton()->text(), QString::fromUtf8("Zameni &sve"));
    // The recorder must exist before the click: it keeps the message and answers it with the given
    // button number, so the test does not wait for a user.
    ui::MessageRecorder recorder(1);
    find.findEdit()->setText(QStringLiteral("nema"));
    find.findNextButton()->click();
    ASSERT_EQ(recorder.messages().size(), 1);
    EXPECT_EQ(recorder.messages().first().text, QString::fromUtf8("Tekst „nema“ nije nađen."));
}

// Find and replace through the dialog: replace-all of whole words ignoring
// case, then undo in one step.
TEST(RichTextControl, FindAndReplaceDialog)
{
    RichTextControl editor;
    editor.setRtf(templateRtf);
    const QString before = editor.document()->toPlainText();
    ui::Internal::FindReplaceDialog dialog(&editor, true);
    // Typed in lower case while the document has "U.IME": the hit shows that case is ignored
    // unless asked for.
    dialog.findEdit()->setText(QStringLiteral("u.ime"));
    dialog.replaceEdit()->setText(QString::fromUtf8("Petrović Ana"));
    dialog.wholeWordBox()->setChecked(true);
    dialog.replaceAllButton()->click();
    EXPECT_EQ(editor.document()->toPlainText(),
              QString::fromUtf8("UGOVOR br. U.BROJ\nZaključen između U.OOO i Petrović Ana\nprva obaveza\n"
                                "druga obaveza\nkraj"));
    // A single undo() must bring the old text back, so the replacement has to be one undo step.
    editor.textEdit()->undo();
    EXPECT_EQ(editor.document()->toPlainText(), before);

    dialog.findEdit()->setText(QStringLiteral("obaveza"));
    dialog.findNextButton()->click();
    EXPECT_EQ(editor.textEdit()->textCursor().selectedText(), QStringLiteral("obaveza"));
    dialog.replaceEdit()->setText(QStringLiteral("dužnost"));
    // Replace changes the selected hit and moves on to the next: the word after "prva" becomes the
    // new one, and the selection then holds the "obaveza" after "druga".
    dialog.replaceButton()->click();
    EXPECT_TRUE(editor.document()->toPlainText().contains(QString::fromUtf8("prva dužnost")));
    EXPECT_EQ(editor.textEdit()->textCursor().selectedText(), QStringLiteral("obaveza"));

    // Not whole words: parts of words are replaced too.
    EXPECT_EQ(editor.replaceAll(QStringLiteral("U."), QStringLiteral("V."), false, true), 3);
    // "V.OOO" exists only because of the call above, so these two lines cannot change places.
    EXPECT_EQ(editor.replaceAll(QStringLiteral("V.OOO"), QString()), 1);
}

TEST(RichTextControl, EmptyTextIsStoredEmpty)
{
    RichTextControl editor;
    editor.setRtf(templateRtf);
    editor.action(Tool::New)->trigger();
    EXPECT_TRUE(editor.document()->isEmpty());
    // An empty document gives no bytes at all, not an RTF shell around nothing, so an emptied text
    // can be told from a filled one by its length.
    EXPECT_TRUE(editor.rtf().isEmpty());
}

// The toolbar's Save and Open go through the program's file dialogs.
TEST(RichTextControl, SaveAndOpenFromTheToolbar)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pismo.rtf"));
    // The answerer is process-wide and holds `path` by reference. It gives the same path to the
    // save and the open dialog.
    ui::FileDialogs::setAnswerer([&](ui::FileDialogs::Kind, const QString &, const QString &) { return path; });
    RichTextControl editor;
    editor.setRtf(templateRtf);
    editor.action(Tool::Save)->trigger();
    EXPECT_EQ(editor.fileName(), path);
    RichTextControl other;
    other.action(Tool::Open)->trigger();
    // Cleared before `path` goes out of scope. Only EXPECT checks stand between setting and
    // clearing, as an ASSERT would leave the test early with the answerer still set.
    ui::FileDialogs::setAnswerer({});
    EXPECT_EQ(other.document()->toPlainText(), editor.document()->toPlainText());
    EXPECT_EQ(other.rtf(), editor.rtf());
}

TEST(RichTextWindow, ClosingWithChangesAsksToSave)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("napomene.rtf"));
    ui::RichTextWindow window;
    window.show();
    window.editor()->textEdit()->insertPlainText(QString::fromUtf8("Izmene u verziji"));
    {
        ui::MessageRecorder recorder(3); // Cancel
        // close() returns false when the window refuses the close event, so Cancel keeps it open
        // with its text.
        EXPECT_FALSE(window.close());
        ASSERT_EQ(recorder.messages().size(), 1);
        EXPECT_EQ(recorder.messages().at(0).text, QStringLiteral("Save changes?"));
    }
    // The text has never had a file, so answering Yes leads on to the file dialog, which needs an
    // answer as well.
    ui::FileDialogs::setAnswerer([&](ui::FileDialogs::Kind, const QString &, const QString &) { return path; });
    {
        ui::MessageRecorder recorder(1); // Yes
        EXPECT_TRUE(window.close());
    }
    ui::FileDialogs::setAnswerer({});
    RichTextControl reloaded;
    ASSERT_TRUE(reloaded.openFile(path));
    EXPECT_EQ(reloaded.document()->toPlainText(), QString::fromUtf8("Izmene u verziji"));
}

TEST(RichTextWindow, OpensAFileAndNamesIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("napomene.rtf"));
    {
        RichTextControl writer;
        writer.setRtf(templateRtf);
        ASSERT_TRUE(writer.saveFile(path));
    }
    ui::RichTextWindow window;
    ASSERT_TRUE(window.openFile(path));
    // The title has the file's name without its folder; the star after it follows the modified
    // flag as soon as text is typed.
    EXPECT_EQ(window.windowTitle(), QStringLiteral("napomene.rtf - Rich Text Editor"));
    window.editor()->textEdit()->insertPlainText(QStringLiteral("x"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("napomene.rtf* - Rich Text Editor"));
    EXPECT_FALSE(window.openFile(dir.filePath(QStringLiteral("missing.rtf"))));
}

// A save the disk cannot take leaves the earlier file whole and says why in
// Serbian; a window closed with such a save stays open with its text.
TEST(RichTextWindow, AFailedSaveKeepsTheEarlierFileAndTheText)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("napomene.rtf"));
    QByteArray earlier;
    {
        RichTextControl writer;
        writer.setRtf(templateRtf);
        ASSERT_TRUE(writer.saveFile(path));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The raw bytes are kept, so the later comparison catches any change to the file, not just
        // one that alters the text.
        earlier = f.readAll();
    }
    ui::RichTextWindow window;
    window.show();
    ASSERT_TRUE(window.openFile(path));
    window.editor()->textEdit()->insertPlainText(QString::fromUtf8("Duža napomena o izmenama"));
    {
        // Saves fail as on a full disk for as long as this object lives; the block's end gives the
        // space back for the last close.
        const core::testing::WriteLimit full(10);
        ui::MessageRecorder recorder(1); // Yes, save
        EXPECT_FALSE(window.close());
        // Two messages in order: the question whether to save, answered Yes, and then the report
        // of the failure, which is at(1).
        ASSERT_EQ(recorder.messages().size(), 2);
        const QString said = recorder.messages().at(1).text;
        EXPECT_TRUE(said.startsWith(QStringLiteral("Datoteka ")) && said.contains(path)) << said.toStdString();
        EXPECT_TRUE(said.contains(QStringLiteral("No space left on device"))) << said.toStdString();
        EXPECT_FALSE(window.editor()->saveFile(path));
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), earlier);
    EXPECT_TRUE(window.editor()->document()->toPlainText().contains(QString::fromUtf8("Duža napomena")));
    // Only the earlier file may be in the folder: a failed save must clean up any partial file it
    // wrote.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("napomene.rtf")}) << "nothing left beside";
    {
        ui::MessageRecorder recorder(1);
        // With room again the same window saves and closes. It already knows its file, so no file
        // dialog has to be answered.
        EXPECT_TRUE(window.close());
    }
}

} // namespace
