#include "registrytakeover.h"

#include "pigform.h"

#include "svinje/frame/failuretext.h"

#include "svinje/frame/messages.h"
#include "svinje/frame/printprocedure.h"
#include "platform/data/exec.h"

#include "svinje_dict/tables/SVINJE.h"
#include "svinje_dict/tables/SVINJEGOO.h"
#include "svinje_dict/tables/ZAHTEVHBSZ.h"
#include "svinje_dict/tables/ZAHTEVHBZ.h"

#include "common/registry/ancestorpositions.h"
#include "common/registry/registrywalk.h"

#include "platform/core/clippedtext.h"
#include "platform/data/dialect.h"
#include "platform/data/fieldvalue.h"
#include "platform/data/opentables.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/buttonrow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/windowcontroller.h"

#include <QtCore/QHash>
#include <QtCore/QStringList>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <functional>

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

using PigTableField = SVINJE::Field;
using GF = SVINJEGOO::Field;

// The registry as the walk reads it: each pig's key and its parents' keys.
const common::RegistryAncestry &pigRegistry()
{
    static const common::RegistryAncestry ancestry = [] {
        common::RegistryAncestry a;
        a.registry = &SVINJEGOO::def();
        a.registryKey = SVINJEGOO::Key::PO_GRLU;
        a.animal = GF::GRLO;
        a.dam = GF::MAJKA;
        a.sire = GF::OTAC;
        a.generations = 3;
        return a;
    }();
    return ancestry;
}

// A step of `progress`, shown at once: the work runs between two events.
std::function<void()> stepOf(ui::ProcessWindow &progress)
{
    return [&progress] {
        progress.step();
        progress.refresh();
    };
}

// The number a herd-book text holds: its digits read as one number (blanks
// and other characters around them do not count), 0 for none.
qint64 numericValue(const QString &text)
{
    qint64 value = 0;
    for (QChar c : text)
        if (c.isDigit() && value < 100000000000000000LL)
            value = value * 10 + c.digitValue();
    return value;
}

// A parent's herd-book text: its herd-book number, else "RB:" and its
// register number, else its former herd-book text.
QString parentHerdBook(const SVINJEGOO &row)
{
    if (row.GME_HB != 0)
        return QString::number(row.GME_HB);
    if (row.GME_RB != 0)
        return u"RB:"_s + QString::number(row.GME_RB);
    return core::clipped(row.GME_HB_STARI.left(20));
}

// A field of the pig takes a value the registry gives.
void setWhenGiven(SVINJE &pig, int field, const QString &value)
{
    if (!value.trimmed().isEmpty())
        (void)data::setFieldValue(SVINJE::def(), &pig, field, value);
}

// What a sire or dam the registry does not give says: in Serbian which
// parent was not taken over and why (not in the registry, or not read), then
// the error code, "#O " or "#M " and the driver's text.
QString parentNotTakenText(bool sire, qint32 key, const data::Result &r)
{
    const QString who = sire ? u"Otac"_s : u"Majka"_s;
    const QString whose = sire ? u"oca"_s : u"majke"_s;
    const QString told = r.code() == data::RecordNotFound
                             ? u"%1 grla nije u bazi GOO (ključ %2), pa podaci %3 nisu preuzeti; ostali preci jesu."_s
                                   .arg(who)
                                   .arg(key)
                                   .arg(whose)
                             : u"%1 grla nije pročitan iz baze GOO, pa podaci %2 nisu preuzeti; ostali preci jesu. "
                               "Proverite vezu sa bazom i preuzmite poreklo ponovo."_s
                                   .arg(who, whose);
    return told + u"\n%1 #%2 %3"_s.arg(r.code()).arg(sire ? u"O"_s : u"M"_s, r.text().trimmed());
}

