#pragma once
// The small window "PREUZIMANJE U TOKU..." a take-over of linear scores runs
// under, one request or a range: the animal at work (20 characters) and its
// request number, shown as soon as the result row names them.

#include "krave/linear/kravetakeover.h"

#include <QtWidgets/QWidget>

class QLabel;

namespace krave::linear {

class TakeOverProgress : public QWidget
{
public:
    explicit TakeOverProgress(QWidget *parent = nullptr);

    // The hooks with `working` filled in to show the animal and the request.
    TakeOverHooks hooks(TakeOverHooks hooks = {});

private:
    QLabel *m_animal = nullptr;
    QLabel *m_request = nullptr;
};

} // namespace krave::linear
