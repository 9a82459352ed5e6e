#pragma once
// The page of a form or dialog with many fields: it asks for all of its
// content's size, so that the window opens showing every field when the
// screen has room, and scrolls inside the window when it has not (the
// window's buttons stay in view below it). Fields shown later (a period that
// a check box opens) make the window taller when the page no longer holds
// them, as far as the desktop allows.

#include <QtWidgets/QScrollArea>

namespace ui {

class FitScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit FitScrollArea(QWidget *content, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void growForContent();

    int m_contentHeight = -1;   // the content's height hint when last looked at
};

// How many side-by-side columns of prompt and field a page of `rows` fields
// is laid out in: one up to a dozen, then as many as keep each column short
// (at most three, which a 1366-pixel screen still holds beside each other).
int fieldColumnsFor(int rows);

} // namespace ui
