#include "simplebrowse.h"

#include "platform/ui/frame.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QPushButton>

namespace krave::Internal {

SimpleBrowse::SimpleBrowse(const ui::ProcedureCall &call, const QString &formName)
    : WindowController(call, ui::ProcedureKind::ListWindow)
    , m_formName(formName)
{
}

int SimpleBrowse::startup()
{
    if (!session() || !open())
        return 1;
    m_open = true;
    if (m_list) {
        reload();
        setWidget(m_list);
    }
    return 0;
}

void SimpleBrowse::shutdown()
{
    if (m_open)
        close();
    m_open = false;
}

SimpleList *SimpleBrowse::makeList(const QString &title, const QString &tab,
                                   const QList<SimpleList::Column> &columns)
{
    m_list = new SimpleList(tab, columns);
    m_list->setWindowTitle(title);
    QObject::connect(m_list, &SimpleList::activated, this, [this] { runForm(ui::RequestCode::Change); });
    QObject::connect(m_list, &SimpleList::tabChanged, this, [this] { reload(m_list->currentKey()); });
    return m_list;
}

void SimpleBrowse::addRequestButton(const QString &text, ui::RequestCode request)
{
    QPushButton *button = m_list->addButton(text, QString(text).remove(u'&').toLower());
    QObject::connect(button, &QPushButton::clicked, this, [this, request] { runForm(request); });
}

void SimpleBrowse::addCloseAndHelp()
{
    finishOn(m_list->addButton(QStringLiteral("&Close"), QStringLiteral("close")), ui::ResponseCode::Completed);
    m_list->addButton(QStringLiteral("&Help"), QStringLiteral("help"))->setEnabled(false);
}

void SimpleBrowse::reload(const QVariant &keep)
{
    m_list->setRows(rows(), keep);
}

void SimpleBrowse::runForm(ui::RequestCode request)
{
    const QVariant key = m_list->currentKey();
    if (request != ui::RequestCode::Insert && (!key.isValid() || !fetch(key)))
        return;
    ui::ProcedureRegistry &registry = call().frame ? call().frame->procedures() : ui::ProcedureRegistry::program();
    registry.call(m_formName, request, call(), window());
    reload(key);
}

} // namespace krave::Internal
