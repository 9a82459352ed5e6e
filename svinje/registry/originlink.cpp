#include "originlink.h"

#include "svinje_dict/tables/SVINJE.h"

#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"

#include <QtCore/QHash>

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

bool unset(const QString &text) { return text.trimmed().isEmpty(); }

QString parentKey(const QString &breeder, const QString &tattoo) { return breeder.trimmed() + u'\x1f' + tattoo.trimmed(); }

// A parent's herd-book text: its HB, else "RB:" and its register number.
QString herdBookText(const SVINJE &parent)
{
    if (!unset(parent.HB))
        return parent.HB;
    if (!unset(parent.RB))
        return (u"RB:"_s + parent.RB.trimmed()).left(20);
    return QString();
}

// The fields a link writes, in the statement's order.
QVariantList linkedValues(const SVINJE &p)
{
    return {p.HBOCA,   p.HBMAJKE, p.ODG_OO,  p.OO,      p.ODG_OM,  p.OM,      p.ODG_MO,  p.MO,      p.ODG_MM,
            p.MM,      p.ODG_OOO, p.OOO,     p.ODG_OOM, p.OOM,     p.ODG_OMO, p.OMO,     p.ODG_OMM, p.OMM,
            p.ODG_MOO, p.MOO,     p.ODG_MOM, p.MOM,     p.ODG_MMO, p.MMO,     p.ODG_MMM, p.MMM};
}

const char *const kLinkedFields[] = {"HBOCA",   "HBMAJKE", "ODG_OO",  "OO",      "ODG_OM",  "OM",      "ODG_MO",
                                     "MO",      "ODG_MM",  "MM",      "ODG_OOO", "OOO",     "ODG_OOM", "OOM",
                                     "ODG_OMO", "OMO",     "ODG_OMM", "OMM",     "ODG_MOO", "MOO",     "ODG_MOM",
                                     "MOM",     "ODG_MMO", "MMO",     "ODG_MMM", "MMM"};

data::Result writeLinks(data::Session &session, const SVINJE &pig)
{
    QString sql = u"UPDATE {SVINJE} SET "_s;
    for (int i = 0; i < int(std::size(kLinkedFields)); ++i)
        sql += (i ? u", "_s : QString()) + QLatin1String(kLinkedFields[i]) + u" = :v%1"_s.arg(i);
    sql += u" WHERE SH_VLASNIKA = :owner AND ID = :id"_s;
    return data::Transaction::run(session, [&]() -> data::Result {
        data::Statement st(session, sql);
        const QVariantList values = linkedValues(pig);
        for (int i = 0; i < values.size(); ++i)
            st.bind(u"v%1"_s.arg(i), values[i]);
        st.bind(u"owner"_s, pig.SH_VLASNIKA);
        st.bind(u"id"_s, pig.ID);
        return st.exec();
    });
}

} // namespace

OriginLinks linkOrigins(data::Session &session, data::Result *readError)
{
    OriginLinks out;
    QList<SVINJE> pigs;
    {
        data::Statement st(session, u"SELECT * FROM {SVINJE} ORDER BY ID"_s);
        data::Result r = st.exec();
        while (r && st.next()) {
            SVINJE p;
            if (!st.readInto(p))
                continue;
            pigs.append(p);
        }
        if (!r) {
            if (readError)
                *readError = r;
            return out;
        }
    }
    // The parents as the run leaves them: a parent completed earlier passes on what it got.
    QHash<QString, int> byBreederAndTattoo;
    for (int i = 0; i < pigs.size(); ++i)
        if (!unset(pigs[i].TETOVIR))
            byBreederAndTattoo.insert(parentKey(pigs[i].SH_ODG, pigs[i].TETOVIR), i);
    const auto find = [&](const QString &breeder, const QString &tattoo) -> const SVINJE * {
        if (unset(tattoo))
            return nullptr;
        const auto it = byBreederAndTattoo.constFind(parentKey(breeder, tattoo));
        return it == byBreederAndTattoo.constEnd() ? nullptr : &pigs[*it];
    };
    for (SVINJE &pig : pigs) {
        const SVINJE before = pig;
        bool sireSide = false, damSide = false;
        if (const SVINJE *sire = find(unset(pig.ODG_OTAC) ? pig.SH_VLASNIKA : pig.ODG_OTAC, pig.OTAC)) {
            if (unset(pig.HBOCA))
                pig.HBOCA = herdBookText(*sire);
            if (unset(pig.OO)) {
                const SVINJE s = *sire;
                pig.ODG_OO = s.ODG_OTAC, pig.OO = s.OTAC, pig.ODG_OM = s.ODG_MAJKA, pig.OM = s.MAJKA;
                pig.ODG_OOO = s.ODG_OO, pig.OOO = s.OO, pig.ODG_OOM = s.ODG_OM, pig.OOM = s.OM;
                pig.ODG_OMO = s.ODG_MO, pig.OMO = s.MO, pig.ODG_OMM = s.ODG_MM, pig.OMM = s.MM;
                sireSide = !unset(pig.OO);
            }
        }
        if (const SVINJE *dam = find(pig.ODG_MAJKA, pig.MAJKA)) {
            if (unset(pig.HBMAJKE))
                pig.HBMAJKE = herdBookText(*dam);
            if (unset(pig.MM)) {
                const SVINJE d = *dam;
                pig.ODG_MO = d.ODG_OTAC, pig.MO = d.OTAC, pig.ODG_MM = d.ODG_MAJKA, pig.MM = d.MAJKA;
                pig.ODG_MOO = d.ODG_OO, pig.MOO = d.OO, pig.ODG_MOM = d.ODG_OM, pig.MOM = d.OM;
                pig.ODG_MMO = d.ODG_MO, pig.MMO = d.MO, pig.ODG_MMM = d.ODG_MM, pig.MMM = d.MM;
                damSide = !unset(pig.MM);
            }
        }
        if (linkedValues(pig) == linkedValues(before))
            continue;
        if (!writeLinks(session, pig)) {
            pig = before;
            ++out.failed;
            continue;
        }
        out.sires += sireSide ? 1 : 0;
        out.dams += damSide ? 1 : 0;
    }
    return out;
}

void registerOriginLinkProcedure(ui::ProcedureRegistry &r)
{
    r.add(u"PoveziPoreklo"_s, ui::ProcedureKind::Process, ui::SessionUse::OwnSession,
          [](const ui::ProcedureCall &call) {
              if (!call.session)
                  return ui::ResponseCode::Cancelled;
              if (!ui::MessageBox::ask(u"Povezivanje porekla?"_s, u"POVEZI POREKLO"_s, u"Da|Ne"_s, 2))
                  return ui::ResponseCode::Cancelled;
              ui::ProcessWindow progress(ui::ProcessWindow::Look::ExecutingQuery, call.caller);
              progress.setWindowTitle(u"Povezivanje u toku..."_s);
              progress.show();
              data::Result readError;
              const OriginLinks links = linkOrigins(*call.session, &readError);
              progress.close();
              if (!readError)
                  ui::MessageBox::show(u"%1# %2"_s.arg(readError.code()).arg(readError.text()));
              else
                  ui::MessageBox::show(u"Povezano : %1 - %2"_s.arg(links.sires).arg(links.dams));
              return ui::ResponseCode::Completed;
          });
}

} // namespace svinje