// The origin and the numbers of `pig` from its registry row (its KLJUC): the
// herd-book and register numbers taken over, then the keys of the ancestors
// gathered from the rows of the parents and grandparents, then each
// ancestor's breeder and tattoo (a parent's number and herd-book text and its
// key too). A missing sire or dam is told; a missing row further back is
// passed over. `step` hears each read of the registry (21 in all). False
// when the registry holds no row of the pig: it is then as it was.
bool takeOrigin(data::Session &session, SVINJE &pig, const std::function<void()> &step, QWidget *parent)
{
    common::RegistryWalk walk(session, pigRegistry());
    const SVINJEGOO &row = session.record<SVINJEGOO>();
    step();
    if (!walk.readRow(pig.KLJUC))
        return false;
    QHash<QString, qint32> keys{{u"o"_s, row.OTAC}, {u"m"_s, row.MAJKA}};
    const QString part = row.GME_DEO;
    const qint32 herdBook = row.GME_HB, registerNumber = row.GME_RB;
    takeOverNumber(pig, true, herdBook, part, parent);
    takeOverNumber(pig, false, registerNumber, part, parent);
    for (const QString &of : {u"o"_s, u"m"_s, u"oo"_s, u"om"_s, u"mm"_s, u"mo"_s}) {
        step();
        const bool read = bool(walk.readRow(keys.value(of)));
        keys.insert(of + u'o', read ? row.OTAC : 0);
        keys.insert(of + u'm', read ? row.MAJKA : 0);
    }
    // The fourteen ancestors, the parents first.
    for (const QString &position : common::ancestry::positions(1, 3)) {
        step();
        const QString path = common::ancestry::path(position);
        const qint32 key = keys.value(path);
        const data::Result r = walk.readRow(key);
        const bool parentRow = path.size() == 1;
        if (!r) {
            if (parentRow)
                tell(parent, parentNotTakenText(path == u"o", key, r));
            continue;
        }
        const RegistryNumberOrigin origin = originOfRegistryNumber(row.MATICNI_BROJ);
        if (origin.found) {
            if (parentRow) {
                setWhenGiven(pig, path == u"o" ? PigTableField::MB_O : PigTableField::MB_M, row.MATICNI_BROJ.left(19));
                setWhenGiven(pig, path == u"o" ? PigTableField::HBOCA : PigTableField::HBMAJKE, parentHerdBook(row));
            }
            setWhenGiven(pig, ancestorBreederField(position), origin.breeder);
            setWhenGiven(pig, ancestorTattooField(position), origin.tattoo);
        }
        if (parentRow)
            (path == u"o" ? pig.OKLJUC : pig.MKLJUC) = key;
    }
    return true;
}

// PreuzmiPorekloIzGOO: the pig in the caller's SVINJE buffer, after asking;
// the form shows and saves what changed.
ui::ResponseCode runTakeOrigin(data::Session &session, const ui::ProcedureCall &call)
{
    if (!ui::MessageBox::ask(u"PREUZMI POREKLO I GME BROJ IZ GOO?"_s, u"PREUZIMANJE POREKLA"_s, u"DA|NE"_s, 1,
                             call.caller))
        return ui::ResponseCode::Cancelled;
    ui::ProcessWindow progress(ui::ProcessWindow::Look::ProcessingRecords, call.caller);
    progress.setProcedureName(u"PreuzmiPorekloIzGOO"_s);
    progress.setWindowTitle(u"PREUZIMANJE POREKLA..."_s);
    progress.setRange(21);
    progress.show();
    const bool found = takeOrigin(session, session.record<SVINJE>(), stepOf(progress), call.caller);
    progress.close();
    return found ? ui::ResponseCode::Completed : ui::ResponseCode::Cancelled;
}

const QString kNumbersNotTaken = u"Brojevi iz baze GOO nisu upisani, nijedno grlo nije promenjeno. Proverite vezu "
                                  "sa bazom i pokrenite preuzimanje ponovo."_s;

