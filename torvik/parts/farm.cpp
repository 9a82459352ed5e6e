/*
 * Keeps the farm of this run, reads it from the hand-off file, and checks its owner against the
 * organisation's database. One static Farm holds the state: farm() reads it and setFarm() replaces
 * it, while the readers here return their findings and leave storing them to the caller.
 * readHandOff() yields either a farm or a refusal text, never both. ownerAccepted is not set here;
 * readCattleOwner() gives its answer through a pointer, and ownerRefusal() words the negative
 * case.
 */
#include "farm.h"

#include "families/cattle/owners/cowsfarmfile.h"

#include "krave_dict/tables/VLASNICI.h"

#include "platform/core/dataroot.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"

#include <QtCore/QDir>

namespace torvik {

namespace {

// The single instance behind farm() and setFarm(). Until setFarm() runs it is a default Farm, with
// organisation 0 and no owner.
Farm &current()
{
    static Farm f;
    return f;
}

} // namespace

// The reference stays bound to the one static object, so a later setFarm() changes what an earlier
// caller sees through it.
const Farm &farm()
{
    return current();
}

void setFarm(const Farm &farm)
{
    current() = farm;
}

QString handOffPath(const QString &folder)
{
    return QDir(folder).filePath(QString::fromLatin1(cattle::kCowsFarmFile) + QStringLiteral(".tbl"));
}

namespace {

// What to do with a hand-off file the farm program cannot use: make it again
// in the cows' program and bring it here.
QString makeItAgain(const QString &path)
{
    return QString::fromUtf8("Napravite ga ponovo u programu za krave (u listi vlasnika izaberite vlasnika farme i "
                             "pritisnite \"%1\"), kopirajte ga u folder programa za farmu kao %2 i ponovo pokrenite "
                             "program.")
        .arg(QString::fromLatin1(cattle::kCowsFarmFileButton), QDir::toNativeSeparators(path));
}

} // namespace

// The checks run from engine failure, through bad content, to a wrong writer; the first that
// applies words the refusal.
HandOffReading readHandOff(const QString &folder)
{
    HandOffReading out;
    const QString path = handOffPath(folder);
    const QString file = QDir::toNativeSeparators(path);
    QString wrong;
    data::Error engine;
    const std::optional<common::FarmHandOff> row = common::readFarmHandOff(path, &wrong, &engine);
    // Tested before `wrong`, because an engine failure uses that text too, as the reason within
    // its own message.
    if (engine.isError()) {
        // The engine could not read it: a damaged file is made again, any other is freed or opened up.
        out.refusal = engine.code() == data::DatabaseDamaged
                          ? QString::fromUtf8("Registracioni fajl %1 ne može da se pročita: %2, pa program za farmu ne "
                                              "zna ni organizaciju ni farmu. ")
                                    .arg(file, wrong)
                                + makeItAgain(path)
                          : QString::fromUtf8("Registracioni fajl %1 ne može da se pročita: %2, pa program za farmu ne "
                                              "zna ni organizaciju ni farmu. Proverite da li ga drugi program drži "
                                              "otvorenim i da li imate pravo da ga čitate, pa ponovo pokrenite program.")
                                .arg(file, wrong);
        out.refusal += QLatin1Char('\n') + engine.engineWords();
    } else if (!wrong.isEmpty()) {
        out.refusal = QStringLiteral("Registracioni fajl %1 nije ispravan: %2. Program za farmu ga ne koristi. ")
                          .arg(file, wrong)
                      + makeItAgain(path);
    } else if (row && row->organisation > 0 && !cattle::isCowsFarmRecord(*row)) {
        // Asked only of a row with a positive organisation, so a row that names none is not
        // refused for its writer but falls through to "no farm".
        out.refusal = QStringLiteral("Registracioni fajl %1 nije napravljen u programu za krave (%2). Program za farmu "
                                     "ga ne koristi. ")
                          .arg(file, row->program.trimmed())
                      + makeItAgain(path);
    }
    // A refused file hands over none of its values: organisation stays 0 and the owner empty, with
    // only the flag set.
    if (!out.refusal.isEmpty()) {
        out.farm.handOffRefused = true;
        return out;
    }
    if (!row || row->organisation <= 0)
        return out;
    out.farm.organisation = row->organisation;
    out.farm.owner = row->owner;
    out.farm.name = row->name;
    return out;
}

// Uses the session's shared VLASNICI buffer, so whatever row it held before is overwritten.
data::Result readCattleOwner(data::Session &session, const QString &owner, bool *cattle)
{
    *cattle = false;
    if (owner.trimmed().isEmpty())
        return {};
    data::TableAccess &owners = session.access<krave::VLASNICI>();
    if (data::Result opened = owners.open(); !opened)
        return opened;
    krave::VLASNICI &row = session.record<krave::VLASNICI>();
    // The key goes into the buffer first, since fetch() looks the row up by it.
    row.SH_VLASNIKA = owner;
    data::Result read = owners.fetch(krave::VLASNICI::Key::Po_ShVlasnika);
    owners.close();
    // No owner of that code is an answer; any other failure is none.
    if (!read && read.code() == data::RecordNotFound)
        return {};
    if (read)
        *cattle = row.GOVEDA == 1;
    // Either success or the failed read itself; in the latter case `cattle` is still false.
    return read;
}

QString ownerRefusal(const Farm &farm, const QString &folder)
{
    const QString code = farm.owner.trimmed();
    // A fresh installation has a hand-off file that names no farm yet.
    if (code.isEmpty())
        return QString::fromUtf8("Registracioni fajl farme još nije preuzet, pa je šifra vlasnika prazna i lista grla "
                                 "ostaje prazna. Registracioni fajl pravi program za krave, za jednog vlasnika: u listi "
                                 "vlasnika izaberite vlasnika farme i pritisnite \"%1\"; fajl se upisuje u %2. "
                                 "Kopirajte taj fajl u folder programa za farmu, kao %3, i ponovo pokrenite program.")
            .arg(QString::fromLatin1(cattle::kCowsFarmFileButton),
                 QDir::toNativeSeparators(core::DataRoot::resolve(QString::fromLatin1(cattle::kCowsFarmCopy))),
                 QDir::toNativeSeparators(handOffPath(folder)));
    // The organisation is padded to three digits, so 7 reads "007".
    return QString::fromUtf8("Šifra vlasnika \"%1\" iz registracionog fajla nije šifra odgajivača goveda u bazi "
                             "organizacije %2. Lista grla ostaje prazna.")
        .arg(code, QStringLiteral("%1").arg(farm.organisation, 3, 10, QLatin1Char('0')));
}

} // namespace torvik
