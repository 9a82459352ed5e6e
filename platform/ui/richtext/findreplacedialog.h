#pragma once
// The find and the find-and-replace dialog of the rich-text editor: one
// modeless dialog that asks the editor to find, replace or replace all.

#include <QtWidgets/QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace ui {

class RichTextControl;

namespace Internal {

class FindReplaceDialog : public QDialog
{
    Q_OBJECT

public:
    FindReplaceDialog(RichTextControl *editor, bool replace);

    QLineEdit *findEdit() const { return m_find; }
    QLineEdit *replaceEdit() const { return m_replace; }
    QCheckBox *wholeWordBox() const { return m_wholeWord; }
    QCheckBox *matchCaseBox() const { return m_matchCase; }
    QPushButton *findNextButton() const { return m_findNext; }
    QPushButton *replaceButton() const { return m_replaceOne; }
    QPushButton *replaceAllButton() const { return m_replaceAll; }

private:
    void findNext();
    void replaceOne();
    void replaceAll();

    RichTextControl *m_editor;
    QLineEdit *m_find;
    QLineEdit *m_replace;
    QCheckBox *m_wholeWord;
    QCheckBox *m_matchCase;
    QPushButton *m_findNext;
    QPushButton *m_replaceOne;
    QPushButton *m_replaceAll;
};

} // namespace Internal
} // namespace ui
