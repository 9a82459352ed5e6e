#pragma once
// The rich-text editor that forms and windows embed for letter and contract
// templates and notes: a toolbar (new, open, save, print, find, replace,
// clipboard, undo, tab stops, indents, alignment, bullets and numbering, font
// name, size and character set, bold, italic, underline, font and background
// colour) over a text area whose content is stored as RTF.
//
//   auto *editor = new ui::RichTextControl(this);
//   editor->setRtf(row.text);            // shows the stored text
//   row.text = editor->rtf();            // empty when nothing is written
//   editor->setViewMode(true);           // a form opened to view

#include <QtGui/QTextListFormat>
#include <QtWidgets/QWidget>

#include <memory>

class QAction;
class QComboBox;
class QFontComboBox;
class QTextDocument;
class QTextEdit;
class QToolBar;
class QToolButton;

namespace ui {

class RichTextControl : public QWidget
{
    Q_OBJECT

public:
    explicit RichTextControl(QWidget *parent = nullptr);
    ~RichTextControl() override;

    // The stored form: RTF, or an empty text for an empty document.
    QByteArray rtf() const;
    // Shows stored text (RTF, or plain text in code page 1250); clears undo
    // and the modified flag.
    void setRtf(const QByteArray &rtf);
    void clear();

    QTextDocument *document() const;
    QTextEdit *textEdit() const;
    bool isModified() const;

    // View mode: the tools that change the document's content or look are
    // disabled (new to paragraph indents, bullet style, font name, size and
    // character set, both colours); alignment, the bullets switch, bold,
    // italic and underline stay enabled.
    void setViewMode(bool viewMode);
    bool isViewMode() const;

    // Replaces every occurrence in the whole text and returns how many were
    // replaced (one undo step). Whole words and ignoring case is the way
    // templates are merged.
    int replaceAll(const QString &find, const QString &replacement, bool wholeWords = true,
                   bool matchCase = false);
    // Selects the next occurrence after the cursor, wrapping round once.
    bool findNext(const QString &find, bool wholeWords = false, bool matchCase = false);

    // Reads or writes an RTF file; false when the file cannot be read or
    // written (errorString() says why).
    bool openFile(const QString &path);
    bool saveFile(const QString &path);
    QString fileName() const;
    QString errorString() const;

    // Formatting of the selection (or of the text typed next), as the
    // toolbar applies it. An invalid colour is "Automatic".
    void setTextColor(const QColor &color);
    void setTextBackground(const QColor &color);
    void setFontCharset(int charset);
    // The current paragraphs as a list of the style, or no list with
    // QTextListFormat::ListStyleUndefined.
    void setListStyle(QTextListFormat::Style style);

    // The sixteen standard colours of the colour menus, in menu order, and
    // their names.
    static QList<QColor> standardColors();
    static QStringList standardColorNames();
    // The font sizes offered: 8 to 72.
    static QList<int> fontSizes();

    // The toolbar's parts, for the windows that arrange them and for tests.
    enum class Tool {
        New, Open, Save, Print, Find, Replace, Cut, Copy, Paste, Undo, Redo, TabStops, Indents,
        AlignLeft, AlignCenter, AlignRight, AlignJustify, Bullets, Bold, Italic, Underline
    };
    QAction *action(Tool tool) const;
    QComboBox *bulletStyleBox() const;
    QFontComboBox *fontNameBox() const;
    QComboBox *fontSizeBox() const;
    QComboBox *charsetBox() const;
    QToolButton *textColorButton() const;
    QToolButton *backgroundColorButton() const;

signals:
    void textChanged();

private:
    void newDocument();
    void openWithDialog();
    void saveWithDialog();
    void print();
    void showFindDialog(bool replace);
    void editTabStops();
    void editIndents();
    void applyAlignment(QAction *action);
    void applyBullets(bool on);
    void applyBulletStyle(int index);
    void applyFontFamily(const QString &family);
    void applyFontSize(const QString &size);
    void applyCharsetIndex(int index);
    void mergeFormat(const QTextCharFormat &format);
    void updateCharTools();
    void updateParagraphTools();
    // The constructor's steps: an action of a bar, the file bar, the format bar.
    QAction *addTool(QToolBar *bar, Tool tool, const QString &text, const QKeySequence &key = {}, bool checkable = false);
    void buildFileBar();
    void buildFormatBar();

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace ui