// PreuzmiHBBrojeveIzGOO: every animal of the request in the caller's
// ZAHTEVHBZ buffer that the register and the registry both hold takes the
// registry's numbers (asked where they differ) and is written back, all in
// one transaction, each write refused when another workstation changed the
// pig first; the counts are told at the end.
ui::ResponseCode runTakeHerdBookNumbers(data::Session &s, const ui::ProcedureCall &call)
{
    if (!ui::MessageBox::ask(u"Preuzmi brojeve GME iz baze GOO?"_s, u"PREUZIMANJE HB BROJEVA"_s, u"DA|NE"_s, 1,
                             call.caller))
        return ui::ResponseCode::Cancelled;
    const ZAHTEVHBZ &request = s.record<ZAHTEVHBZ>();
    const data::Result opened = data::openTableList(s, {&ZAHTEVHBSZ::def(), &SVINJE::def()});
    const data::AllRows lines = opened ? data::allRows(s, u"SELECT ID FROM {ZAHTEVHBSZ} WHERE BROJ = :number ORDER BY SH_VLASNIKA, ID"_s,
                                             {{u"number"_s, request.BROJ}})
                                  : data::AllRows{opened, {}};
    if (!lines.result) {
        tell(call.caller, failureText(kNumbersNotTaken, lines.result));
        return ui::ResponseCode::Cancelled;
    }
    data::TableAccess &pigs = s.access<SVINJE>();
    ui::ProcessWindow progress(ui::ProcessWindow::Look::ProcessingRecords, call.caller);
    progress.setProcedureName(u"PreuzmiHBBrojeveIzGOO"_s);
    progress.setWindowTitle(u"PREUZIMANJE U TOKU..."_s);
    progress.setRange(request.UKGRLA);
    progress.show();
    common::RegistryWalk walk(s, pigRegistry());
    SVINJE &pig = s.record<SVINJE>();
    const SVINJEGOO &row = s.record<SVINJEGOO>();
    int stored = 0, refused = 0;
    data::Transaction tx(s);
    const std::function<void()> step = stepOf(progress);
    for (const QVariantList &line : std::as_const(lines.rows)) {
        step();
        pigs.clearBuffer();
        pig.ID = line[0].toString();
        if (!pigs.fetch(SVINJE::Key::PO_ID) || pig.KLJUC == 0 || !walk.readRow(pig.KLJUC))
            continue;
        takeOverNumber(pig, true, row.GME_HB, row.GME_DEO, call.caller);
        takeOverNumber(pig, false, row.GME_RB, row.GME_DEO, call.caller);
        if (pigs.update())
            ++stored;
        else
            ++refused;
    }
    const data::Result r = tx.commit();
    progress.close();
    if (!r) {
        tell(call.caller, failureText(kNumbersNotTaken, r));
        return ui::ResponseCode::Cancelled;
    }
    QString told = u"Upisano grla: %1, preskočeno: %2."_s.arg(stored).arg(lines.rows.size() - stored - refused);
    if (refused > 0)
        told += u"\nNije upisano (grlo je u međuvremenu promenjeno): %1."_s.arg(refused);
    tell(call.caller, told, ui::MessageIcon::Information, u"PREUZIMANJE HB BROJEVA"_s);
    return ui::ResponseCode::Completed;
}

// How a pig of the register is matched with a row `g` of the registry: the
// condition in SQL over {SVINJE} (the pig) and g, and the mark its failure is
// told with.
struct KeyRule
{
    QString condition;
    QString mark;
};

QList<KeyRule> keyRules(const data::Dialect &d, bool fullId)
{
    const QString id = u"{SVINJE}.ID"_s;
    if (fullId)
        // The ear tag as the identifier, then with its third character first.
        return {{u"g.USNAMARKICA = "_s + id, u" #A "_s},
                {u"g.USNAMARKICA = "_s + d.concat({d.substring(id, u"3"_s, u"1"_s), d.substring(id, u"1"_s, u"2"_s),
                                                    d.substring(id, u"4"_s, u"13"_s)}),
                 u" #Ax "_s}};
    // The number without the identifier's letter, and that letter.
    return {{d.fold(u"g.ID_BROJ"_s) + u" = "_s + d.fold(d.substring(id, u"2"_s, u"18"_s)) + u" AND "_s
                 + d.fold(d.substring(u"g.ID_SLOVO"_s, u"1"_s, u"1"_s)) + u" = "_s + d.fold(d.substring(id, u"1"_s, u"1"_s)),
             u" #A "_s}};
}

