#pragma once
// The page of a form or dialog with many fields: it asks for all of its
// content's size, so that the window opens showing every field when the
// screen has room, and scrolls inside the window when it has not (the
// window's buttons stay in view below it).

#include <QtWidgets/QScrollArea>

namespace ui {

class FitScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit FitScrollArea(QWidget *content, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};

// How many side-by-side columns of prompt and field a page of `rows` fields
// is laid out in: one up to a dozen, then as many as keep each column short
// (at most three, which a 1366-pixel screen still holds beside each other).
int fieldColumnsFor(int rows);

} // namespace ui
