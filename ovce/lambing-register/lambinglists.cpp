#include "lambinglists.h"

#include "lambingform.h"
#include "lambingprofile.h"

#include "common/calvings/flockbirthlists.h"
#include "platform/data/dialect.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/report/viewreport.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

using K = ui::ProcedureKind;
using S = ui::SessionUse;

// ---- the register's books ----
ui::ListDeclaration registerBooks()
{
    ui::ListOf<Rase> d;
    d.title = u"IZABERI KNJIGU REGISTRA JAGNJENJA"_s;
    d.order(u"&1) Rasa"_s, Rase::Key::PO_RASI);
    d.column(u"RASA"_s, Rase::F::RASA, u"@s25"_s);
    d.preparation.ask = u"OdDoDatumaReg"_s;
    d.action({.name = u"viewRegister"_s, .text = u"&VIDI REGISTAR JAGNJENJA"_s, .procedure = u"VidiRegistarJagnjenja"_s,
              .withCurrentRow = true});
    return d;
}

} // namespace

QList<QPair<QString, QString>> duplicateLambIds(data::Session &session, qint32 from, qint32 to, QString *error)
{
    QList<QPair<QString, QString>> pairs;
    QStringList ids;
    {
        data::Statement dup(session, u"SELECT ACS FROM {PJAG} WHERE ACS <> '' AND %1 >= 8 AND DATUM >= :from AND "
                                     u"DATUM <= :to GROUP BY ACS HAVING COUNT(*) > 1 ORDER BY ACS"_s
                                         .arg(session.dialect().length(u"ACS"_s)));
        dup.bind(u"from"_s, from);
        dup.bind(u"to"_s, to);
        if (data::Result r = dup.exec(); !r) {
            if (error)
                *error = u"%1# %2"_s.arg(r.error().code()).arg(r.text());
            return pairs;
        }
        while (dup.next())
            ids << dup.value(0).toString();
    }
    QSet<QString> dams;
    for (const QString &id : ids) {
        data::Statement rows(session, u"SELECT IDM FROM {PJAG} WHERE ACS = :id ORDER BY SH_VLASNIKA, TETOVIR_M, DATUM, RECNO"_s);
        rows.bind(u"id"_s, id);
        if (!rows.exec())
            continue;
        while (rows.next()) {
            const QString dam = rows.value(0).toString().trimmed();
            if (dams.contains(dam.toUpper()))
                continue;
            dams.insert(dam.toUpper());
            pairs.append({dam, id.trimmed()});
        }
    }
    std::sort(pairs.begin(), pairs.end(),
              [](const auto &a, const auto &b) { return a.first.compare(b.first, Qt::CaseInsensitive) < 0; });
    return pairs;
}

std::unique_ptr<report::ViewReport> servicesPrint(data::Session &session, const Ovce &ram, bool book,
                                                  const QString &query)
{
    return common::flockServicesPrint<LambingRecords>(session, ram, book, query);
}

ui::ListDeclaration lambingsList()
{
    return common::flockBirthsList<LambingRecords>();
}

void registerLambingLists(ui::ProcedureRegistry &registry)
{
    common::registerFlockBirthWindows<LambingRecords>(registry);
    registry.add(u"IzborKnjige"_s, K::ListWindow, S::OwnSession,
                 [](const ui::ProcedureCall &call) { return ui::ListWindow::run(call, registerBooks()); });
}

} // namespace ovce