// What happened and what to do, then the engine's code, the step's mark and its text.
QString takeoverFailure(const data::Result &r, const QString &mark)
{
    return failureText(u"Ključevi nisu upisani, nijedno grlo nije promenjeno. Proverite vezu sa bazom i pokrenite "
                       "preuzimanje ponovo."_s,
                       QString::number(r.code()) + mark + r.text());
}

} // namespace

KeyTakeOver takeOverRegistryKeys(data::Session &session, bool fullId, const std::function<void()> &step)
{
    KeyTakeOver out;
    data::Result r = data::openTableList(session, {&SVINJE::def(), &SVINJEGOO::def()});
    if (!r) {
        out.failure = takeoverFailure(r, u" #A "_s);
        return out;
    }
    const QList<KeyRule> rules = keyRules(session.dialect(), fullId);
    const QString withoutKey = u"(KLJUC = 0 OR KLJUC IS NULL)"_s;
    const auto matches = [](const KeyRule &rule) { return u"(SELECT COUNT(*) FROM {SVINJEGOO} g WHERE "_s + rule.condition + u')'; };
    data::Transaction tx(session);
    for (const KeyRule &rule : rules) {
        if (step)
            step();
        const auto take = [&rule](const QString &column) {
            return u"(SELECT "_s + column + u" FROM {SVINJEGOO} g WHERE "_s + rule.condition + u')';
        };
        data::Statement st(session, u"UPDATE {SVINJE} SET KLJUC = "_s + take(u"g.GRLO"_s) + u", MB = "_s
                                        + take(session.dialect().substring(u"g.MATICNI_BROJ"_s, u"1"_s, u"19"_s))
                                        + u", OKLJUC = "_s + take(u"g.OTAC"_s) + u", MKLJUC = "_s + take(u"g.MAJKA"_s)
                                        + u" WHERE "_s + withoutKey + u" AND "_s + matches(rule) + u" = 1"_s);
        if (r = st.exec(); !r) {
            out.failure = takeoverFailure(r, rule.mark);
            return out;
        }
        out.taken += st.rowsAffected();
    }
    // The pigs still without a key that the registry holds more than once.
    QStringList several;
    for (const KeyRule &rule : rules)
        several << matches(rule) + u" > 1"_s;
    const data::AllRows ambiguous = data::allRows(session, u"SELECT ID FROM {SVINJE} WHERE "_s + withoutKey + u" AND ("_s
                                                     + several.join(u" OR "_s) + u") ORDER BY ID"_s);
    if (!ambiguous.result) {
        out.failure = takeoverFailure(ambiguous.result, u" #A "_s);
        out.taken = 0;
        return out;
    }
    for (const QVariantList &pig : ambiguous.rows)
        out.ambiguous << pig[0].toString();
    data::Statement reset(session, u"UPDATE {SVINJE} SET KLJUC = 0 WHERE KLJUC IS NULL"_s);
    if (r = reset.exec(); r)
        r = tx.commit();
    if (!r) {
        out.failure = takeoverFailure(r, u" #B "_s);
        out.taken = 0;
        out.ambiguous.clear();
    }
    return out;
}

