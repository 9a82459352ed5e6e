#include "originlink.h"

#include "svinje/frame/failuretext.h"

#include "svinje/frame/printprocedure.h"

#include "platform/core/serbiantext.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"

#include <QtCore/QHash>

#include <algorithm>
#include <array>
#include <vector>

using namespace Qt::StringLiterals;

namespace svinje {

namespace {
// Named apart: the unity build puts the register's sources in one unit.
namespace originrows {

bool unset(const QString &text) { return text.trimmed().isEmpty(); }

// A parent is found by breeder and tattoo as the register's key finds it: letter case aside.
QString parentKey(const QString &breeder, const QString &tattoo)
{
    return core::serbianFold(breeder.trimmed()) + u'\x1f' + core::serbianFold(tattoo.trimmed());
}

// The columns a link reads, and after them the ones it writes, in the
// statement's order: the pig is held as these texts only.
enum Column { Owner, Breeder, Id, Tattoo, Hb, Rb, SireBreeder, Sire, DamBreeder, Dam, Linked };
const char *const kReadFields[] = {"SH_VLASNIKA", "SH_ODG", "ID", "TETOVIR", "HB", "RB", "ODG_OTAC", "OTAC",
                                   "ODG_MAJKA", "MAJKA"};
const char *const kLinkedFields[] = {"HBOCA",   "HBMAJKE", "ODG_OO",  "OO",      "ODG_OM",  "OM",      "ODG_MO",
                                     "MO",      "ODG_MM",  "MM",      "ODG_OOO", "OOO",     "ODG_OOM", "OOM",
                                     "ODG_OMO", "OMO",     "ODG_OMM", "OMM",     "ODG_MOO", "MOO",     "ODG_MOM",
                                     "MOM",     "ODG_MMO", "MMO",     "ODG_MMM", "MMM"};
constexpr int kLinkedCount = int(std::size(kLinkedFields));
// A linked field by its name's place in kLinkedFields.
enum LinkedField { HBOCA = Linked, HBMAJKE, ODG_OO, OO, ODG_OM, OM, ODG_MO, MO, ODG_MM, MM, ODG_OOO, OOO, ODG_OOM,
                   OOM, ODG_OMO, OMO, ODG_OMM, OMM, ODG_MOO, MOO, ODG_MOM, MOM, ODG_MMO, MMO, ODG_MMM, MMM, kColumns };

using Pig = std::array<QString, kColumns>;

// A parent's herd-book text: its HB, else "RB:" and its register number.
QString herdBookText(const Pig &parent)
{
    if (!unset(parent[Hb]))
        return parent[Hb];
    if (!unset(parent[Rb]))
        return (u"RB:"_s + parent[Rb].trimmed()).left(20);
    return QString();
}

bool sameLinks(const Pig &a, const Pig &b) { return std::equal(a.begin() + Linked, a.end(), b.begin() + Linked); }

// The parent's side of the pig: the parent, its parents and grandparents,
// from the parent's own row (`side` the first of the side's twelve fields).
void takeSide(Pig &pig, int side, const Pig &parentRow)
{
    const Pig parent = parentRow;   // the pig may be its own parent
    const int from[] = {SireBreeder, Sire, DamBreeder, Dam, ODG_OO, OO, ODG_OM, OM, ODG_MO, MO, ODG_MM, MM};
    // The side's fields: the parent's parents, then its grandparents, as the
    // sire's side of the pig (ODG_OO .. OM, ODG_OOO .. OMM) or the dam's.
    const int sire[] = {ODG_OO, OO, ODG_OM, OM, ODG_OOO, OOO, ODG_OOM, OOM, ODG_OMO, OMO, ODG_OMM, OMM};
    const int dam[] = {ODG_MO, MO, ODG_MM, MM, ODG_MOO, MOO, ODG_MOM, MOM, ODG_MMO, MMO, ODG_MMM, MMM};
    const int *to = side == ODG_OO ? sire : dam;
    for (int i = 0; i < 12; ++i)
        pig[to[i]] = parent[from[i]];
}

} // namespace originrows
} // namespace

OriginLinks linkOrigins(data::Session &session, data::Result *readError, const OriginProgress &onPig)
{
    using namespace originrows;
    OriginLinks out;
    std::vector<Pig> pigs;
    {
        QStringList columns;
        for (const char *f : kReadFields)
            columns << QLatin1String(f);
        for (const char *f : kLinkedFields)
            columns << QLatin1String(f);
        data::Statement st(session, u"SELECT "_s + columns.join(u", "_s) + u" FROM {SVINJE} ORDER BY ID"_s);
        data::Result r = st.exec();
        while (r && st.next()) {
            Pig p;
            for (int i = 0; i < kColumns; ++i)
                p[i] = st.value(i).toString();
            pigs.push_back(std::move(p));
        }
        if (r)
            r = st.readResult();
        if (!r) {
            if (readError)
                *readError = r;
            return out;
        }
    }
    // The parents as the run leaves them: a parent completed earlier passes on what it got.
    QHash<QString, int> byBreederAndTattoo;
    byBreederAndTattoo.reserve(qsizetype(pigs.size()));
    for (int i = 0; i < int(pigs.size()); ++i)
        if (!unset(pigs[i][Tattoo]))
            byBreederAndTattoo.insert(parentKey(pigs[i][Breeder], pigs[i][Tattoo]), i);
    const auto find = [&](const QString &breeder, const QString &tattoo) -> const Pig * {
        if (unset(tattoo))
            return nullptr;
        const auto it = byBreederAndTattoo.constFind(parentKey(breeder, tattoo));
        return it == byBreederAndTattoo.constEnd() ? nullptr : &pigs[size_t(*it)];
    };
    // One statement for every pig, each write in its own transaction.
    QString sql = u"UPDATE {SVINJE} SET "_s;
    for (int i = 0; i < kLinkedCount; ++i)
        sql += (i ? u", "_s : QString()) + QLatin1String(kLinkedFields[i]) + u" = :v%1"_s.arg(i);
    data::Statement write(session, sql + u" WHERE SH_VLASNIKA = :owner AND ID = :id"_s);
    QStringList names;
    for (int i = 0; i < kLinkedCount; ++i)
        names << u"v%1"_s.arg(i);
    const qint64 total = qint64(pigs.size());
    qint64 done = 0;
    if (onPig)
        onPig(0, total);
    for (Pig &pig : pigs) {
        if (onPig && done > 0)
            onPig(done, total);
        ++done;
        const Pig before = pig;
        bool sireSide = false, damSide = false;
        if (const Pig *sire = find(unset(pig[SireBreeder]) ? pig[Owner] : pig[SireBreeder], pig[Sire])) {
            if (unset(pig[HBOCA]))
                pig[HBOCA] = herdBookText(*sire);
            if (unset(pig[OO])) {
                takeSide(pig, ODG_OO, *sire);
                sireSide = !unset(pig[OO]);
            }
        }
        if (const Pig *dam = find(pig[DamBreeder], pig[Dam])) {
            if (unset(pig[HBMAJKE]))
                pig[HBMAJKE] = herdBookText(*dam);
            if (unset(pig[MM])) {
                takeSide(pig, ODG_MO, *dam);
                damSide = !unset(pig[MM]);
            }
        }
        if (sameLinks(pig, before))
            continue;
        const data::Result r = data::Transaction::run(session, [&]() -> data::Result {
            for (int i = 0; i < kLinkedCount; ++i)
                write.bind(names[i], pig[Linked + i]);
            write.bind(u"owner"_s, pig[Owner]);
            write.bind(u"id"_s, pig[Id]);
            return write.exec();
        });
        if (!r) {
            pig = before;
            if (out.failed++ == 0)
                out.firstFailure = r;
            continue;
        }
        out.sires += sireSide ? 1 : 0;
        out.dams += damSide ? 1 : 0;
    }
    if (onPig && total > 0)
        onPig(total, total);
    return out;
}

void registerOriginLinkProcedure(ui::ProcedureRegistry &r)
{
    r.add(u"PoveziPoreklo"_s, ui::ProcedureKind::Process, ui::SessionUse::OwnSession,
          onSession([](data::Session &s, const ui::ProcedureCall &call) {
              if (!ui::MessageBox::ask(u"Povezivanje porekla?"_s, u"POVEZI POREKLO"_s, u"Da|Ne"_s, 2))
                  return ui::ResponseCode::Cancelled;
              // A bar over the register's pigs, one step a pig.
              ui::ProcessWindow progress(ui::ProcessWindow::Look::ProcessingRecords, call.caller);
              progress.setWindowTitle(u"Povezivanje u toku..."_s);
              progress.setCancellable(false);
              progress.show();
              data::Result readError;
              const OriginLinks links = linkOrigins(s, &readError, [&progress](qint64 done, qint64 total) {
                  if (done == 0)
                      progress.setRange(total);
                  progress.setProgress(done);
                  progress.keepGoing();
              });
              progress.close();
              if (!readError)
                  ui::MessageBox::show(failureText(u"Poreklo nije povezano, nijedno grlo nije promenjeno. Proverite vezu "
                                                   "sa bazom i pokrenite povezivanje ponovo."_s,
                                                   readError));
              else if (links.failed > 0)
                  // The run goes on past a pig it could not write: the counts, then how many stay unlinked.
                  ui::MessageBox::show(
                      u"Povezano : %1 - %2\n"_s.arg(links.sires).arg(links.dams)
                      + failureText(u"Grla koja nisu upisana: %1; ostala su kakva su bila. Proverite vezu sa bazom "
                                    u"i pokrenite povezivanje ponovo."_s.arg(links.failed),
                                    links.firstFailure));
              else
                  ui::MessageBox::show(u"Povezano : %1 - %2"_s.arg(links.sires).arg(links.dams));
              return ui::ResponseCode::Completed;
          }));
}

} // namespace svinje
