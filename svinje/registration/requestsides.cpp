#include "requestsides.h"

#include "svinje/frame/messages.h"

#include "platform/ui/messagebox.h"

#include <QtGui/QKeySequence>
#include <QtGui/QShortcut>
#include <QtWidgets/QWidget>

using namespace Qt::StringLiterals;

namespace svinje::requestsides {

QShortcut *clearKey(QWidget *window)
{
    auto *key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_D), window);
    key->setObjectName(u"clearKey"_s);
    key->setContext(Qt::WindowShortcut);
    return key;
}

void recountOnClose(data::Session &session, RequestSex sex, qint32 number, const QString &owner, QWidget *window)
{
    const common::requests::StepResult r = recount(session, sex, number, owner);
    if (!r.ok())
        tell(window, r.message());
}

bool confirmClearAll(QWidget *window)
{
    return ui::MessageBox::ask(u"Brisanje svih stavki zahteva?"_s, u"BRISANJE STAVKI"_s, u"DA|NE"_s, 2, window);
}

} // namespace svinje::requestsides
