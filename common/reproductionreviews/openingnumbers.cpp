#include "openingnumbers.h"

#include "platform/data/fieldvalue.h"
#include "platform/data/session.h"
#include "platform/data/tabledef.h"
#include "platform/ui/appstate.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/procedureregistry.h"

namespace common::reviews {

namespace {

const data::TableDef &openingTable(data::Session &session)
{
    return *session.dictionary().table("PSPLOD");
}

int openingField(const data::TableDef &table, const char *name)
{
    return table.fieldIndex(name);
}

class OpeningNumbersList : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &d) override
    {
        const data::TableDef &t = openingTable(*session());
        d.primary = &t;
        d.title = QStringLiteral("POČETNO STANJE (BROJ KRAVA)");
        d.form = QStringLiteral("UpdatePSPLOD");
        d.order(QStringLiteral("&1) GODINA"), t.keyIndex("PO_GODINI"));
        d.column(QStringLiteral("GODINA"), openingField(t, "GODINA"), QStringLiteral("@n04"));
        d.column(QStringLiteral("ROO"), openingField(t, "SH_SLUZBE"), QStringLiteral("@n02"));
        d.column(QStringLiteral("RASA"), openingField(t, "RASA"), QStringLiteral("@s3"));
        d.column(QStringLiteral("BROJ GRLA"), openingField(t, "UKUPNO"), QStringLiteral("@n-14"));
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        d.queryButton.clear();
    }
};

class OpeningNumberForm : public ui::FormWindow
{
public:
    OpeningNumberForm(const ui::ProcedureCall &call, QString yearSetting, QString breedPicture)
        : FormWindow(call), m_yearSetting(std::move(yearSetting)), m_breedPicture(std::move(breedPicture))
    {
    }

protected:
    void declare() override
    {
        const data::TableDef &t = openingTable(*session());
        const data::TableDef &offices = *session()->dictionary().table("Sluzbe");
        setTable(t, QStringLiteral("Form PSPLOD"));
        addTab(QStringLiteral("&1) General"));
        entry(QStringLiteral("GODINA:"), openingField(t, "GODINA"), QStringLiteral("@n04"));
        entry(QStringLiteral("ROO:"), openingField(t, "SH_SLUZBE"), QStringLiteral("@n02"))
            .show(ui::FieldRef{&offices, offices.fieldIndex("NAZIV1")});
        entry(QStringLiteral("RASA:"), openingField(t, "RASA"), m_breedPicture);
        entry(QStringLiteral("BROJ KRAVA:"), openingField(t, "UKUPNO"), QStringLiteral("@n-14"));
    }

    void primeRecord() override
    {
        const data::TableDef &t = openingTable(*session());
        // A year setting the field cannot hold leaves the year for the user to type.
        if (!data::setFieldValue(t, session()->buffer(t), openingField(t, "GODINA"),
                                 ui::AppState::instance().setting(m_yearSetting).trimmed().toInt()))
            return;
    }

private:
    QString m_yearSetting;
    QString m_breedPicture;
};

} // namespace

void registerOpeningNumbers(ui::ProcedureRegistry &registry, const QString &yearSetting, const QString &breedPicture)
{
    registry.add(QStringLiteral("PSzaPlodnost"), ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 [](const ui::ProcedureCall &call) { return (new OpeningNumbersList(call))->execute(); });
    registry.add(QStringLiteral("UpdatePSPLOD"), ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                 [yearSetting, breedPicture](const ui::ProcedureCall &call) {
                     return (new OpeningNumberForm(call, yearSetting, breedPicture))->execute();
                 });
}

} // namespace common::reviews
