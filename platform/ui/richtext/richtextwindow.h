#pragma once
// A window of its own around the rich-text editor, for editing an RTF file
// or a stored text outside a form (version notes, templates opened from a
// folder). Forms embed RichTextControl directly.

#include <QtWidgets/QWidget>

namespace ui {

class RichTextControl;

class RichTextWindow : public QWidget
{
    Q_OBJECT

public:
    explicit RichTextWindow(QWidget *parent = nullptr);
    ~RichTextWindow() override;

    RichTextControl *editor() const;
    bool openFile(const QString &path);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void updateTitle();

    RichTextControl *m_editor;
};

} // namespace ui