namespace {

// PreuzmiKljuceve: the window that asks before the keys are taken; OK asks
// how the pigs are matched and runs the take-over, and both buttons close it.
class KeysWindow : public ui::WindowController
{
public:
    explicit KeysWindow(const ui::ProcedureCall &call)
        : WindowController(call)
    {
        // Two such windows would run the take-over twice at once.
        setOneAtATime(true);
    }

protected:
    int startup() override
    {
        setWindowTitle(u"PREUZIMANJE KLJUCEVA IZ BAZE GOO"_s);
        auto *content = new QWidget;
        auto *layout = new QVBoxLayout(content);
        layout->addWidget(new QLabel(u"Preuzmi ključeve grla iz baze GOO?"_s));
        auto *ok = ui::acceptButton(QString(), u"ok"_s, content);
        auto *cancel = ui::namedButton(u"&Cancel"_s, u"cancel"_s, content);
        layout->addLayout(ui::buttonRow({ok, cancel}));
        setWidget(content);
        connect(ok, &QPushButton::clicked, this, [this] {
            run();
            finish(ui::ResponseCode::Completed);
        });
        finishOn(cancel, ui::ResponseCode::Cancelled);
        return 0;
    }

private:
    void run()
    {
        const int how = ui::MessageBox::show(u"Preuzmi kljuceva za grla kojima nije upisan kljuc?"_s, u"UPIS KLJUCEVA"_s,
                                             ui::MessageIcon::Question, u"PUN ID|NUMERICKI DEO IDa|ODUSTANI"_s, 3, false,
                                             widget());
        if (how != 1 && how != 2)
            return;
        ui::ProcessWindow progress(ui::ProcessWindow::Look::ProcessingRecords, widget());
        progress.setProcedureName(u"PreuzmiKljuceve"_s);
        progress.setWindowTitle(u"PREUZIMANJE U TOKU..."_s);
        progress.setRange(2);
        progress.show();
        const KeyTakeOver done = takeOverRegistryKeys(*session(), how == 1, stepOf(progress));
        progress.close();
        if (!done.failure.isEmpty()) {
            tell(widget(), done.failure);
            return;
        }
        QString told = u"Upisano ključeva: %1."_s.arg(done.taken);
        if (!done.ambiguous.isEmpty())
            told += u"\nGrla koja su u bazi GOO više puta (nisu upisana): "_s + done.ambiguous.join(u", "_s);
        tell(widget(), told, ui::MessageIcon::Information, u"UPIS KLJUCEVA"_s);
    }
};

} // namespace

RegistryNumberOrigin originOfRegistryNumber(const QString &number)
{
    const qsizetype p = number.indexOf(u'-') + 1;
    if (p <= 4)
        return {};
    return {number.left(p - 3).left(4), number.mid(p, 9), true};
}

bool takeOverNumber(SVINJE &pig, bool herdBook, qint32 central, const QString &centralPart, QWidget *parent)
{
    QString &local = herdBook ? pig.HB : pig.RB;
    const QString digits = QString::number(central);
    if (local.trimmed().isEmpty()) {
        if (central == 0)
            return false;
    } else {
        if (numericValue(local) == central)
            return false;
        const QString kind = herdBook ? u"HB"_s : u"RB"_s;
        const QString question = u"Uneti %1 broj (%2) nije isti kao u bazi GOO (%3), da upišem broj iz GOO?"_s.arg(
            kind, core::clipped(local), digits);
        if (!ui::MessageBox::ask(question, u"UPIS %1 BROJA"_s.arg(kind), u"DA|NE"_s, 2, parent))
            return false;
    }
    local = digits;
    pig.GME_DEO = centralPart;
    return true;
}

void registerRegistryTakeOver(ui::ProcedureRegistry &registry)
{
    registry.add(u"PreuzmiKljuceve"_s, ui::ProcedureKind::PlainWindow, ui::SessionUse::OwnSession,
                 [](const ui::ProcedureCall &call) { return (new KeysWindow(call))->execute(); });
    registry.add(u"PreuzmiPorekloIzGOO"_s, ui::ProcedureKind::Process, ui::SessionUse::CallersSession, onSession(&runTakeOrigin));
    registry.add(u"PreuzmiHBBrojeveIzGOO"_s, ui::ProcedureKind::Process, ui::SessionUse::CallersSession,
                 onSession(&runTakeHerdBookNumbers));
}

} // namespace svinje
