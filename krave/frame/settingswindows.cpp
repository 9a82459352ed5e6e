#include "settingswindows.h"

#include "framerights.h"
#include "recordform.h"
#include "simplebrowse.h"

#include "krave_dict/owners.h"

#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/procedureregistry.h"

#include <QtGui/QIntValidator>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTableWidget>

namespace krave {

namespace {

class BrowseParamet : public Internal::SimpleBrowse
{
public:
    explicit BrowseParamet(const ui::ProcedureCall &call)
        : SimpleBrowse(call, QStringLiteral("UpdateParamet"))
    {
    }

protected:
    bool open() override
    {
        if (!administratorMayProceed() || !session()->access<Paramet>().open())
            return false;
        Internal::SimpleList *list = makeList(QString::fromUtf8("PODEŠAVANJE"), QStringLiteral("&1) RB"),
                                              {{QStringLiteral("RB"), Qt::AlignRight},
                                               {QStringLiteral("Opis")},
                                               {QStringLiteral("Parametar")}});
        list->table()->setToolTip(QStringLiteral("Browsing the Paramet file"));
        addRequestButton(QStringLiteral("&View"), ui::RequestCode::View);
        addRequestButton(QStringLiteral("&Insert"), ui::RequestCode::Insert);
        addRequestButton(QStringLiteral("&Change"), ui::RequestCode::Change);
        addRequestButton(QStringLiteral("&Delete"), ui::RequestCode::Delete);
        addCloseAndHelp();
        list->addNotice(
            QString::fromUtf8("IZMENE KOJE STE UNELI BIĆE AKTIVIRANE TEK PRI SLEDEĆEM ULASKU U PROGRAM!"));
        return true;
    }

    void close() override { session()->access<Paramet>().close(); }

    QList<Internal::SimpleList::Row> rows() override
    {
        QList<Internal::SimpleList::Row> rows;
        data::TableAccess &table = session()->access<Paramet>();
        const Paramet &row = session()->record<Paramet>();
        for (data::Result r = table.first(Paramet::Key::Po_RB); r; r = table.next())
            rows << Internal::SimpleList::Row{int(row.RB), {QStringLiteral("%1").arg(row.RB, 2), row.OPIS, row.PODACI}};
        return rows;
    }

    bool fetch(const QVariant &key) override
    {
        session()->record<Paramet>().RB = qint16(key.toInt());
        return bool(session()->access<Paramet>().fetch(Paramet::Key::Po_RB));
    }
};

class UpdateParamet : public Internal::RecordForm
{
public:
    using RecordForm::RecordForm;

protected:
    bool buildFields(QWidget *page, QFormLayout *form) override
    {
        if (!administratorMayProceed() || !session() || !session()->access<Paramet>().open())
            return false;
        m_opened = true;
        Paramet &row = session()->record<Paramet>();
        if (formRequest() == ui::RequestCode::Insert)
            session()->access<Paramet>().clearBuffer();
        m_number = new QLineEdit(formRequest() == ui::RequestCode::Insert ? QString() : QString::number(row.RB), page);
        m_number->setObjectName(QStringLiteral("PAR_RB"));
        m_number->setValidator(new QIntValidator(-32768, 32767, m_number));
        m_caption = new QLineEdit(row.OPIS, page);
        m_caption->setObjectName(QStringLiteral("PAR_OPIS"));
        m_caption->setMaxLength(20);
        m_value = new QLineEdit(row.PODACI, page);
        m_value->setObjectName(QStringLiteral("PAR_PODACI"));
        m_value->setMaxLength(64);
        for (QLineEdit *entry : {m_number, m_caption, m_value})
            entry->setReadOnly(!isEditable());
        form->addRow(QStringLiteral("RB:"), m_number);
        form->addRow(QStringLiteral("Opis:"), m_caption);
        form->addRow(QStringLiteral("Parametar"), m_value);
        return true;
    }

    bool save() override
    {
        data::TableAccess &table = session()->access<Paramet>();
        if (isDelete()) {
            const data::Result removed = table.remove();
            return removed ? true : refused(removed);
        }
        Paramet &row = session()->record<Paramet>();
        row.RB = qint16(m_number->text().toInt());
        row.OPIS = m_caption->text().trimmed();
        row.PODACI = m_value->text().trimmed();
        const data::Result written = formRequest() == ui::RequestCode::Insert ? table.insert() : table.update();
        return written ? true : refused(written);
    }

    void shutdown() override
    {
        if (m_opened)
            session()->access<Paramet>().close();
    }

private:
    QLineEdit *m_number = nullptr;
    QLineEdit *m_caption = nullptr;
    QLineEdit *m_value = nullptr;
    bool m_opened = false;
};

} // namespace

void registerSettingsWindows(ui::ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("BrowseParamet"), ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 [](const ui::ProcedureCall &call) { return (new BrowseParamet(call))->execute(); });
    registry.add(QStringLiteral("UpdateParamet"), ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) { return (new UpdateParamet(call))->execute(); });
}

} // namespace krave
